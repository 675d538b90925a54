/*
 * Loads and shows rewarded advertisements of the second network held by Outside(). InitializeAds
 * starts the network with the identifiers read on creation, and a successful start asks the button
 * on the same object for a first load. The network answers through callbacks that hold a Ref and
 * test it, since the component may be gone by then. The reward itself is paid by the
 * AdmobAdManager on that object.
 */
#include "shop/video_ads.h"

#include "core/game_mnger.h"
#include "platform/services/services.h"
#include "platform/store/settings.h"
#include "shop/admob_ad_manager.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(VideoAds_RewardedAdsButton);
REGISTER_COMPONENT(VideoAds_AdsInitializer);

namespace {

AdNetwork& Second() {
  return *Outside().secondAds;
}

}  // namespace

void VideoAds_RewardedAdsButton::OnCreate() {
  _adUnitId = Config().Text("second_ads.rewarded");
  _adUnitId_VIP = Config().Text("second_ads.rewarded_vip");
  if (GM->GameVer == GameVersion::VIP) {
    _adUnitId = _adUnitId_VIP;
  }
}

void VideoAds_RewardedAdsButton::LoadAd() {
  Second().Load(AdFormat::Rewarded, {.unit = _adUnitId, .personalised = kCheckGdprPref.Get() > 0});
}

void VideoAds_RewardedAdsButton::ShowAd() {
  const Ref<VideoAds_RewardedAdsButton> self(this);
  Second().Show(AdFormat::Rewarded, [self](AdOutcome outcome) {
    if (!self) {
      return;
    }
    switch (outcome) {
      case AdOutcome::Finished:
        // The payment waits 0.1 seconds while the next advertisement is requested at once; a
        // skipped one pays nothing.
        self->CallAfter(0.1f, &VideoAds_RewardedAdsButton::Dealy);
        self->LoadAd();
        break;
      case AdOutcome::Failed:
        self->object->Get<AdmobAdManager>()->AdFailed_Message();
        break;
      case AdOutcome::Skipped:
        break;
    }
  });
}

void VideoAds_RewardedAdsButton::Dealy() {
  object->Get<AdmobAdManager>()->AdReward();
}

void VideoAds_AdsInitializer::OnCreate() {
  _androidGameId = Config().Text("second_ads.game_id");
  _androidGameId_VIP = Config().Text("second_ads.game_id_vip");
  _iOSGameId = Config().Text("second_ads.game_id_ios");
  _testMode = Config().Flag("second_ads.test_mode");
}

void VideoAds_AdsInitializer::InitializeAds() {
  if (GM->GameVer == GameVersion::VIP) {
    // Replaces the field itself, so a second call still picks the same identifier.
    _androidGameId = _androidGameId_VIP;
  }
  _gameId = _androidGameId;
  const Ref<VideoAds_AdsInitializer> self(this);
  Second().Start({.gameId = _gameId, .testMode = _testMode, .consent = kCheckGdprPref.Get() > 0},
                 [self](bool succeeded) {
                   // Loading waits for this answer, because a unit is requested only from a
                   // started network.
                   if (self && succeeded) {
                     self->AdLoad();
                   }
                 });
}

void VideoAds_AdsInitializer::AdLoad() {
  object->Get<VideoAds_RewardedAdsButton>()->LoadAd();
}
