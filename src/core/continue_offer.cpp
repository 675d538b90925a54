/*
 * Runs two timed sequences on slowed time, the countdown of the continue offer and the game over,
 * which both end in Go_GameoverHome unless something stops them. Continue_Gem and Continue_AD lead
 * to Continue, which stops the countdown first and then puts the run back into play. GM->GS tells
 * whether the offer still stands, and GM->NUM_continueUsed sets its price and whether an
 * advertisement can pay for it.
 */
#include "core/continue_offer.h"

#include "core/back_key.h"
#include "core/coin_ad_offer.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/play_field.h"
#include "core/run_end.h"
#include "core/run_hud.h"
#include "core/wallet.h"
#include "fighter/sortie.h"
#include "online/social_mnger.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(ContinueOffer);

namespace {

bool IsFirstContinue() {
  return GM->NUM_continueUsed == 0;
}

int ContinuePrice() {
  return IsFirstContinue() ? 10 : 20;
}

}  // namespace

void ContinueOffer::Bind(Binder& bind) {
  BIND(OBJ_ContinueMenu, continueGemButton_, continueAdButton_, continuePrice_, continueHint_,
       TXT_countNember, OBJ_homeBtn, gameOverButtons_);
  OPERATIONS(&ContinueOffer::Continue_Gem, &ContinueOffer::Go_GameoverHome,
             &ContinueOffer::Go_GameoverReplay, &ContinueOffer::GameoverAd);
}

void ContinueOffer::ContinueStart() {
  RestartRoutine(&ContinueOffer::ContinueCount);
}

// Stopping the routines matters as much as hiding the menus: a countdown left running would still
// send a revived player home.
void ContinueOffer::ContinueStop() {
  StopAllRoutines();
  OBJ_ContinueMenu->Hide();
  gameOverButtons_->Hide();
}

// The slowdown takes four steps of 0.3 real seconds, 1.2 in all, before the offer appears.
Routine ContinueOffer::ContinueCount() {
  constexpr float kSlowest = 0.1f;
  GM->GS = GameState::Continue;
  GM->OK_backLock = true;
  for (const float scale : {0.8f, 0.6f, 0.4f, 0.2f}) {
    Time::SetScale(scale);
    co_await WaitForRealSeconds(0.3f);
  }
  ShowOffer();
  // On game time, so that the countdown stands still behind an advertisement.
  for (int number = 5; number >= 0; --number) {
    // Set again at each number, so that the scale holds even if something changed it meanwhile. At
    // 0.1, a wait of 0.1 game seconds lasts one real second, and the six numbers from 5 to 0 take
    // about six.
    Time::SetScale(kSlowest);
    TXT_countNember->SetText(fmt::format("{} ", number));
    TXT_countNember->object->Restart();
    // For the first second there is no way out, neither by the home button nor by the back key, so
    // a tap left over from the fight cannot dismiss the offer.
    if (number == 4) {
      OBJ_homeBtn->Show();
      GM->OK_backLock = false;
    } else if (number == 0) {
      // The zero stays on screen for its own second, when it is too late to pay.
      continueGemButton_->SetInteractable(false);
      continueAdButton_->SetInteractable(false);
    }
    co_await WaitForSeconds(kSlowest);
  }
  Go_GameoverHome();
}

void ContinueOffer::ShowOffer() {
  constexpr int kLastHintedStage = 5;
  const bool affordable = GM->NUM_gem >= ContinuePrice();
  GM->hud->OBJ_BossWarning->Hide();
  GM->OBJ_GamePlayCanvas->Hide();
  GM->OBJ_IconGroup->Show();
  GM->wallet->ShowPlusButtons(false);
  OBJ_ContinueMenu->Show();
  OBJ_homeBtn->Hide();
  OBJ_homeBtn->localPosition.y = IsFirstContinue() ? -800 : -430;
  continueHint_->SetActive(GM->NUM_lastClearLevel <= kLastHintedStage &&
                           GM->NUM_currentDifficulty == Difficulty_Easy);
  // Only the first continue can be had for an advertisement; the second costs 20 gems.
  continueAdButton_->object->SetActive(IsFirstContinue());
  continueAdButton_->SetInteractable(true);
  continueGemButton_->SetInteractable(affordable);
  continuePrice_->SetNumber(ContinuePrice());
  continuePrice_->color = PriceColor(affordable);
}

void ContinueOffer::Continue_Gem() {
  if (GM->GS == GameState::Continue && GM->NUM_gem >= ContinuePrice()) {
    // Price and event both depend on NUM_continueUsed, so they come before Continue raises it.
    // Afterwards a first continue would count as Gem2.
    GM->wallet->GemSpend(ContinuePrice());
    GM->social->Event_Continue(IsFirstContinue() ? ContinueChoice::Gem : ContinueChoice::Gem2);
    Continue();
  }
}

void ContinueOffer::Continue_AD() {
  if (GM->GS == GameState::Continue) {
    Continue();
    GM->social->Event_Continue(ContinueChoice::Ad);
  }
}

void ContinueOffer::Continue() {
  ContinueStop();
  // The player may accept while the countdown still shows 5, before it has released the lock
  // itself.
  GM->OK_backLock = false;
  GM->GS = GameState::Gameplay;
  ++GM->NUM_continueUsed;
  Time::SetScale(1);
  GM->OBJ_IconGroup->Hide();
  GM->OBJ_GamePlayCanvas->Show();
  GM->hud->Eff_DestroyTitle->Hide();
  GM->backKey->FingerTouch_UnLock();
  GM->sortie->Revive();
  GM->AS_respwan->Play();
  GM->playField->BulletDestroy();
  GM->questManager->Check_SecretQuest(2);
}

void ContinueOffer::GameOver() {
  RestartRoutine(&ContinueOffer::GameOver2);
}

// Lasts 3.2 real seconds: one before the banner, 1.2 of slowing down and one more. Only a campaign
// run gets the buttons; other runs just wait for the end.
Routine ContinueOffer::GameOver2() {
  Time::SetScale(0.6f);
  GM->GS = GameState::Gameover;
  GM->OBJ_GamePlayCanvas->Hide();
  co_await WaitForRealSeconds(1);
  GM->runEnd->ShowBanner(GM->LocalMng->STR_gameMenu[3], false);
  gameOverButtons_->SetActive(GM->IsCampaignRun());
  for (const float scale : {0.5f, 0.4f, 0.3f, 0.2f}) {
    Time::SetScale(scale);
    co_await WaitForRealSeconds(0.3f);
  }
  co_await WaitForRealSeconds(1);
  Go_GameoverHome();
}

void ContinueOffer::Go_GameoverHome() {
  GM->runEnd->Go_Home();
}

void ContinueOffer::Go_GameoverReplay() {
  GM->runEnd->Replay();
}

// The offer stands on the result's panel, so the result comes at once.
void ContinueOffer::GameoverAd() {
  // Go_CoinAdPopup has to come second, since it shows its button or popup over that panel.
  Go_GameoverHome();
  GM->coinAd->Go_CoinAdPopup();
}
