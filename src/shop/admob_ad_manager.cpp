/*
 * Loads and shows rewarded, interstitial and banner ads, and hands out what a watched ad earns.
 * Start_Admob settles consent and ad removal, then starts the primary network, whose callback
 * loads every format. ShowRewardedAd plays an ad from that network or turns to the second one;
 * AdReward then reads Num_ad and Str_AdInfo to grant and report the reward. A shown rewarded or
 * interstitial ad is replaced by loading the next one when its callback runs.
 */
#include "shop/admob_ad_manager.h"

#include "core/buff.h"
#include "core/coin_ad_offer.h"
#include "core/continue_offer.h"
#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "modes/weekly_boss.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "platform/store/settings.h"
#include "rewards/daily_mission.h"
#include "rewards/random_box.h"
#include "rewards/roulette.h"
#include "settings/localizing_mnger.h"
#include "shop/shop_prefs.h"
#include "shop/video_ads.h"

REGISTER_COMPONENT(AdmobAdManager);

namespace {

constexpr std::string_view kPrimaryNetwork = "AdMob";
constexpr std::string_view kSecondNetwork = "VideoAds";

AdNetwork& Primary() {
  return *Outside().ads;
}

}  // namespace

void AdmobAdManager::Bind(Binder& bind) {
  BIND(OBJ_ToastUi, toastText_, OBJ_ExitMenu, OBJ_ExitMenuBanner);
  BIND_OPTIONAL(OBJ_RandomBoxLockBtn, OBJ_FreeCoinLockBtn, OBJ_FreeGemLockBtn, OBJ_FreePlaneLockBtn,
                OBJ_FreeDroneLockBtn);
  OPERATIONS(&AdmobAdManager::ShowRewardedAd);
  _adUnitId = Config().Text("ads.rewarded");
  _adUnitId_VIP = Config().Text("ads.rewarded_vip");
  _adUnitId_Interstitial = Config().Text("ads.interstitial");
}

void AdmobAdManager::ShowRewardedAd(int Num_Ad) {
  if (Primary().IsReady(AdFormat::Rewarded)) {
    // The callback may run after this component is gone, so it holds a Ref and tests it before
    // touching anything.
    const Ref<AdmobAdManager> self(this);
    Primary().Show(AdFormat::Rewarded, [self, Num_Ad](AdOutcome outcome) {
      if (!self) {
        return;
      }
      // An ad that did not finish earns nothing, but the next one is loaded either way.
      if (outcome == AdOutcome::Finished) {
        self->Num_ad = Num_Ad;
        self->Str_AdInfo = kPrimaryNetwork;
        self->AdReward();
      }
      self->LoadAd_RewardAd();
    });
    return;
  }
  object->Get<VideoAds_RewardedAdsButton>()->ShowAd();
  Str_AdInfo = kSecondNetwork;
  Num_ad = Num_Ad;
}

// Num_ad must hold the offer's number by now. An unknown number grants nothing and sends no event,
// yet still counts as a watched ad.
void AdmobAdManager::AdReward() {
  switch (Num_ad) {
    case AdReward_RandomBox:
      GM->rouletteManager->Start_Spin();
      break;
    case AdReward_Continue:
      GM->continueOffer->Continue_AD();
      break;
    case AdReward_CoinX2Popup:
      GM->coinAd->AD_ResultCoin();
      break;
    case AdReward_Energy:
      GM->energy->Buy_EnergyAD();
      break;
    case AdReward_ChallengeReplay:
      GM->challengeMode->Challenge_RePlay();
      break;
    case AdReward_SpecialMissionReplay:
      GM->gameMode->sMission_RePlay();
      break;
    case AdReward_ShopFreeGem:
      GM->randomBox->Get_FreeGemAd();
      break;
    case AdReward_ShopFreeCoin:
      GM->randomBox->Get_FreeCoinAd();
      break;
    case AdReward_FreeSupplyPlane:
      GM->randomBox->Get_FreeSupplyPlaneAd();
      break;
    case AdReward_FreeSupplyDrone:
      GM->randomBox->Get_FreeSupplyDroneAd();
      break;
    case AdReward_WeeklyBossReplay:
      GM->weeklyBoss->WeeklyBoss_RePlay();
      break;
    case AdReward_Buff:
      GM->buff->Get_Buff();
      break;
    case AdReward_CoinX2:
      GM->coinAd->AD_ResultCoinBtn();
      break;
    default:
      break;
  }
  // The continue is reported by its own event.
  if (Num_ad >= 0 && Num_ad < kAdRewardCount && Num_ad != AdReward_Continue) {
    GM->social->Event_WatchRewardAd(Num_ad, Str_AdInfo);
  }
  GM->DM->CountWatchedAd();
  // A count of 1 makes the next ShowAdIfNeeded skip its turn, so no interstitial follows directly
  // on a rewarded ad.
  kInterstitialCountPref.Set(1);
}

