/*
 * Tracks ten daily missions whose claims earn points, and five point rewards that open as the
 * points add up. MissionDoneCheck loads counters and claims from the prefs; after that the arrays
 * in memory decide and each claim is written through. MissionCheck redraws the missions and
 * Check_DailyPointReward the point rewards. The two share one alarm mark, so each hides it only
 * when the other has nothing waiting.
 */
#include "rewards/daily_mission.h"

#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/lobby.h"
#include "core/reward_panel.h"
#include "core/stage_map.h"
#include "hangar/hangar_menu.h"
#include "online/leaderboard_manager.h"
#include "rewards/daily_reward.h"
#include "rewards/prizes.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(DailyMission);

namespace {

// Each entry holds the counter in memory, its stored copy, the key of the claimed flag, the goal
// and the points. The keys name saved data, so their spelling has to stay. The order is also the
// index of the rows, texts and buttons, and the points add up to 100.
const std::array<MissionKind, kMissionCount> kMissions{{
    {&GameMnger::NUM_MissionAttend, &kMissionAttendPref, "MissionDone_Attend", 1, 5},
    {&GameMnger::NUM_MissionEnemyKill, &kMissionKillPref, "MissionDone_Kill", 200, 5},
    {&GameMnger::NUM_MissionSupplyKill, &kMissionSupplyKillPref, "MissionDone_SupplyKill", 5, 10},
    {&GameMnger::NUM_MissionCoinGet, &kMissionCoinGetPref, "MissionDone_CoinGet", 300, 10},
    {&GameMnger::NUM_MissionUpgrade, &kMissionUpgradePref, "MissionDone_Upgrade", 3, 10},
    {&GameMnger::NUM_MissionUpgradeDrone, &kMissionUpgradeDronePref, "MissionDone_UpgradeDrone", 3,
     10},
    {&GameMnger::NUM_MissionRoulette, &kMissionRoulettePref, "MissionDone_Roulette", 1, 10},
    {&GameMnger::NUM_MissionSpecialSupply, &kMissionSpecialSupplyPref, "MissionDone_SpecialSupply",
     1, 10},
    {&GameMnger::NUM_MissionSupplyOpen, &kMissionSupplyOpenPref, "MissionDone_SupplyOpne", 2, 15},
    {&GameMnger::NUM_MissionSupplyOpenDrone, &kMissionSupplyOpenDronePref,
     "MissionDone_SupplyOpneDrone", 2, 15},
}};

constexpr std::array<int, DailyMission::kPointSlots> kPointsNeeded{20, 40, 60, 80, 100};

Pref<int> DonePref(int mission) {
  return Pref<int>(kMissions[mission].donePref);
}

// Slots from 1; any other number pays as the last.
void PayPointSlot(int slot) {
  constexpr std::array<Prize, DailyMission::kPointSlots> kPrizes{{{Prize::Coins, 3000},
                                                                  {Prize::Gems, 10},
                                                                  {Prize::Energy, 10},
                                                                  {Prize::Coins, 6000},
                                                                  {Prize::Gems, 20}}};
  const int last = DailyMission::kPointSlots;
  PayPrize(kPrizes[slot >= 1 && slot <= last ? slot - 1 : last - 1]);
}

}  // namespace

const MissionKind& DailyMission::Kind(int mission) {
  // at() throws for a mission outside the table.
  return kMissions.at(mission);
}

// Reads decimal digits from the right, the last slot first: 101 marks the third and fifth slots.
// Slots beyond the digits keep what they held, so the caller must clear old marks.
void DailyMission::UnpackPointRewards(int packed, std::array<int, kPointSlots>& slots) {
  if (packed <= 0) {
    return;
  }
  // A damaged number has more digits than there are slots: those are ignored.
  for (int slot = kPointSlots - 1; slot >= 0 && packed > 0; --slot) {
    slots[slot] = packed % 10 > 0 ? 1 : 0;
    packed /= 10;
  }
}

// The first slot becomes the leading digit: with the first and third claimed the result is 10100.
int DailyMission::PackPointRewards(const std::array<int, kPointSlots>& slots) {
  int packed = 0;
  for (const int claimed : slots) {
    packed = packed * 10 + (claimed > 0 ? 1 : 0);
  }
  return packed;
}

