/*
 * Runs the wheel's spins, from the stored allowance to the payout and the cooldown that follows.
 * Controls stay locked until Start_RandomBox reads the allowance; Start_Roulette then holds the
 * menu for a spin, and Get_RouletteReward releases it, pays, takes the spin and starts DailyTimer,
 * which unlocks the controls when it runs out. NUM_RemainingTime and the stored cooldown start tie
 * these steps together. The free spin takes its own path, using up no allowance and starting no
 * cooldown.
 */
#include "rewards/random_box.h"

#include <iterator>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "hangar/supply_gacha.h"
#include "online/leaderboard_manager.h"
#include "platform/services/services.h"
#include "rewards/daily_mission.h"
#include "rewards/daily_reward.h"
#include "rewards/prizes.h"
#include "rewards/rewards_prefs.h"
#include "rewards/roulette.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(RandomBox);

namespace {

constexpr int kSpinRankingPoints = 50;

constexpr int kFreeSpinCoins = 4000;
// Four full turns plus 270 degrees, which at 30 degrees a piece is nine pieces. Index 9 of
// kWheelPrizes is the 4000 coins that kFreeSpinCoins pays, so the angle, that amount and the
// table's order have to change together.
constexpr float kFreeSpinDegrees = 1710;
constexpr float kFreeSpinSeconds = 4;

// The wheel's twelve pieces, clockwise from the top.
constexpr Prize kWheelPrizes[] = {
    {Prize::Gems, 50},    {Prize::DroneKeys, 3}, {Prize::PlaneBox5},    {Prize::Gems, 10},
    {Prize::Medals, 300}, {Prize::DroneBox},     {Prize::Coins, 20000}, {Prize::PlaneBox},
    {Prize::Stones, 1},   {Prize::Coins, 4000},  {Prize::DroneBox5},    {Prize::PlaneKeys, 3},
};

// Pays by index into kWheelPrizes, 0 to 11; an index outside the table pays nothing.
void PayWheelPiece(int piece) {
  if (piece >= 0 && piece < static_cast<int>(std::size(kWheelPrizes))) {
    PayPrize(kWheelPrizes[piece]);
  }
}

// Sets the counter to 1 instead of adding, so further spins change nothing. Both the live value
// and the stored one are set before MissionCheck runs.
void CountRoulette() {
  GM->NUM_MissionRoulette = 1;
  kMissionRoulettePref.Set(1);
  GM->DM->MissionCheck();
}

}  // namespace

Object* RandomBox::LobbyIconBar() {
  return GM->OBJ_IconBtn[IconBtn_Back]->Parent();
}

// Each hold needs a matching release: Start_Roulette takes it, and Get_RouletteReward or
// End_FreeRoulette gives it back. Without the release the page tabs would go on ignoring presses.
void RandomBox::HoldMenu(bool held) {
  held_ = held;
  GM->OK_backLock = held;
  LobbyIconBar()->SetActive(!held);
  GM->wallet->ShowPlusButtons(!held);
  GM->DM->HoldAdToast(held);
}

std::string RandomBox::MinutesAndSeconds(std::int64_t seconds) {
  // Whole hours are dropped and negative values become zero: 200 gives "03:20", 3725 gives "02:05"
  // and -4 gives "00:00".
  seconds = std::max<std::int64_t>(seconds, 0) % 3600;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

DateTime RandomBox::Now() {
  return Outside().clock->Now();
}

void RandomBox::Bind(Binder& bind) {
  BIND(maxWatchAd, maxWatchAd_Shop, TargetTime, TargetTime_Shop, OBJ_MainShopAlarm, roulette,
       OBJ_RamdomBox, wheelPage_, shufflePage_, wheelTabOn_, shuffleTabOn_, OBJ_randomReward,
       OBJ_rewardSelect, BTN_adWatch, shuffleButton_, BTN_reardGet, OBJ_resultEff,
       TXT_delayTimeLobby, TXT_delayTime, shuffleCaption_, TXT_RemainingTime, OBJ_RamdomBoxMission,
       missionText_, Slider_RandomBox, OBJ_GetRewardBtn, OBJ_missionDoneEff, OBJ_FreeReward);
  BIND_OPTIONAL(OBJ_ShopAlarm, OBJ_ShopAlarm_medal, OBJ_SupplyAlarm, OBJ_SupplyAlarm_medal);
  bind.Field("freeTile", free_);
  OPERATIONS(&RandomBox::Go_RandomBox, &RandomBox::ShowWheelPage, &RandomBox::ShowShufflePage,
             &RandomBox::Get_RouletteRewardFree, &RandomBox::GetMissionReward,
             &RandomBox::Go_RandomBoxMission, &RandomBox::Close_RandomBoxMission,
             &RandomBox::StartRandomBox, &RandomBox::GetReward, &RandomBox::Get_FreeGem,
             &RandomBox::Get_FreeCoin, &RandomBox::Get_FreeSupplyPlane,
             &RandomBox::Get_FreeSupplyDrone);
}

void RandomBox::OnStart() {
  BTN_reardGet->Hide();
  OBJ_rewardSelect->Hide();
  OBJ_resultEff->Hide();
  // Leaves everything locked, with a blank count, until Start_RandomBox has read the stored
  // allowance.
  Lock_AdButton();
}

void RandomBox::Start_RandomBox() {
  Start_FreeReward();
  // With nothing stored the full allowance applies, and a stored value above maxWatchAd is cut
  // down to it.
  NUM_RemainingTime = std::min(kRemainingTimePref.Get(maxWatchAd), maxWatchAd);
  ShowRemaining();
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return;
  }
  // Ready is the starting assumption; DailyTimer withdraws it if the last draw's cooldown is
  // resumed below.
  SpinsReady();
  if (kRandomBoxCooltimePref.Exists()) {
    const std::int64_t elapsed = Now() - DailyReward::Load_Time(kRandomBoxCooltimePref.Name());
    if (elapsed > 0 && elapsed <= TargetTime) {
      RestartRoutine(&RandomBox::DailyTimer);
    }
  }
}

