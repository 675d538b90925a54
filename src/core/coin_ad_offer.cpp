/*
 * Counts the button offers in stored prefs and opens the popup once they reach a limit.
 * NUM_minReward holds the coins of the offer on show, and the AD_Result methods pay from it, so
 * Go_CoinAdPopup has to set it first.
 */
#include "core/coin_ad_offer.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/stage_rules.h"

REGISTER_COMPONENT(CoinAdOffer);

void CoinAdOffer::Bind(Binder& bind) {
  BIND(OBJ_CoinAdPopup, OBJ_CoinAdBtn, coinAdFreeButton_, TXT_adReward, TXT_adRewardCoinBtn);
  OPERATIONS(&CoinAdOffer::Close_CoinAdPopup, &CoinAdOffer::AD_ResultCoinFree);
}

void CoinAdOffer::Go_CoinAdPopup() {
  constexpr int kFirstMaxCount = 3;
  constexpr int kPopupBonus = 500;
  NUM_minReward = CoinAdRewardOf(GM->NUM_currentLevel);
  if (kAdCoinMaxCountPref.Get() <= 0) {
    kAdCoinMaxCountPref.Set(kFirstMaxCount);
  }
  // With the first limit of 3, three calls show the button and raise the count to 3; the fourth
  // opens the popup, clears the count and draws a new limit.
  if (kAdCoinCountPref.Count() < kAdCoinMaxCountPref.Get()) {
    kAdCoinCountPref.Add(1);
    TXT_adRewardCoinBtn->SetNumber(NUM_minReward);
    OBJ_CoinAdBtn->Show();
    return;
  }
  kAdCoinCountPref.Set(0);
  kAdCoinMaxCountPref.Set(Random::Int(3, 5));
  // The button would pay the same NUM_minReward, so it goes before the popup's bonus is added.
  HideButton();
  NUM_minReward += kPopupBonus;
  TXT_adReward->SetNumber(NUM_minReward);
  coinAdFreeButton_->SetActive(kTutoAdCoinPref.Get() == 0);
  GM->AS_click->Play();
  GM->OK_coinAdPopup = true;
  DropIn(OBJ_CoinAdPopup);
}

void CoinAdOffer::Close_CoinAdPopup() {
  OBJ_CoinAdPopup->Hide();
  GM->OK_coinAdPopup = false;
}

void CoinAdOffer::AD_ResultCoin() {
  GM->rewardPanel->Get_RewardPopup(Random::Int(10, 21), NUM_minReward);
  Close_CoinAdPopup();
}

void CoinAdOffer::AD_ResultCoinFree() {
  kTutoAdCoinPref.Set(1);
  AD_ResultCoin();
}

void CoinAdOffer::AD_ResultCoinBtn() {
  GM->rewardPanel->Get_CoinPopup(NUM_minReward);
  HideButton();
}
