/*
 * Sells ranks on the ability tracks and shows what is owned, what comes next and what can be paid
 * for. Bind collects the buttons, and OnStart turns them into the rows that the drawing and buying
 * code indexes. A rank is not kept in a field but read from its pref through RankOf, so a purchase
 * writes the pref and then redraws. Go_AbilityInfo opens the popup and leaves the track in
 * NUM_currentAbility, where Get_Ability picks it up.
 */
#include "hangar/ability_manager.h"

#include "core/core_prefs.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/palette.h"
#include "core/popup.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(AbilityManager);

namespace {

constexpr Color kBoughtColor{60.0f / 255, 150.0f / 255, 0};
constexpr Color kNextColor{80.0f / 255, 100.0f / 255, 120.0f / 255};
constexpr int kEnergyTrack = 3;

}  // namespace

void AbilityManager::Bind(Binder& bind) {
  BIND(OBJ_AbilityMenu, OBJ_AbilityPopup, stonesShort_, popupTitle_, popupEffect_, popupIcon_,
       getButton_, ownedMark_, costLine_, TXT_needStone, TXT_needCoins, stoneCounter_,
       Eff_GetAbility);
  int track = 0;
  // The rows carry no number here; the counter gives them track 0, 1 and so on in the order they
  // arrive, and at throws when there are more rows than tracks.
  bind.Each("track", [this, &track](Binder& row) {
    row.Field("buttons", trackButtons_.at(track));
    ++track;
  });
  OPERATIONS(&AbilityManager::Go_Ability, &AbilityManager::Go_AbilityInfo1,
             &AbilityManager::Go_AbilityInfo2, &AbilityManager::Go_AbilityInfo3,
             &AbilityManager::Go_AbilityInfo4, &AbilityManager::Get_Ability,
             &AbilityManager::Close_AbilityInfo);
}

void AbilityManager::OnStart() {
  for (int track = 0; track < kAbilityTracks; ++track) {
    for (Object* button : trackButtons_[track]) {
      tracks_[track].push_back({button, button->Find("plate")->Get<Image>(),
                                button->Find("icon")->Get<Image>(), button->Find("lock"),
                                button->Find("canBuy")});
    }
  }
  Check_AbilityAllBtn();
}

// Prefs are numbered from 1, tracks from 0. The clamp keeps a stored value within the row, so the
// rank is both the count of ranks bought and the index of the next; at RowLength there is no next.
// Before OnStart has filled the row, the result is 0.
int AbilityManager::RankOf(int track) const {
  return std::clamp(kAbilityRankPref[track + 1].Get(), 0, RowLength(track));
}

// Tracks 2 and 3 take STR_Ability[1] and [2], since entry 0 is the heading used in the popup's
// title.
std::string AbilityManager::TrackName(int track) const {
  const LocalizingMnger& texts = *GM->LocalMng;
  switch (track) {
    case 0:
      return texts.STR_upgrade[2];
    case 1:
      return texts.STR_upgrade[3];
    default:
      return texts.STR_Ability[track - 1];
  }
}

void AbilityManager::Go_Ability() {
  if (GM->GS == GameState::AbilityMenu) {
    return;
  }
  GM->lobby->Go_Lobby2();
  GM->GS = GameState::AbilityMenu;
  GM->OK_abilityMenu = true;
  GM->lobby->SetShown(false);
  OBJ_AbilityMenu->Show();
  GM->OBJ_IconBarMenu->Show();
  GM->iconBar->SelectTab(IconBtn_Quest);
  Check_AbilityAllBtn();
}

void AbilityManager::DrawTrack(int track) {
  const int rank = RankOf(track);
  // With rank 2, buttons 0 and 1 are bought, 2 is next and unlocked, and 3 onward stay locked.
  for (int index = 0; index < RowLength(track); ++index) {
    const RankButton& button = tracks_[track][index];
    const bool bought = index < rank;
    const bool next = index == rank;
    button.lock->SetActive(!bought && !next);
    button.plate->color = bought ? kBoughtColor : next ? kNextColor : Color{0.16f, 0.2f, 0.3f};
    button.icon->color = bought || next ? kWhite : Color{0.45f, 0.5f, 0.58f};
  }
}

void AbilityManager::Check_AbilityAllBtn() {
  NUM_alarmAbility = 0;
  GM->OBJ_Alarm[Alarm_Ability]->Hide();
  for (int track = 0; track < kAbilityTracks; ++track) {
    DrawTrack(track);
  }
  Check_AbilityAlarm();
}

