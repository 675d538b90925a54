/*
 * Settles the consent question and starts the advertisement layers on the paths that lead out of
 * it. A stored answer goes straight to InitializeAds; otherwise the information update, the form
 * and Answered follow one another as callbacks. The privacy button joins at Answered, so
 * InitializeAds can run again in the same session.
 */
#include "shop/admob_gdpr_manager.h"

#include "core/game_mnger.h"
#include "platform/services/services.h"
#include "shop/admob_ad_manager.h"
#include "shop/app_open_ad_manager.h"
#include "shop/shop_prefs.h"
#include "shop/video_ads.h"

REGISTER_COMPONENT(Admob_GDPRManager);

void Admob_GDPRManager::Bind(Binder& bind) {
  OPERATIONS(&Admob_GDPRManager::Popup_GDPR);
}

void Admob_GDPRManager::Start_GDPR() {
  // Both 0 and 1 count as an answer, so a stored refusal is not asked again.
  if (kCheckGdprPref.Get(Consent_NotAsked) >= 0) {
    InitializeAds();
    return;
  }
  // The callback may come late, so it tests self before using the component.
  const Ref<Admob_GDPRManager> self(this);
  Outside().consent->Update([self](bool succeeded) {
    if (self) {
      self->OnConsentInfoUpdated(succeeded);
    }
  });
}

void Admob_GDPRManager::OnConsentInfoUpdated(bool succeeded) {
  if (!succeeded) {
    InitializeAds();
    // Nothing is stored on this path, so the next start asks again.
    ApplyConsentSettings(Consent_Refused);
    return;
  }
  const Ref<Admob_GDPRManager> self(this);
  Outside().consent->ShowFormIfRequired([self](bool formSucceeded) {
    if (self) {
      self->Answered(formSucceeded);
    }
  });
}

// A failed form leaves the question unanswered, so that the next start asks again.
void Admob_GDPRManager::Answered(bool succeeded) {
  int status = Consent_Refused;
  if (succeeded) {
    status = Outside().consent->CanRequestAds() ? Consent_Given : Consent_Refused;
    kCheckGdprPref.Set(status);
  }
  InitializeAds();
  ApplyConsentSettings(status);
}

void Admob_GDPRManager::ApplyConsentSettings(int consentStatus) {
  Outside().analytics->SetConsent(consentStatus == Consent_Given);
}

void Admob_GDPRManager::InitializeAds() {
  GM->adMnger->Start_Admob();
  GM->adMnger->object->Get<VideoAds_AdsInitializer>()->InitializeAds();
  GM->adMnger->object->Get<AppOpenAdManager>()->Start_AppOpenAd();
}

void Admob_GDPRManager::Popup_GDPR() {
  const Ref<Admob_GDPRManager> self(this);
  Outside().consent->ShowForm([self](bool succeeded) {
    // A form that fails here leaves the earlier answer as it was.
    if (self && succeeded) {
      self->Answered(true);
    }
  });
}
