/*
 * Runs the weekly boss screen from the choice of kind and card to the payout after a fight.
 * Choosing a kind fills BossLevels, and choosing a card then sets the stage, reward and energy
 * that the fight and its result rely on. Each card's state for the day lives both in
 * Num_WeeklyClear and in a stored pref, and Check_LevelClear draws the panels from the copy in
 * memory. After a win ResultShow pays and then stores the clear; after a loss the card stays
 * closed until WeeklyBoss_RePlay or the reset reopens it.
 */
#include "modes/weekly_boss.h"

#include <fmt/format.h>

#include "core/core_prefs.h"
#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "modes/craft_picker.h"
#include "modes/mode_parts.h"
#include "modes/mode_prefs.h"
#include "modes/reward_reveal.h"
#include "online/leaderboard_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/random.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "rewards/daily_reward.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"

REGISTER_COMPONENT(WeeklyBoss);

namespace {

// Reward icons by their place: gems, coins, medals, fighter pieces, drone pieces, fighter keys,
// drone keys, and the coins picked up in the run.
enum RewardIcon : int {
  // These values index OBJ_Reward, rewardAmount_ and rewardBurst_, which hold eight entries each,
  // so a new place means longer arrays and matching scene bindings.
  Icon_Gem,
  Icon_Coin,
  Icon_Medal,
  Icon_FighterPiece,
  Icon_DronePiece,
  Icon_FighterKey,
  Icon_DroneKey,
  Icon_RunCoins
};

// The closed plate's line: red for a card lost today, gold for the stage that opens a locked one,
// as the kit's red and gold.
constexpr Color kLostLine{1.0f, 0x61 / 255.0f, 0x54 / 255.0f, 1};
constexpr Color kLockedLine{1.0f, 0xd2 / 255.0f, 0x4a / 255.0f, 1};

// A fighter can be grown in the hangar before a fight; the medal shop waits in the kinds' menu.
void ShowSelectSlots(bool select) {
  GM->OBJ_IconBtn[IconBtn_MapBack]->SetActive(select);
  GM->OBJ_IconBtn[IconBtn_MedalShopShortcut]->SetActive(!select);
}

}  // namespace

void WeeklyBoss::Bind(Binder& bind) {
  BIND(IMG_planeIcon, IMG_droneIcon, OBJ_selectPlaneIcon, OBJ_selectDroneIcon, OBJ_WeeklyBossSelect,
       startCover_, openMark_, dayLine_, cardPicture_, cardLock_, cardLockText_, cardWon_,
       cardLost_, cardSelected_, TXT_MenuName, OBJ_ReadyMenu, pickerArea_, startGroup_,
       closedPlate_, closedText_, replayOffer_, OBJ_CompleteMenu, TXT_NeedEnergyWeekly, OBJ_Reward,
       rewardAmount_, rewardBurst_, Eff_Replay, swipe, Scroll_LevelSelectBtn);
  OPERATIONS(&WeeklyBoss::Select_WeeklyBoss, &WeeklyBoss::Select_BossLevel,
             &WeeklyBoss::Close_WeeklyBoss, &WeeklyBoss::WeeklyBoss_RePlayAD,
             &WeeklyBoss::PlayBtn_Lock);
}

void WeeklyBoss::OnLoaded() {
  swipe->pageCentred.Add([this] { CardCentred(swipe->CentredPage()); });
}

void WeeklyBoss::CardCentred(int card) {
  // The carousel placed by the screen itself, when it opens or after a fight, changes nothing.
  if (OK_alreadyCheck) {
    // The flag works once: it swallows a single centring, and the next one counts as the player's
    // choice.
    OK_alreadyCheck = false;
    return;
  }
  Select_BossLevel(card);
}

void WeeklyBoss::OnStart() {
  Check_Weekly();
}

// Takes the weekday from the clock service before redrawing the menu. currentDay is not refreshed
// anywhere else, so a kind's opening follows the day of the last call.
void WeeklyBoss::Check_Weekly() {
  currentDay = WeekdayIndex(Outside().clock->Now().DayOfWeek());
  Check_WeeklyBossMenu();
}