void AdmobAdManager::DestroyAd() {
  Primary().Release(AdFormat::Rewarded);
}

void AdmobAdManager::LoadAd_RewardAd() {
  // Releases the previous ad first, so that the slot holds one rewarded ad at a time.
  DestroyAd();
  Primary().Load(AdFormat::Rewarded, {.unit = _adUnitId, .personalised = Ok_GDPR});
}

// Covers the ad buttons for a while, except during gameplay, and sets both networks going again:
// the primary by a new load, the second by initialising it.
void AdmobAdManager::AdFailed_Message() {
  if (GM->GS != GameState::Gameplay) {
    StartRoutine(&AdmobAdManager::Lock_AdBtn);
  }
  ShowAndroidToastMessage(GM->LocalMng->STR_toastMessage);
  GM->social->Event_BugReport(BugType_AdLoadFailed, "");
  LoadAd_RewardAd();
  object->Get<VideoAds_AdsInitializer>()->InitializeAds();
}

void AdmobAdManager::ShowAndroidToastMessage(const std::string& message) {
  toastText_->SetText(message);
  // Cancels the hiding still due from an earlier toast, which would otherwise close this one too
  // soon.
  CancelCall(&AdmobAdManager::Hide_Toast);
  OBJ_ToastUi->Show();
  CallAfter(2, &AdmobAdManager::Hide_Toast);
  // A tween still running from the last toast would fight over the position, so it ends before the
  // toast is put at 70 to drop to 0.
  KillTweens(OBJ_ToastUi);
  OBJ_ToastUi->localPosition = {0, 70, 0};
  TweenLocalY(OBJ_ToastUi, 0, 0.5f).With(Ease::OutElastic).Unscaled();
}

void AdmobAdManager::Hide_Toast() {
  OBJ_ToastUi->Hide();
}

void AdmobAdManager::ShowLockCovers(bool shown) {
  for (Object* cover :
       {OBJ_RandomBoxLockBtn.Get(), OBJ_FreeCoinLockBtn.Get(), OBJ_FreeGemLockBtn.Get(),
        OBJ_FreePlaneLockBtn.Get(), OBJ_FreeDroneLockBtn.Get()}) {
    // The covers are bound as optional, so each may be null.
    if (cover != nullptr) {
      cover->SetActive(shown);
    }
  }
}

// Every cover counts down the same seconds; a second lock writes the same texts, and the first to
// end uncovers the buttons.
Routine AdmobAdManager::Lock_AdBtn() {
  ShowLockCovers(true);
  for (int count = static_cast<int>(kLockSeconds); count > 0; --count) {
    for (Object* cover :
         {OBJ_RandomBoxLockBtn.Get(), OBJ_FreeCoinLockBtn.Get(), OBJ_FreeGemLockBtn.Get(),
          OBJ_FreePlaneLockBtn.Get(), OBJ_FreeDroneLockBtn.Get()}) {
      if (cover == nullptr) {
        continue;
      }
      // The seconds go into the first label found; a cover without a label simply stays up
      // uncounted.
      if (const auto texts = cover->FindAll<Label>(); !texts.empty()) {
        texts.front()->SetNumber(count);
      }
    }
    co_await WaitForSeconds(1);
  }
  ShowLockCovers(false);
}

// The flag is a snapshot: after a change to either condition it stays as it was until this runs
// again. It holds back interstitials and the exit banner, not rewarded ads.
void AdmobAdManager::Check_AdRemove() {
  is_AdRemove = GM->GameVer == GameVersion::VIP || kFirstBuyRewardPref.Get() != 0;
}

void AdmobAdManager::Load_InterstitialAd() {
  Primary().Release(AdFormat::Interstitial);
  Primary().Load(AdFormat::Interstitial, {.unit = _adUnitId_Interstitial, .personalised = Ok_GDPR});
}

