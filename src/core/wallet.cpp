/*
 * Keeps the player's coins, gems, medals, keys, pieces and stones, storing each gain as it is made
 * and bringing the live values and labels into line. Coins and gems share one path: Change alters
 * the balance at once, while BeginCount stores a reward first and lets the CountUp routine add it
 * to the live balance when its animation ends. Bind has to run before Load, which follows the
 * pointers set there.
 */
#include "core/wallet.h"

#include <algorithm>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "hangar/ability_manager.h"
#include "hangar/hangar_prefs.h"
#include "hangar/hangar_rules.h"
#include "hangar/roster.h"
#include "rewards/daily_mission.h"
#include "rewards/quest_manager.h"
#include "rewards/star_reward.h"
#include "settings/vibration.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(Wallet);

namespace {

struct PriceBand {
  int fromLevel;
  int coinsPerLevel;
};
// Ordered from the highest level down, because the lookup takes the first band that fits.
constexpr PriceBand kUpgradeBands[] = {{130, 220}, {110, 210}, {90, 200},
                                       {70, 190},  {50, 180},  {0, 170}};

constexpr int kTicksOfCount = 20;

int GemPriceOfCoins(int coins) {
  if (coins == 100000) {
    return 200;
  }
  return coins == 50000 ? 100 : 20;
}

// Clearing the flag as it is read makes one finished count redraw the menu once.
void RedrawRewardingMenu() {
  if (std::exchange(GM->OK_MissionReward, false)) {
    GM->DM->MissionCheck();
  } else if (std::exchange(GM->OK_starReward, false)) {
    GM->starReward->CheckStarReward();
  }
}

}  // namespace

// The band's rate applies to the whole level, not just to the part above its start: level 49 costs
// 49 * 170 + 100 = 8430, level 50 costs 50 * 180 + 100 = 9100. A negative level fits no band and
// gives 0.
int Get_UpgradeCoin(int currentLevel) {
  // A save can hold any level; past every grade's cap the price stops growing before it overflows.
  currentLevel = std::min(currentLevel, kLevelCeiling);
  for (const PriceBand& band : kUpgradeBands) {
    if (currentLevel >= band.fromLevel) {
      return currentLevel * band.coinsPerLevel + 100;
    }
  }
  return 0;
}

void Wallet::Bind(Binder& bind) {
  // Assigns the whole counter, so it comes before the label and sparkles are bound; afterwards it
  // would clear them.
  coins_ = {&GM->NUM_coin, &kCoinPref};
  gems_ = {&GM->NUM_gem, &kGemPref};
  bind.Field("TXT_coin", coins_.label);
  bind.Field("TXT_gem", gems_.label);
  bind.Field("OBJ_EffCoinGet", coins_.sparkles);
  bind.Field("OBJ_EffGemGet", gems_.sparkles);
  BIND(TXT_medal, medalCounter_, plusButtons_);
  OPERATIONS(&Wallet::Buy_Coins);
}

void Wallet::Load() {
  for (const Counter* counter : {&coins_, &gems_}) {
    *counter->balance = counter->pref->Count();
    counter->label->SetNumber(*counter->balance);
  }
  GM->NUM_medal = kMedalPref.Count();
  GM->NUM_keyPlane = kKeyPlanePref.Count();
  GM->NUM_keyDrone = kKeyDronePref.Count();
  TXT_medal->SetNumber(GM->NUM_medal);
}

void Wallet::CoinEarned(int earnedCoin) {
  Change(coins_, earnedCoin);
}

void Wallet::GemEarned(int earnedGem) {
  Change(gems_, earnedGem);
}

// A negative amount spends. The balance stops at 0 instead of going negative, so a buyer's means
// must be checked beforehand, as Buy_Coins does.
void Wallet::Change(Counter& counter, int amount) {
  *counter.balance = std::clamp(*counter.balance + amount, 0, Pref<int>::kLargestCount);
  counter.label->SetNumber(*counter.balance);
  // Rewards still being counted are stored too, or a purchase during the animation would erase
  // them from the save.
  counter.pref->Set(*counter.balance + counter.counting);
  if (!GM->OK_stageClear) {
    GM->roster->AlarmCheck_Upgrade();
  }
  GM->abilityManager->Check_AbilityAlarm();
}

void Wallet::MedalEarned(int earnedMedal) {
  GM->NUM_medal = kMedalPref.Add(earnedMedal);
  TXT_medal->SetNumber(GM->NUM_medal);
}

void Wallet::CoinEarnedCounting(int earnedCoin, float delay) {
  BeginCount(coins_, earnedCoin, delay);
}

void Wallet::GemEarnedCounting(int earnedGem, float delay) {
  BeginCount(gems_, earnedGem, delay);
}

void Wallet::BeginCount(Counter& counter, int amount, float delay) {
  counter.counting += amount;
  counter.pref->Set(*counter.balance + counter.counting);
  StartRoutine(&Wallet::CountUp, &counter, amount, delay);
}

Routine Wallet::CountUp(Counter* counter, int amount, float delay) {
  if (delay > 0) {
    co_await WaitForSeconds(delay);
  }
  // An amount of 100 gives steps of 5 and 19 ticks, showing 5 to 95 more; Change then shows the
  // full sum. An amount of 1 has no ticks.
  const int step = std::max(amount / kTicksOfCount, 1);
  for (int tick = 0; (tick + 1) * step < amount; ++tick) {
    GM->AS_getCoin->Play();
    Vibration::CreateOneShot(10, 30);
    counter->label->SetNumber(*counter->balance + (tick + 1) * step);
    if (tick % 2 == 0) {
      counter->sparkles[(tick / 2 + 1) % counter->sparkles.size()]->Restart();
    }
    co_await WaitForSeconds(0.06f);
  }
  // Taken off before Change adds it to the balance, so that the stored sum stays the same; the
  // other order would store the amount twice.
  counter->counting -= amount;
  Change(*counter, amount);
  RedrawRewardingMenu();
  co_await WaitForSeconds(2);
  for (Object* sparkle : counter->sparkles) {
    sparkle->Hide();
  }
}

void Wallet::AddPlaneKeys(int keys) {
  GM->NUM_keyPlane = kKeyPlanePref.Add(keys);
}

void Wallet::AddDroneKeys(int keys) {
  GM->NUM_keyDrone = kKeyDronePref.Add(keys);
}

void Wallet::AddPlanePieces(int fighter, int pieces) {
  // Fighters count from 0 here but from 1 in the stored pieces.
  GM->NUM_AirplanePiece.at(fighter) = kPlayerPiecePref[fighter + 1].Add(pieces);
}

void Wallet::AddDronePieces(int drone, int pieces) {
  GM->NUM_DronePiece.at(drone) = kDronePiecePref[drone + 1].Add(pieces);
}

void Wallet::AddStones(int stones) {
  GM->questManager->ShowStones(kStonePref.Add(stones));
  GM->abilityManager->Check_AbilityAllBtn();
}

void Wallet::Buy_Coins(int coins) {
  const int price = GemPriceOfCoins(coins);
  if (GM->NUM_gem < price) {
    GM->shopMenus->Go_ShopPopup(Shortage::Gems);
    return;
  }
  GemSpend(price);
  GM->rewardPanel->Get_CoinPopup(coins);
}

void Wallet::ShowPlusButtons(bool shown) {
  for (Object* button : plusButtons_) {
    button->SetActive(shown);
  }
}

void Wallet::MoveMedalCounterTo(Object* menu) {
  medalCounter_->SetParent(menu, {-607, 1027, 0});
  medalCounter_->Show();
}