void WeeklyBoss::Check_WeeklyBossMenu() {
  // While OK_ServerTime is false, no kind is marked open and no day is highlighted.
  const bool trusted = GM->dailyReward->OK_ServerTime;
  const auto& names = GM->LocalMng->STR_weekly;
  for (int kind = 0; kind < kBossKinds; ++kind) {
    const bool open = trusted && BossKindOpen(kind, currentDay);
    Shown(openMark_[kind], open);
    std::string line;
    // The same days BossKindOpen accepts: kind 1 lists days 1, 4 and 6, with 6 as Sunday.
    for (const int day : {kind, kind + 3, 6}) {
      if (!line.empty()) {
        line += " / ";
      }
      line += trusted && day == currentDay
                  ? fmt::format("<color=#00FF00><b>{}</b></color>", names[day])
                  : names[day];
    }
    if (dayLine_[kind] != nullptr) {
      dayLine_[kind]->SetText(line);
    }
  }
}

// The first card is open from the start; the others need a record above 0 on their own campaign
// stage. It reads BossLevels, so that must already hold the stages of the kind shown.
bool WeeklyBoss::CardUnlocked(int card) const {
  return card == 0 || kStageRecordPref[BossLevels[card]].Get() > 0;
}

void WeeklyBoss::Select_WeeklyBoss(int week) {
  // The scene offers only the kinds open today.
  if (week < 0 || week >= kBossKinds || !BossKindOpen(week, currentDay)) {
    GM->AS_cancel->Play();
    return;
  }
  BossWeek = week;
  GM->GS = GameState::WeeklyBossSelect;
  for (int card = 0; card < kBossCards; ++card) {
    // This must come before CardUnlocked and UnlockText below, which both read the card's stage
    // from here.
    BossLevels[card] = BossStage(week, card);
    // The level's stage ends with its campaign boss: stage 40 with the fourth.
    if (cardPicture_[card] != nullptr) {
      cardPicture_[card]->sprite =
          Sprite(fmt::format("bosses/boss{:02}_hull", BossLevels[card] / 10));
    }
    Shown(cardLock_[card], !CardUnlocked(card));
    if (cardLockText_[card] != nullptr) {
      cardLockText_[card]->SetText(UnlockText(card, "\n"));
    }
  }
  // Raised before the carousel is placed, so that CardCentred takes the resulting centring as the
  // screen's own and does not select a second time.
  OK_alreadyCheck = true;
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  ShowSelectSlots(true);
  Shown(OBJ_WeeklyBossSelect, true);
  Shown(startCover_, true);
  // Restores the card Close_WeeklyBoss saved for this kind. The pref's slots are shifted by one,
  // so kind 0 uses slot 1.
  const int card = kWeeklyBossSelectPref[week + 1].Index(kBossCards);
  Select_BossLevel(card);
  swipe->ShowPage(card);
}