void RandomBox::ShowRemaining() {
  // The text brings its own space, where its language writes one.
  TXT_RemainingTime->SetText(
      fmt::format("{}{}", GM->LocalMng->STR_randomBox[0], NUM_RemainingTime));
}

void RandomBox::SetSpinControls(bool usable) {
  BTN_adWatch->SetInteractable(usable);
  shuffleButton_->SetInteractable(usable);
}

void RandomBox::ShowCaption(const std::string& caption, const std::string& lobby) {
  TXT_delayTime->SetText(caption);
  shuffleCaption_->SetText(caption);
  TXT_delayTimeLobby->SetText(lobby);
}

void RandomBox::SpinsUsedUp() {
  ShowCaption(GM->LocalMng->STR_dailyMission[3]);
  SetSpinControls(false);
  GM->OBJ_Alarm[Alarm_RandomBox]->Hide();
}

void RandomBox::SpinsReady() {
  ShowCaption(GM->LocalMng->STR_Roulette);
  SetSpinControls(true);
  GM->OBJ_Alarm[Alarm_RandomBox]->Show();
}

Routine RandomBox::DailyTimer() {
  TargetTime = kCooldownSeconds;
  // Read once per run, so a new draw has to store its time first and then restart the routine, as
  // CoolDownAfterDraw does.
  const DateTime start = DailyReward::Load_Time(kRandomBoxCooltimePref.Name());
  SetSpinControls(false);
  GM->OBJ_Alarm[Alarm_RandomBox]->Hide();
  co_await WaitForSeconds(0.5f);
  while (true) {
    // Worked out afresh from the clock on each pass, so late wake-ups don't add up and a resumed
    // countdown lands in the right place: 100 seconds after the draw, 300 - 100 leaves 200.
    const std::int64_t remaining = TargetTime - (Now() - start);
    if (remaining <= 0) {
      break;
    }
    const std::string left = MinutesAndSeconds(remaining);
    ShowCaption(left, left);
    co_await WaitForSeconds(1);
  }
  SpinsReady();
}

void RandomBox::Start_RandomBoxTimer() {
  if (!GM->dailyReward->OK_ServerTime) {
    return;
  }
  // With no spins left the countdown is not started, since its end would call SpinsReady and
  // unlock the controls.
  if (NUM_RemainingTime > 0) {
    Stop_RandomBoxTimer();
    StartRoutine(&RandomBox::DailyTimer);
  }
  Start_FreeReward();
}

void RandomBox::Stop_RandomBoxTimer() {
  StopRoutine(&RandomBox::DailyTimer);
  StopFreeCooldowns();
}

void RandomBox::Lock_AdButton() {
  Stop_RandomBoxTimer();
  ShowCaption(GM->LocalMng->STR_Roulette);
  TXT_RemainingTime->SetText("");
  SetSpinControls(false);
  for (FreeRewardTile* tile : free_) {
    tile->freeButton->Hide();
    tile->adButton->SetInteractable(false);
    tile->badge->Hide();
  }
}

void RandomBox::Go_RandomBox() {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  GM->GS = GameState::RandomBoxMenu;
  GM->lobby->SetShown(false);
  OBJ_RamdomBox->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->OBJ_IconBarMenu->Hide();
  OBJ_FreeReward->SetActive(kRandomBoxFreePref.Get() == 0);
  ShowWheelPage();
  RandomBoxMission();
}

