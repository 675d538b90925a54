#pragma once

#include "platform/platform.h"

// The consent step: asks once per installation whether advertisements may be personalised, stores
// the answer, and only then starts both advertisement networks. The privacy button asks again.
class Admob_GDPRManager : public Component {
 public:
  enum ConsentAnswer : int { Consent_NotAsked = -1, Consent_Refused = 0, Consent_Given = 1 };

  void Start_GDPR();
  void OnConsentInfoUpdated(bool succeeded);
  // Grants every kind of analytics consent for 1, and denies them for anything else.
  void ApplyConsentSettings(int consentStatus);
  void InitializeAds();

  // Shows the form whatever the status, so that an answer can be changed.
  void Popup_GDPR();

  void Bind(Binder& bind) override;
  void OnStart() override { Start_GDPR(); }

 private:
  // The form has closed.
  void Answered(bool succeeded);
};