// Makes a card the current one and derives everything that depends on it: stage, title, reward
// icons and energy. Both the carousel and direct taps end up here. ResultShow later pays from the
// reward set here, so the choice must not change between the fight and the payout.
void WeeklyBoss::Select_BossLevel(int level) {
  // While a won card pays, the carousel holds still and the card stays chosen.
  if (level < 0 || level >= kBossCards || !Scroll_LevelSelectBtn->IsEnabled()) {
    return;
  }
  GM->AS_click->Play();
  LevelDiff = level;
  swipe->EaseToPage(level);
  BossLevel = BossLevels[level];
  for (int card = 0; card < kBossCards; ++card) {
    Shown(cardSelected_[card], card == level);
  }
  if (TXT_MenuName != nullptr) {
    TXT_MenuName->SetText(fmt::format("{} ({} {})", GM->LocalMng->STR_weeklyBoss[0],
                                      GM->LocalMng->STR_gameMenu[0], BossLevel));
  }
  reward = BossRewardOf(BossWeek, level);
  // Hides all eight icons first, since each kind shows only two or three, and the run's coins from
  // an earlier payout may still be visible.
  for (auto& icon : OBJ_Reward) {
    Shown(icon, false);
  }
  const auto show = [this](int icon, const std::string& amount) {
    Shown(OBJ_Reward[icon], true);
    if (rewardAmount_[icon] != nullptr) {
      rewardAmount_[icon]->SetText(amount);
    }
  };
  switch (BossWeek) {
    case BossWeek_MonThu:
      show(Icon_Coin, std::to_string(reward.coins));
      show(Icon_FighterPiece, fmt::format("X{}", reward.fighterPieces));
      break;
    case BossWeek_TueFri:
      show(Icon_Gem, std::to_string(reward.gems));
      show(Icon_DronePiece, fmt::format("X{}", reward.dronePieces));
      break;
    default:
      show(Icon_Medal, std::to_string(reward.medals));
      show(Icon_FighterKey, fmt::format("X{}", reward.keys));
      show(Icon_DroneKey, fmt::format("X{}", reward.keys));
      break;
  }
  // The energy price grows with the card: card 0 costs 5 and card 3 costs 8. It is kept on GM,
  // outside this component.
  GM->NUM_needEnergy = BossCardEnergy(level);
  if (TXT_NeedEnergyWeekly != nullptr) {
    TXT_NeedEnergyWeekly->SetText(fmt::format("X{}", GM->NUM_needEnergy));
  }
  // Comes last because the panels depend on LevelDiff and on the states stored for this kind.
  Load_BossComplete();
}

// Returns to the menu of kinds and remembers the chosen card for next time. The fighter has to be
// picked again on the next visit, while the drone's equip flag is left as it was.
void WeeklyBoss::Close_WeeklyBoss() {
  GM->GS = GameState::WeeklyBoss;
  ShowSelectSlots(false);
  Shown(OBJ_WeeklyBossSelect, false);
  kWeeklyBossSelectPref[BossWeek + 1].Set(LevelDiff);
  OK_planeEquip = false;
  Shown(OBJ_selectPlaneIcon, false);
}

// Rereads the four cards of the current kind from their prefs and redraws. Anything changed only
// in Num_WeeklyClear is overwritten here, so results must be stored before this is called.
void WeeklyBoss::Load_BossComplete() {
  for (int card = 0; card < kBossCards; ++card) {
    Num_WeeklyClear[card] = DayStateOf(WeeklyClearPref(BossWeek, card).Get());
  }
  Check_LevelClear();
}

void WeeklyBoss::ShowReadyPanel() {
  Shown(startCover_, !(OK_planeEquip && OK_droneEquip));
}

std::string WeeklyBoss::UnlockText(int card, const std::string& gap) const {
  const auto& etc = GM->LocalMng->SRT_etc;
  return etc[0] + gap + etc[1] + std::to_string(BossLevels[card]) + etc[2];
}

// Turns the chosen card's state into panels. A cleared card shows only the complete menu, and a
// lost one shows the closed plate with the replay offer. An open card shows the picker, and then
// either the start group or, if its stage is still locked, the plate and the cover. The won and
// lost marks are drawn for all four cards, not just the chosen one.
void WeeklyBoss::Check_LevelClear() {
  for (int card = 0; card < kBossCards; ++card) {
    Shown(cardWon_[card], Num_WeeklyClear[card] == DailyResult_Cleared);
    Shown(cardLost_[card], Num_WeeklyClear[card] == DailyResult_Failed);
  }
  const int state = Num_WeeklyClear[LevelDiff];
  const bool locked = !CardUnlocked(LevelDiff);
  Shown(OBJ_ReadyMenu, state != DailyResult_Cleared);
  Shown(OBJ_CompleteMenu, state == DailyResult_Cleared);
  Shown(pickerArea_, state == DailyResult_Open);
  Shown(replayOffer_, state == DailyResult_Failed);
  Shown(closedPlate_, state == DailyResult_Failed || locked);
  // A locked card's plate names the stage that opens it.
  if (closedText_ != nullptr) {
    closedText_->SetText(locked ? UnlockText(LevelDiff, "") : GM->LocalMng->STR_challenge[7]);
    closedText_->color = locked ? kLockedLine : kLostLine;
  }
  Shown(startGroup_, state == DailyResult_Open && !locked);
  // An unlocked open card stays covered until both a fighter and a drone are equipped.
  Shown(startCover_, state == DailyResult_Open && (locked || !(OK_planeEquip && OK_droneEquip)));
}

