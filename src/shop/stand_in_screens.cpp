/*
 * Shows advertisement, consent, purchase and update screens inside the game and returns the
 * player's answer through a callback. The component registers itself as presenter with Outside();
 * a Show method then stores the callback and raises the screen, and a button press closes the
 * screen and runs the callback. The advertisement, consent form and purchase sheet share one lock
 * on the back key through Open and Close. The update notice holds game time instead.
 */
#include "shop/stand_in_screens.h"

#include <utility>

#include "core/game_mnger.h"
#include "core/popup.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"
#include "shop/products.h"

REGISTER_COMPONENT(StandInScreens);

void StandInScreens::Bind(Binder& bind) {
  BIND(OBJ_AdScreen, rewardInfo_, rewardCountdown_, skipInfo_, OBJ_ConsentForm, OBJ_PurchaseSheet,
       productPicture_, productPrice_, OBJ_UpdateNotice, OBJ_StandInBanner, OBJ_StandInExitBanner);
  OPERATIONS(&StandInScreens::AdFinish, &StandInScreens::AdSkip, &StandInScreens::ConsentAccept,
             &StandInScreens::ConsentRefuse, &StandInScreens::PurchaseConfirm,
             &StandInScreens::PurchaseCancel, &StandInScreens::UpdateAccept);
}

void StandInScreens::OnCreate() {
  Outside().SetPresenter(this);
}

void StandInScreens::OnDestroy() {
  // Unregisters, so that no request reaches a component that is gone.
  Outside().SetPresenter(nullptr);
}

// The back key belongs to the screen in front; what it held before comes back when it closes.
void StandInScreens::Open(Object* screen) {
  // The old lock is saved just for the first of the three screens. A second one opened on top
  // would save the true set by the first, and the back key would stay locked after both closed.
  if (!OBJ_AdScreen->IsActiveSelf() && !OBJ_ConsentForm->IsActiveSelf() &&
      !OBJ_PurchaseSheet->IsActiveSelf()) {
    heldBackKey_ = std::exchange(GM->OK_backLock, true);
  }
  DropIn(screen, 0);
}

void StandInScreens::Close(Object* screen, std::function<void(bool)>& done, bool answer) {
  // Hidden before the test below, so that the test sees the other screens alone and the lock
  // returns with the last one.
  screen->Hide();
  if (!OBJ_AdScreen->IsActiveSelf() && !OBJ_ConsentForm->IsActiveSelf() &&
      !OBJ_PurchaseSheet->IsActiveSelf()) {
    GM->OK_backLock = heldBackKey_;
  }
  // The callback is taken out of its member before it runs, so it runs once and may itself open
  // the same screen with a new callback. The lock is already restored by then.
  if (auto waiting = std::exchange(done, nullptr)) {
    waiting(answer);
  }
}

void StandInScreens::ShowAdvertisement(AdFormat format, std::function<void(bool)> done) {
  adDone_ = std::move(done);
  const bool rewarded = format == AdFormat::Rewarded;
  rewardInfo_->SetActive(rewarded);
  skipInfo_->SetActive(rewarded);
  // Time and sound stay off until CloseAdvertisement, which both buttons go through.
  Time::SetHeld(true);
  SoundSource::SetSilenced(true);
  Open(OBJ_AdScreen);
  if (rewarded) {
    RestartRoutine(&StandInScreens::RewardCountdown);
  }
}

// On the real clock, since game time stands still behind the advertisement.
Routine StandInScreens::RewardCountdown() {
  // Counts down to 1, one real second per step, and then shows the ready text. It changes the
  // label alone; the answer comes from AdFinish or AdSkip.
  for (int seconds = kRewardSeconds; seconds > 0; --seconds) {
    rewardCountdown_->SetText(
        fmt::format(fmt::runtime(GM->LocalMng->Text("ad.reward_in")), seconds));
    co_await WaitForRealSeconds(1);
  }
  rewardCountdown_->SetText(GM->LocalMng->Text("ad.reward_ready"));
}

void StandInScreens::CloseAdvertisement(bool finished) {
  StopRoutine(&StandInScreens::RewardCountdown);
  // Time and sound come back before the callback runs, so the caller continues in a running game.
  Time::SetHeld(false);
  SoundSource::SetSilenced(false);
  Close(OBJ_AdScreen, adDone_, finished);
}

void StandInScreens::AdFinish() {
  CloseAdvertisement(true);
}

void StandInScreens::AdSkip() {
  CloseAdvertisement(false);
}

void StandInScreens::SetBannerVisible(AdFormat format, bool visible) {
  // The exit banner has its own object; all other formats share the second one.
  Object* banner =
      format == AdFormat::ExitBanner ? OBJ_StandInExitBanner.Get() : OBJ_StandInBanner.Get();
  banner->SetActive(visible);
}

void StandInScreens::ShowConsentForm(std::function<void(bool)> done) {
  consentDone_ = std::move(done);
  Open(OBJ_ConsentForm);
}

void StandInScreens::ConsentAccept() {
  Close(OBJ_ConsentForm, consentDone_, true);
}

void StandInScreens::ConsentRefuse() {
  Close(OBJ_ConsentForm, consentDone_, false);
}

void StandInScreens::ShowPurchaseSheet(const std::string& product, const std::string& priceText,
                                       std::function<void(bool)> done) {
  purchaseDone_ = std::move(done);
  // Picture and price are set before the sheet opens, so it doesn't appear with the previous
  // product's.
  productPicture_->sprite = Sprite(std::string(ProductPicture(product)));
  productPrice_->SetText(priceText);
  Open(OBJ_PurchaseSheet);
}

void StandInScreens::PurchaseConfirm() {
  Close(OBJ_PurchaseSheet, purchaseDone_, true);
}

void StandInScreens::PurchaseCancel() {
  Close(OBJ_PurchaseSheet, purchaseDone_, false);
}

void StandInScreens::ShowUpdateNotice(std::function<void()> done) {
  updateDone_ = std::move(done);
  // The game waits for the install, as it does behind an advertisement, so nothing behind the
  // notice takes the back key.
  Time::SetHeld(true);
  DropIn(OBJ_UpdateNotice, 0);
}

void StandInScreens::UpdateAccept() {
  Time::SetHeld(false);
  OBJ_UpdateNotice->Hide();
  // The notice has one way out and no answer to give, so its callback takes no argument. As in
  // Close, the member is emptied before the call.
  if (auto done = std::exchange(updateDone_, nullptr)) {
    done();
  }
}