bool DailyMission::PointsReach(int points, int slot) {
  // The last slot wants exactly 100 points, the sum of all missions, while the others also accept
  // more.
  return slot == kPointSlots - 1 ? points == kPointsNeeded[slot] : points >= kPointsNeeded[slot];
}

void DailyMission::Bind(Binder& bind) {
  BIND(OBJ_DailyMissionMenu, missionList_, missionRow_, slider_DailyMissoin, TXT_dailyMissionList,
       BTN_MissionClaim, TXT_dailyMissionClaimBtn, OBJ_MissionGo, slider_DailyMissoinPoint,
       Txt_DailyMissoinPoint, Btn_DailyPointReward, pointClaimable_, pointClaimed_,
       OBJ_AdRewardPopup, adToastPanel_, OBJ_AdRewardInfoPopup, OBJ_AdRewardPopupIcon, adReached_,
       slider_AdRewardPopup, adToastText_, adTrackBar_, adTrackText_, adClaim_, adClaimed_,
       restTimerPlace_);
  OPERATIONS(&DailyMission::ClaimMission, &DailyMission::Get_DailyPointReward,
             &DailyMission::Go_MapFromMission, &DailyMission::Go_UpgradePlane,
             &DailyMission::Go_UpgradeDrone, &DailyMission::Go_AdRewardMenu,
             &DailyMission::Go_WatchAdRewardInfo, &DailyMission::Close_WatchAdRewardInfo,
             &DailyMission::Get_WatchAdReward1, &DailyMission::Get_WatchAdReward2,
             &DailyMission::Get_WatchAdReward3, &DailyMission::Go_DailyMission);
}

void DailyMission::OnStart() {
  // Everything starts closed, so nothing can be claimed before MissionDoneCheck has loaded the
  // saved state a moment later.
  OBJ_AdRewardPopup->Hide();
  for (const Ref<Button>& button : BTN_MissionClaim) {
    button->SetInteractable(false);
  }
  for (const Ref<Button>& button : Btn_DailyPointReward) {
    button->SetInteractable(false);
  }
  CallAfter(0.1f, &DailyMission::MissionDoneCheck);
}

void DailyMission::MissionDoneCheck() {
  // Points are not stored but summed again from the claimed flags, so calling this repeatedly does
  // not inflate them.
  Num_missionPoint = 0;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    GM->*kMissions[mission].counter = kMissions[mission].counterPref->Count();
    NUM_MissionDone[mission] = DonePref(mission).Get();
    if (NUM_MissionDone[mission] > 0) {
      Num_missionPoint += kMissions[mission].points;
    }
  }
  UnpackPointRewards(kMissionPointRewardPref.Get(), NUM_MissionPointDone);
  // Runs before MissionCheck, which reads the point alarm count that this sets.
  Check_DailyPointReward();
  MissionCheck();
  DrawAdClaims();
}

void DailyMission::MissionCheck() {
  NUM_MissionAlarm = 0;
  // The mark stays if a point reward waits; a claimable mission found below shows it again.
  if (NUM_MissionPointAlarm == 0) {
    GM->OBJ_Alarm[Alarm_DailyMission]->Hide();
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    const MissionKind& kind = kMissions[mission];
    Slider& bar = *slider_DailyMissoin[mission];
    // The limit is set before the value, which would otherwise be clamped to the old goal.
    bar.SetMax(static_cast<float>(kind.goal));
    // Clamped for display, so 250 kills of 200 read as 200/200. Whether the goal is reached is
    // judged on the raw counter.
    const int progress = std::clamp(GM->*kind.counter, 0, kind.goal);
    bar.SetValue(static_cast<float>(progress));
    if (NUM_MissionDone[mission] < 1) {
      TXT_dailyMissionList[mission]->SetText(
          fmt::format("{} ({}/{})", texts.STR_dailyMissionList[mission], progress, kind.goal));
      const bool reached = GM->*kind.counter >= kind.goal;
      // Enabled exactly while reached and unclaimed, so yesterday's button cannot pay today.
      BTN_MissionClaim[mission]->SetInteractable(reached);
      TXT_dailyMissionClaimBtn[mission]->SetText(texts.STR_dailyMission[2]);
      OBJ_MissionGo[mission]->SetActive(!reached);
      if (reached) {
        GM->OBJ_Alarm[Alarm_DailyMission]->Show();
        ++NUM_MissionAlarm;
      }
    } else {
      // A claimed mission shows a full bar whatever its counter says.
      bar.SetValue(bar.Max());
      OBJ_MissionGo[mission]->Hide();
      BTN_MissionClaim[mission]->SetInteractable(false);
      TXT_dailyMissionClaimBtn[mission]->SetText(texts.STR_dailyMission[3]);
      TXT_dailyMissionList[mission]->SetText(texts.STR_dailyMissionList[mission]);
    }
  }
  OrderRows();
}