// A kind out of range reads as 0 instead of indexing the pref array. As with the card choice,
// slots start at kind + 1.
void WeeklyBoss::Plane_Check() {
  OK_usedPlane = UnpackCraftFlags(
      BossWeek >= 0 && BossWeek < kBossKinds ? kWeeklyBossPlanePref[BossWeek + 1].Get() : 0);
}

void WeeklyBoss::Play_WeeklyBoss() {
  GM->LendCraft(NUM_weeklyPlane, NUM_weeklyDrone);
}

// Writes the loss to memory and to the pref together, so a later Load_BossComplete finds the same
// state.
void WeeklyBoss::Save_BossFaild() {
  Num_WeeklyClear[LevelDiff] = DailyResult_Failed;
  WeeklyClearPref(BossWeek, LevelDiff).Set(DailyResult_Failed);
}

void WeeklyBoss::Save_BossComplete() {
  Num_WeeklyClear[LevelDiff] = DailyResult_Cleared;
  WeeklyClearPref(BossWeek, LevelDiff).Set(DailyResult_Cleared);
}

// Loads the kind's stored flags before adding the flown fighter. Without that step the write could
// drop fighters already used today or carry over those of another kind.
void WeeklyBoss::Save_Plane() {
  Plane_Check();
  OK_usedPlane[NUM_weeklyPlane] = 1;
  kWeeklyBossPlanePref[BossWeek + 1].Set(PackCraftFlags(OK_usedPlane));
  GM->craftPicker->MarkUsed(NUM_weeklyPlane);
}

void WeeklyBoss::NoteClear() {
  Save_Plane();
  OK_WeeklyBossClear = true;
  // ResultShow places the carousel again after the fight; this makes CardCentred ignore that move.
  OK_alreadyCheck = true;
}

void WeeklyBoss::WeeklyBoss_Result() {
  StartRoutine(&WeeklyBoss::ResultShow);
}

// Plays the payout after a win, one icon at a time. The back button and the carousel stay locked
// throughout, because BossWeek, LevelDiff and reward are read again after the waits and must still
// describe the card that was won. The clear is stored once the rewards have been given.
Routine WeeklyBoss::ResultShow() {
  GM->GS = GameState::WeeklyBossSelect;
  GM->OK_backLock = true;
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->AS_respwan->Play();
  Shown(cardWon_[LevelDiff], true);
  Shown(OBJ_WeeklyBossSelect, true);
  swipe->ShowPage(LevelDiff);
  Scroll_LevelSelectBtn->SetEnabled(false);
  Shown(OBJ_ReadyMenu, false);
  Shown(OBJ_CompleteMenu, true);
  // Copied before the first wait, so the amount shown and the amount paid stay the same even if
  // GM's counter changes meanwhile.
  const int coins = GM->NUM_earnedCoins;
  if (rewardAmount_[Icon_RunCoins] != nullptr) {
    rewardAmount_[Icon_RunCoins]->SetText(std::to_string(coins));
  }
  const auto reveal = [this](int icon) {
    GM->AS_enemyMissileDamage->Play();
    Shown(OBJ_Reward[icon], true);
    RevealBurst(OBJ_Reward[icon], rewardBurst_[icon]);
  };
  co_await WaitForSeconds(0.5f);
  switch (BossWeek) {
    case BossWeek_MonThu:
      reveal(Icon_Coin);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_FighterPiece);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_RunCoins);
      // This kind pays coins itself, so both sums are counted up in one go: a 1000 coin card with
      // 250 picked up adds 1250. The other kinds count only the run's coins.
      GM->wallet->CoinEarnedCounting(reward.coins + coins);
      co_await WaitForSeconds(1);
      // The craft that gets the pieces is drawn only now; the card announced just their number.
      GM->rewardPanel->Get_PlanePiece(Random::Int(0, kCraftCount), reward.fighterPieces);
      break;
    case BossWeek_TueFri:
      reveal(Icon_Gem);
      GM->wallet->GemEarnedCounting(reward.gems);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_DronePiece);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_RunCoins);
      GM->wallet->CoinEarnedCounting(coins);
      co_await WaitForSeconds(1);
      GM->rewardPanel->Get_DronePiece(Random::Int(0, kCraftCount), reward.dronePieces);
      break;
    case BossWeek_WedSat:
      reveal(Icon_Medal);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_FighterKey);
      // One reward.keys amount is paid twice, to fighters here and to drones below: card 3 gives
      // two of each. Both totals are saved as soon as they change.
      GM->NUM_keyPlane += reward.keys;
      kKeyPlanePref.Set(GM->NUM_keyPlane);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_DroneKey);
      GM->NUM_keyDrone += reward.keys;
      kKeyDronePref.Set(GM->NUM_keyDrone);
      co_await WaitForSeconds(0.13f);
      reveal(Icon_RunCoins);
      GM->wallet->CoinEarnedCounting(coins);
      co_await WaitForSeconds(1);
      GM->rewardPanel->Get_MedalPopup(reward.medals);
      break;
    default:
      break;
  }
  // Must precede the reload, which takes the card's state from the pref and would otherwise draw
  // it as not yet won.
  Save_BossComplete();
  Load_BossComplete();
  OK_planeEquip = false;
  Shown(OBJ_selectPlaneIcon, false);
  co_await WaitForSeconds(1);
  GM->OK_backLock = false;
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  ShowSelectSlots(true);
  // From here on Select_BossLevel accepts cards again.
  Scroll_LevelSelectBtn->SetEnabled(true);
  Shown(Eff_Replay, false);
  OK_WeeklyBossClear = false;
  GM->leaderboard->Set_WorldRankingScore(kBossRankingPoints);
}

