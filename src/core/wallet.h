#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

// The coins that the next level of a fighter costs.
int Get_UpgradeCoin(int currentLevel);

// Coins, gems, medals, keys, pieces and stones: every change goes through here and is stored at
// once. A counted grant is stored when it begins, and can be spent when its count-up ends. Spending
// tests nothing: buyers test the balance first.
class Wallet : public Component {
 public:
  void Load();

  void CoinSpend(int spendCoin) { CoinEarned(-spendCoin); }
  void CoinEarned(int earnedCoin);
  void GemSpend(int spendGem) { GemEarned(-spendGem); }
  void GemEarned(int earnedGem);
  void MedalSpend(int spendMedal) { MedalEarned(-spendMedal); }
  void MedalEarned(int earnedMedal);

  // The counter starts to run after `delay`, for a show that presents the grant later.
  void CoinEarnedCounting(int earnedCoin, float delay = 0);
  void GemEarnedCounting(int earnedGem, float delay = 0);

  // These take negative amounts too.
  void AddPlaneKeys(int keys);
  void AddDroneKeys(int keys);
  void AddPlanePieces(int fighter, int pieces);
  void AddDronePieces(int drone, int pieces);
  void AddStones(int stones);

  // A pack of coins for gems.
  void Buy_Coins(int coins);

  // The three plus buttons of the wallet bar, which popups hide.
  void ShowPlusButtons(bool shown);

  // The side modes' menus take the medal counter over in turn.
  void MoveMedalCounterTo(Object* menu);

  void Bind(Binder& bind) override;

 private:
  struct Counter {
    int* balance;
    const Pref<int>* pref;
    Ref<Label> label;
    std::vector<Ref<Object>> sparkles;
    int counting = 0;
  };

  void Change(Counter& counter, int amount);
  void BeginCount(Counter& counter, int amount, float delay);
  Routine CountUp(Counter* counter, int amount, float delay);

  Counter coins_;
  Counter gems_;
  Ref<Label> TXT_medal;
  Ref<Object> medalCounter_;
  std::array<Ref<Object>, 3> plusButtons_;
};
