/*
 * Holds one advertisement ready for the player's return and loads the next when one has been
 * shown. Start_AppOpenAd sets check_RemoveAd, a successful load stamps _expireTime, and ShowAd
 * consults both before showing.
 */
#include "shop/app_open_ad_manager.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "platform/services/services.h"
#include "platform/store/settings.h"
#include "shop/admob_ad_manager.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(AppOpenAdManager);

void AppOpenAdManager::Start_AppOpenAd() {
  if (GM->GameVer == GameVersion::VIP) {
    check_RemoveAd = 1;
    return;
  }
  check_RemoveAd = kFirstBuyRewardPref.Get();
  // Without a record on stage 1 nothing is loaded here either.
  if (check_RemoveAd != 0 || kStageRecordPref[1].Get() <= 0) {
    return;
  }
  LoadAd();
}

void AppOpenAdManager::LoadAd() {
  DestroyAd();
  const Ref<AppOpenAdManager> self(this);
  Outside().ads->Load(AdFormat::AppOpen,
                      {.unit = Config().Text("ads.app_open"), .personalised = GM->adMnger->Ok_GDPR},
                      [self](bool succeeded) {
                        if (self && succeeded) {
                          // 14400 seconds from the load: one loaded at 10:00 can show until just
                          // before 14:00, as ShowAd refuses from the expiry time on.
                          self->_expireTime = Outside().clock->Now().AddSeconds(TIMEOUT);
                        }
                      });
}

void AppOpenAdManager::ShowAd() {
  AdNetwork& ads = *Outside().ads;
  if (check_RemoveAd != 0 || GM->adMnger->is_AdRemove || !ads.IsReady(AdFormat::AppOpen) ||
      Outside().clock->Now() >= _expireTime) {
    return;
  }
  const Ref<AppOpenAdManager> self(this);
  ads.Show(AdFormat::AppOpen, [self](AdOutcome) {
    if (self) {
      // The outcome is ignored: a failed show also leads to a fresh load.
      self->LoadAd();
    }
  });
}

void AppOpenAdManager::DestroyAd() {
  Outside().ads->Release(AdFormat::AppOpen);
}

// Not during a run: the pause menu greets the player there.
void AppOpenAdManager::OnApplicationPause(bool paused) {
  if (!paused && GM->GS != GameState::Gameplay && GM->GS != GameState::Pause) {
    ShowAd();
  }
}