// Brings the screen back after a loss. It stores nothing itself: the card shows as lost only if
// Save_BossFaild has already written the result.
void WeeklyBoss::WeeklyBoss_Faild() {
  GM->GS = GameState::WeeklyBossSelect;
  GM->AS_Unlock->Play();
  Shown(OBJ_WeeklyBossSelect, true);
  swipe->ShowPage(LevelDiff);
  ShowSelectSlots(true);
  Load_BossComplete();
  OK_planeEquip = false;
  Shown(OBJ_selectPlaneIcon, false);
}

void WeeklyBoss::WeeklyBoss_RePlayAD() {
  // Only asks for the ad; the card is reopened by WeeklyBoss_RePlay.
  GM->adMnger->ShowRewardedAd(AdReward_WeeklyBossReplay);
}

void WeeklyBoss::WeeklyBoss_RePlay() {
  // Only a lost card reopens. A second call finds it open and does nothing, and a won card cannot
  // be won again this way.
  if (Num_WeeklyClear[LevelDiff] != DailyResult_Failed) {
    return;
  }
  Num_WeeklyClear[LevelDiff] = DailyResult_Open;
  WeeklyClearPref(BossWeek, LevelDiff).Set(DailyResult_Open);
  GM->AS_ShieldOff->Play();
  Shown(Eff_Replay, true);
  CallAfter(2, &WeeklyBoss::EffectOff);
  Check_LevelClear();
}

void WeeklyBoss::EffectOff() {
  Shown(Eff_Replay, false);
}

void WeeklyBoss::PlayBtn_Lock() {
  GM->AS_cancel->Play();
}

// Reopens all twelve cards and frees the fighters of every kind, in the prefs and in memory alike.
// Check_Weekly then rereads the weekday and redraws the menu of kinds.
void WeeklyBoss::Reset_WeeklyBoss() {
  for (int kind = 0; kind < kBossKinds; ++kind) {
    for (int card = 0; card < kBossCards; ++card) {
      WeeklyClearPref(kind, card).Set(DailyResult_Open);
    }
    kWeeklyBossPlanePref[kind + 1].Set(0);
  }
  Num_WeeklyClear = {};
  OK_usedPlane = {};
  Check_Weekly();
}
