#pragma once

#include <functional>
#include <string>

#include "platform/services/advertising.h"

// The screens that stand in for advertisements, the consent form, payment and updates. The game
// draws them; the services decide when. Each screen calls `done` as it closes, and only the first
// call counts. Only one screen is open at a time, apart from banners and the update notice.
class StandInPresenter {
 public:
  virtual ~StandInPresenter() = default;

  virtual void ShowAdvertisement(AdFormat format, std::function<void(bool finished)> done) = 0;
  virtual void SetBannerVisible(AdFormat format, bool visible) = 0;
  virtual void ShowConsentForm(std::function<void(bool accepted)> done) = 0;
  virtual void ShowPurchaseSheet(const std::string& product, const std::string& priceText,
                                 std::function<void(bool confirmed)> done) = 0;
  virtual void ShowUpdateNotice(std::function<void()> done) = 0;
};
