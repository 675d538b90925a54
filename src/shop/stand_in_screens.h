#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/services/stand_in_presenter.h"

// The game's own screens for the outside services that it cannot reach here: advertisements, the
// consent form, the store's purchase sheet and the update notice. Each says plainly that it is a
// stand-in. Play stands still and the game falls silent behind an advertisement, and the back key
// acts on the screen in front.
class StandInScreens : public Component, public StandInPresenter {
 public:
  static constexpr int kRewardSeconds = 5;

  void ShowAdvertisement(AdFormat format, std::function<void(bool finished)> done) override;
  void SetBannerVisible(AdFormat format, bool visible) override;
  void ShowConsentForm(std::function<void(bool accepted)> done) override;
  void ShowPurchaseSheet(const std::string& product, const std::string& priceText,
                         std::function<void(bool confirmed)> done) override;
  void ShowUpdateNotice(std::function<void()> done) override;

  void AdFinish();
  void AdSkip();
  void ConsentAccept();
  void ConsentRefuse();
  void PurchaseConfirm();
  void PurchaseCancel();
  void UpdateAccept();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine RewardCountdown();
  void Open(Object* screen);
  // Closes the screen and gives its answer, once, to what waits for it.
  void Close(Object* screen, std::function<void(bool)>& done, bool answer);
  void CloseAdvertisement(bool finished);

  std::function<void(bool)> adDone_;
  std::function<void(bool)> consentDone_;
  std::function<void(bool)> purchaseDone_;
  std::function<void()> updateDone_;
  bool heldBackKey_ = false;

  Ref<Object> OBJ_AdScreen;
  Ref<Object> rewardInfo_;
  Ref<Label> rewardCountdown_;
  Ref<Object> skipInfo_;
  Ref<Object> OBJ_ConsentForm;
  Ref<Object> OBJ_PurchaseSheet;
  Ref<Image> productPicture_;
  Ref<Label> productPrice_;
  Ref<Object> OBJ_UpdateNotice;
  Ref<Object> OBJ_StandInBanner;
  Ref<Object> OBJ_StandInExitBanner;
};