// Claimable missions on top, the last one first; claimed ones at the bottom.
void DailyMission::OrderRows() {
  // With missions 2 and 5 claimable and 0 claimed, the order is 5, 2, 1, 3, 4, 6, 7, 8, 9, 0.
  std::vector<int> order;
  for (int mission = kMissionCount - 1; mission >= 0; --mission) {
    if (NUM_MissionDone[mission] < 1 &&
        GM->*kMissions[mission].counter >= kMissions[mission].goal) {
      order.push_back(mission);
    }
  }
  // The first pass adds unclaimed missions short of their goal, the second the claimed ones.
  // Claimable missions are skipped here because they are already in the list.
  for (const bool claimed : {false, true}) {
    for (int mission = 0; mission < kMissionCount; ++mission) {
      const bool reached = GM->*kMissions[mission].counter >= kMissions[mission].goal;
      if ((NUM_MissionDone[mission] > 0) == claimed && (claimed || !reached)) {
        order.push_back(mission);
      }
    }
  }
  for (const int mission : order) {
    // Attaching the rows again one after another gives the list its new order.
    missionRow_[mission]->SetParent(missionList_->object);
  }
  // Puts the rows in their new places now rather than at the next late update.
  missionList_->Arrange();
}

void DailyMission::Check_DailyPointReward() {
  NUM_MissionPointAlarm = 0;
  // The counterpart of the test in MissionCheck: a claimable mission keeps the mark.
  if (NUM_MissionAlarm == 0) {
    GM->OBJ_Alarm[Alarm_DailyMission]->Hide();
  }
  slider_DailyMissoinPoint->SetValue(static_cast<float>(Num_missionPoint));
  Txt_DailyMissoinPoint->SetText(fmt::format("{}P", Num_missionPoint));
  for (int slot = 0; slot < kPointSlots; ++slot) {
    // A slot is in one of three states: claimed, open, or still short of points.
    const bool claimed = NUM_MissionPointDone[slot] > 0;
    const bool open = !claimed && PointsReach(Num_missionPoint, slot);
    Btn_DailyPointReward[slot]->SetInteractable(open);
    pointClaimable_[slot]->SetActive(open);
    pointClaimed_[slot]->SetActive(claimed);
    if (open) {
      GM->OBJ_Alarm[Alarm_DailyMission]->Show();
      ++NUM_MissionPointAlarm;
    }
  }
}

void DailyMission::ClaimMission(int mission) {
  // The index is tested first, because the rest of the condition reads the arrays with it.
  if (mission < 0 || mission >= kMissionCount || NUM_MissionDone[mission] > 0 ||
      GM->*kMissions[mission].counter < kMissions[mission].goal) {
    return;
  }
  // Closes every claim button at once; MissionCheck below opens those still claimable.
  ClaimButtonCheck();
  const int points = kMissions[mission].points;
  NUM_MissionDone[mission] = 1;
  DonePref(mission).Set(1);
  // Added before the point rewards are checked, so a slot that this claim reaches opens straight
  // away.
  Num_missionPoint += points;
  Check_DailyPointReward();
  GM->rewardPanel->Get_DailyMissionPointPopup(points);
  // Also recounts the mission alarm, which still included this mission when the point rewards were
  // checked.
  MissionCheck();
  GM->leaderboard->Set_WorldRankingScore(points);
}

void DailyMission::ClaimButtonCheck() {
  GM->OK_MissionReward = true;
  for (const Ref<Button>& button : BTN_MissionClaim) {
    button->SetInteractable(false);
  }
}