void AdmobAdManager::ShowInterstitialAd() {
  // With nothing ready, this turn passes without an ad and only prepares one for a later call.
  if (!Primary().IsReady(AdFormat::Interstitial)) {
    Load_InterstitialAd();
    return;
  }
  const Ref<AdmobAdManager> self(this);
  Primary().Show(AdFormat::Interstitial, [self](AdOutcome) {
    if (self) {
      self->Load_InterstitialAd();
    }
  });
}

// Shows an interstitial on every other call: a count of 0 shows one and becomes 1, a count of 1
// shows none and becomes 0. The turn is used up even if no ad was ready. Nothing is shown or
// counted while the stage record at index 4 is 0.
void AdmobAdManager::ShowAdIfNeeded() {
  if (is_AdRemove || kStageRecordPref[4].Get() == 0) {
    return;
  }
  int count = kInterstitialCountPref.Get();
  if (count == 0) {
    count = 1;
    ShowInterstitialAd();
  } else if (count >= 1) {
    count = 0;
  } else {
    ++count;
  }
  kInterstitialCountPref.Set(count);
}

void AdmobAdManager::CreateBannerView() {
  DestroyAd_Banner();
  bannerExists_ = true;
}

void AdmobAdManager::LoadAd_Banner() {
  // Creating the view releases the old banner, so it has to come before the load.
  if (!bannerExists_) {
    CreateBannerView();
  }
  Primary().Load(AdFormat::Banner, {.unit = Config().Text("ads.banner"), .personalised = Ok_GDPR});
  // Loaded out of sight, so the banner does not appear before it is asked for.
  Primary().SetBannerVisible(AdFormat::Banner, false);
}

void AdmobAdManager::DestroyAd_Banner() {
  Primary().Release(AdFormat::Banner);
  bannerExists_ = false;
}

void AdmobAdManager::CreateBannerView_Exit() {
  DestroyAd_BannerExit();
  bannerExitExists_ = true;
  LoadAd_BannerExit();
}

void AdmobAdManager::LoadAd_BannerExit() {
  bannerExitExists_ = true;
  Primary().Load(AdFormat::ExitBanner,
                 {.unit = Config().Text("ads.exit_banner"), .personalised = Ok_GDPR});
  Primary().SetBannerVisible(AdFormat::ExitBanner, false);
}

void AdmobAdManager::DestroyAd_BannerExit() {
  Primary().Release(AdFormat::ExitBanner);
  bannerExitExists_ = false;
}

// A view exists only once it has something to show, so that the slot is never left empty.
bool AdmobAdManager::BannerExitExists() const {
  return bannerExitExists_ && Primary().IsReady(AdFormat::ExitBanner);
}

void AdmobAdManager::ShowBanner_Exit() {
  // Falls back to the plain exit menu, so the player gets a menu whether or not a banner is ready;
  // only one of the two is up at a time.
  if (kStageRecordPref[2].Get() == 0 || is_AdRemove || !BannerExitExists()) {
    OBJ_ExitMenuBanner->Hide();
    DropIn(OBJ_ExitMenu);
    return;
  }
  Primary().SetBannerVisible(AdFormat::ExitBanner, true);
  DropIn(OBJ_ExitMenuBanner);
  OBJ_ExitMenu->Hide();
}

// Hides both menus, since either may be the one that ShowBanner_Exit opened.
void AdmobAdManager::HideBanner_Exit() {
  OBJ_ExitMenuBanner->Hide();
  OBJ_ExitMenu->Hide();
  if (bannerExitExists_) {
    Primary().SetBannerVisible(AdFormat::ExitBanner, false);
  }
}

void AdmobAdManager::Start_Admob() {
  // Without a stored answer Get returns -1, which counts as no consent. This is set before the
  // network starts, because every load passes it on.
  Ok_GDPR = kCheckGdprPref.Get(-1) > 0;
  Check_AdRemove();
  const Ref<AdmobAdManager> self(this);
  Primary().Start({.consent = Ok_GDPR}, [self](bool) {
    if (self) {
      self->Start_LoadAd();
    }
  });
}

void AdmobAdManager::Start_LoadAd() {
  if (GM->GameVer == GameVersion::VIP) {
    // Has to precede LoadAd_RewardAd, which loads whatever unit _adUnitId holds.
    _adUnitId = _adUnitId_VIP;
  }
  LoadAd_RewardAd();
  Load_InterstitialAd();
  // Starting from 0 lets the first ShowAdIfNeeded that passes its conditions try to show an ad.
  kInterstitialCountPref.Set(0);
  LoadAd_Banner();
  CreateBannerView_Exit();
}
