#pragma once

#include "platform/platform.h"

// The result's offer of coins for an advertisement: a button after most victories, and after every
// three or four of them a popup with more.
class CoinAdOffer : public Component {
 public:
  void Go_CoinAdPopup();
  void Close_CoinAdPopup();
  void HideButton() { OBJ_CoinAdBtn->Hide(); }

  // The rewards of the popup's advertisement, of its one free claim, and of the button's.
  void AD_ResultCoin();
  void AD_ResultCoinFree();
  void AD_ResultCoinBtn();

  void Bind(Binder& bind) override;

 private:
  int NUM_minReward = 1000;
  Ref<Object> OBJ_CoinAdPopup;
  Ref<Object> OBJ_CoinAdBtn;
  Ref<Object> coinAdFreeButton_;
  Ref<Label> TXT_adReward;
  Ref<Label> TXT_adRewardCoinBtn;
};