void DailyMission::Get_DailyPointReward(int slot) {
  // Slots come in from 1 while the arrays count from 0: slot 3 is index 2 and needs 60 points.
  if (slot < 1 || slot > kPointSlots || NUM_MissionPointDone[slot - 1] > 0 ||
      !PointsReach(Num_missionPoint, slot - 1)) {
    return;
  }
  // Marked and saved before paying, so a repeated call stops at the guard.
  NUM_MissionPointDone[slot - 1] = 1;
  kMissionPointRewardPref.Set(PackPointRewards(NUM_MissionPointDone));
  PayPointSlot(slot);
  Check_DailyPointReward();
}

// Clears the saved values first and lets MissionDoneCheck load the zeros into memory. The
// advertisement track is not part of this reset and keeps its count.
void DailyMission::MissionReset() {
  for (int mission = 0; mission < kMissionCount; ++mission) {
    kMissions[mission].counterPref->Set(0);
    DonePref(mission).Set(0);
    OBJ_MissionGo[mission]->Show();
  }
  kMissionPointRewardPref.Set(0);
  // Needed because UnpackPointRewards returns early on 0 and would leave yesterday's marks.
  NUM_MissionPointDone.fill(0);
  for (int slot = 0; slot < kPointSlots; ++slot) {
    Btn_DailyPointReward[slot]->SetInteractable(false);
    pointClaimable_[slot]->Hide();
    pointClaimed_[slot]->Hide();
  }
  MissionDoneCheck();
}

void DailyMission::CompleteAttendance() {
  OBJ_MissionGo[MissionIndex_Attend]->Hide();
  slider_DailyMissoin[MissionIndex_Attend]->SetValue(1);
  // The calendar's guard reads this counter and the pref outlives the session, so both are set.
  // The mission's goal is 1, so it becomes claimable here but still has to be claimed.
  GM->NUM_MissionAttend = 1;
  kMissionAttendPref.Set(1);
  MissionCheck();
}

void DailyMission::DailyMissionResultCheck() {
  // Coins and kills of the finished run are added to the stored totals, so running this twice for
  // one run would count them twice. Supply kills are stored as the counter stands.
  GM->NUM_MissionCoinGet = kMissionCoinGetPref.Add(GM->NUM_earnedCoins);
  GM->NUM_MissionEnemyKill = kMissionKillPref.Add(GM->NUM_PlayerDestroyEnemies);
  kMissionSupplyKillPref.Set(GM->NUM_MissionSupplyKill);
  MissionCheck();
}

void DailyMission::Go_MapFromMission() {
  GM->OK_fromMission = true;
  GM->stageMap->Go_Map();
}

void DailyMission::Go_UpgradePlane() {
  // Set before the call, since fighters and drones open the same menu and differ only in this
  // flag.
  GM->OK_dronMenu = false;
  GM->hangarMenu->Go_UpgradeMunu();
}

void DailyMission::Go_UpgradeDrone() {
  GM->OK_dronMenu = true;
  GM->hangarMenu->Go_UpgradeMunu();
}

void DailyMission::Go_DailyMission() {
  // Opening it again would rebuild the lobby beneath a menu that is already up.
  if (GM->GS == GameState::DailyMissionMenu) {
    return;
  }
  GM->lobby->Go_Lobby2();
  // Written after Go_Lobby2, so that this is the state that remains.
  GM->GS = GameState::DailyMissionMenu;
  GM->lobby->SetShown(false);
  // Come from a menu of the map, as by the advertisements' toast, its back button goes with it.
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->iconBar->SelectTab(IconBtn_DailyMission);
  // The countdown label is shared with the attendance calendar, which moves it back to its own
  // place when it opens.
  GM->dailyReward->TXT_RestTimer->object->SetParent(restTimerPlace_, Vec3(0));
  // Hides the alarm's parent, so the mark stays out of sight here even when MissionCheck shows it.
  GM->OBJ_Alarm[Alarm_DailyMission]->Parent()->Hide();
  OBJ_DailyMissionMenu->Show();
  // Counters may have moved since the last drawing, so missions and advertisement claims are both
  // redrawn.
  MissionCheck();
  DrawAdClaims();
}