// A track adds at most one to the count, for its next rank. Each is weighed against the full
// purse: with 10 stones, two tracks that cost 6 each can both get the mark, though buying one
// leaves too little for the other.
void AbilityManager::Check_AbilityAlarm() {
  // The quest tab's badge also stands for the quests that wait.
  GM->OBJ_Alarm[Alarm_QuestTab]->SetActive(GM->questManager->NUM_alarmQuest > 0);
  GM->OBJ_Alarm[Alarm_Ability]->Hide();
  NUM_alarmAbility = 0;
  const int stones = kStonePref.Count();
  stoneCounter_->SetNumber(stones);
  for (int track = 0; track < kAbilityTracks; ++track) {
    const int rank = RankOf(track);
    for (const RankButton& button : tracks_[track]) {
      button.canBuy->Hide();
    }
    // A finished track has no next rank, and tracks_[track][rank] below would run past the row.
    if (rank >= RowLength(track)) {
      continue;
    }
    const AbilityCost cost = Check_NeedCoin(rank);
    if (stones >= cost.stones && GM->NUM_coin >= cost.coins) {
      tracks_[track][rank].canBuy->Show();
      GM->OBJ_Alarm[Alarm_QuestTab]->Show();
      GM->OBJ_Alarm[Alarm_Ability]->Show();
      ++NUM_alarmAbility;
    }
  }
}

void AbilityManager::Go_AbilityInfo(int track, int level) {
  if (track < 0 || track >= kAbilityTracks || level < 0 || level >= RowLength(track)) {
    return;
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  const TextTable* effects[] = {&texts.STR_AbilityRank1, &texts.STR_AbilityRank2,
                                &texts.STR_AbilityRank3, &texts.STR_AbilityRank4};
  const int rank = RankOf(track);
  NUM_currentAbility = track;
  popupTitle_->SetText(
      fmt::format("{} - {} {}", texts.STR_Ability[0], TrackName(track), level + 1));
  popupEffect_->SetText((*effects[track])[level]);
  popupIcon_->sprite = tracks_[track][level].icon->sprite;

  GM->OK_abilityInfoPopup = true;
  const AbilityCost cost = Check_NeedCoin(level);
  NUM_needStone = cost.stones;
  NUM_needCoins = cost.coins;
  const int stones = kStonePref.Count();
  const bool stonesShort = stones < cost.stones;
  TXT_needStone->SetText(
      fmt::format("<color={}>{}</color>/{}", stonesShort ? "red" : "white", stones, cost.stones));
  stonesShort_->SetActive(stonesShort);
  TXT_needCoins->SetNumber(cost.coins);
  TXT_needCoins->color = PriceColor(GM->NUM_coin >= cost.coins);
  // A rank already learned shows its mark, any other its price. Only the next rank with the stones
  // in hand has the button, which leads to the shop when the coins fall short.
  const bool owned = level < rank;
  ownedMark_->SetActive(owned);
  costLine_->SetActive(!owned);
  getButton_->object->SetActive(level == rank && !stonesShort);
  GM->AS_click->Play();
  DropIn(OBJ_AbilityPopup);
}

// Buys the track's next rank, whatever level the popup was opened on; the two agree because the
// button shows just on the next rank. Stones are tested before coins, and nothing is spent until
// both suffice.
void AbilityManager::Get_Ability() {
  const int track = NUM_currentAbility;
  const int rank = RankOf(track);
  if (rank >= RowLength(track)) {
    Close_AbilityInfo();
    return;
  }
  const AbilityCost cost = Check_NeedCoin(rank);
  if (kStonePref.Count() < cost.stones) {
    GM->AS_cancel->Play();
    return;
  }
  if (GM->NUM_coin < cost.coins) {
    GM->shopMenus->Go_ShopPopup(Shortage::Coins);
    Close_AbilityInfo();
    return;
  }
  const RankButton& button = tracks_[track][rank];
  Eff_GetAbility->SetParent(button.button, Vec3(0));
  Eff_GetAbility->Restart();
  button.canBuy->Hide();
  GM->questManager->ShowStones(kStonePref.Add(-cost.stones));
  kAbilityRankPref[track + 1].Set(rank + 1);
  if (track == kEnergyTrack) {
    // Set gets the unchanged amount, after the new cap is in place.
    GM->NUM_energyMax = EnergyCapFor(rank + 1);
    GM->energy->Set(GM->NUM_energy);
  }
  GM->wallet->CoinSpend(cost.coins);
  // Redrawing reads stones, rank and coins, so it follows the updates of the three.
  Check_AbilityAllBtn();
  PunchScale(button.button, {0.3f, 0.3f, 0}, 0.4f);
  GM->AS_Unlock->Play();
  Close_AbilityInfo();
  Vibration::CreateOneShot(10, 200);
}

void AbilityManager::Close_AbilityInfo() {
  GM->OK_abilityInfoPopup = false;
  OBJ_AbilityPopup->Hide();
}