void RandomBox::Close_RandomBox() {
  GM->rouletteManager->HideOdds();
  // Also clears GM->OK_randomBoxMission, which would otherwise stay set after leaving the menu.
  Close_RandomBoxMission();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->lobby->Go_Lobby();
}

void RandomBox::ShowWheelPage() {
  if (held_) {
    return;
  }
  wheelPage_->Show();
  shufflePage_->Hide();
  wheelTabOn_->Show();
  shuffleTabOn_->Hide();
}

void RandomBox::ShowShufflePage() {
  if (held_) {
    return;
  }
  shufflePage_->Show();
  wheelPage_->Hide();
  shuffleTabOn_->Show();
  wheelTabOn_->Hide();
}

void RandomBox::Start_Roulette() {
  HoldMenu(true);
  SetSpinControls(false);
}

// Expects TakeSpin to have run already, because it tests the count left after the draw.
bool RandomBox::CoolDownAfterDraw() {
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return false;
  }
  DailyReward::Save_Time(kRandomBoxCooltimePref.Name(), Now());
  RestartRoutine(&RandomBox::DailyTimer);
  return true;
}

void RandomBox::TakeSpin() {
  --NUM_RemainingTime;
  ShowRemaining();
  // Stored at once, so the next Start_RandomBox picks up the reduced count.
  kRemainingTimePref.Set(NUM_RemainingTime);
}

void RandomBox::Get_RouletteReward(int spinRewrad) {
  HoldMenu(false);
  PayWheelPiece(spinRewrad);
  TakeSpin();
  CountRoulette();
  // Progress stops at ten until the reward is claimed, so spins made beyond that don't carry over
  // to the next round.
  if (kRandomBoxMissionPref.Get() < kMissionSpins) {
    kRandomBoxMissionPref.Add(1);
    RandomBoxMission();
  }
  // The day's last spin earns none.
  if (CoolDownAfterDraw()) {
    GM->leaderboard->Set_WorldRankingScore(kSpinRankingPoints);
  }
}

void RandomBox::Get_RouletteRewardFree() {
  if (kRandomBoxFreePref.Get() == 0 && !roulette->isSpinning) {
    Start_Roulette();
    roulette->isSpinning = true;
    roulette->TurnBy(kFreeSpinDegrees, kFreeSpinSeconds);
    // The payout waits 0.05 seconds beyond the turn, so the wheel has come to rest first.
    CallAfter(kFreeSpinSeconds + 0.05f, &RandomBox::End_FreeRoulette);
  }
  kRandomBoxFreePref.Set(1);
  OBJ_FreeReward->Hide();
}

void RandomBox::End_FreeRoulette() {
  roulette->isSpinning = false;
  kRandomBoxFreePref.Set(1);
  GM->rewardPanel->Get_CoinPopup(kFreeSpinCoins);
  HoldMenu(false);
  // Start_Roulette switched the controls off, but a free spin may end with no spins left or during
  // a cooldown; only when neither holds do they come back on.
  SetSpinControls(NUM_RemainingTime > 0 && !IsScheduled(&RandomBox::DailyTimer));
  CountRoulette();
}

void RandomBox::RandomBoxMission() {
  const int spins = std::clamp(kRandomBoxMissionPref.Get(), 0, kMissionSpins);
  missionText_->SetText(
      fmt::format("{} ({}/{})", GM->LocalMng->STR_dailyMissionList[6], spins, kMissionSpins));
  Slider_RandomBox->SetMax(kMissionSpins);
  Slider_RandomBox->SetValue(static_cast<float>(spins));
  OBJ_missionDoneEff->SetActive(spins >= kMissionSpins);
  OBJ_GetRewardBtn->SetActive(spins >= kMissionSpins);
}

void RandomBox::GetMissionReward() {
  if (kRandomBoxMissionPref.Get() < kMissionSpins) {
    return;
  }
  // Reset before paying, so another press fails the check above. The last call redraws the bar at
  // 0/10.
  kRandomBoxMissionPref.Set(0);
  Close_RandomBoxMission();
  GM->rewardPanel->Get_RewardPopup(10, 4000);
  RandomBoxMission();
}

void RandomBox::Go_RandomBoxMission() {
  GM->AS_click->Play();
  GM->OK_randomBoxMission = true;
  RandomBoxMission();
  DropIn(OBJ_RamdomBoxMission);
}

void RandomBox::Close_RandomBoxMission() {
  OBJ_RamdomBoxMission->Hide();
  GM->OK_randomBoxMission = false;
}
