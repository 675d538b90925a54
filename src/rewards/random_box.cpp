#include "rewards/random_box.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "hangar/supply_gacha.h"
#include "rewards/daily_mission.h"
#include "rewards/daily_reward.h"
#include "rewards/rewards_prefs.h"
#include "rewards/roulette.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(RandomBox);
REGISTER_COMPONENT(FreeRewardTile);

namespace {

constexpr int kFreeSpinCoins = 4000;
constexpr float kFreeSpinDegrees = 1710;
constexpr float kFreeSpinSeconds = 4;
constexpr int kShuffleSteps = 15;

const std::array<const Pref<int>*, kFreeKindCount> kFreeCounts{
    &kFreeGemPref, &kFreeCoinPref, &kFreeSupplyPlanePref, &kFreeSupplyDronePref};
const std::array<const char*, kFreeKindCount> kFreeCooltimes{
    "Cooltime_FreeGem", "Cooltime_FreeCoin", "Cooltime_FreeSupplyP", "Cooltime_FreeSupplyD"};

void PayWheelPiece(int piece) {
  RewardPanel& panel = *GM->rewardPanel;
  switch (piece) {
    case 0:
      panel.Get_GemPopup(50);
      break;
    case 1:
      panel.Get_KeyDrone(3);
      break;
    case 2:
      GM->supplyGacha->Go_SupplyShuffle5_Free();
      break;
    case 3:
      panel.Get_GemPopup(10);
      break;
    case 4:
      panel.Get_MedalPopup(300);
      break;
    case 5:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
    case 6:
      panel.Get_CoinPopup(20000);
      break;
    case 7:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    case 8:
      panel.Get_StonePopup(1);
      break;
    case 9:
      panel.Get_CoinPopup(4000);
      break;
    case 10:
      GM->supplyGacha->Go_SupplyShuffleDrone5_Free();
      break;
    case 11:
      panel.Get_KeyPlane(3);
      break;
    default:
      break;
  }
}

void PayShuffleSlot(int slot) {
  RewardPanel& panel = *GM->rewardPanel;
  switch (slot) {
    case 0:
      panel.Get_GemPopup(15);
      break;
    case 1:
      panel.Get_CoinPopup(5000);
      break;
    case 2:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    case 3:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
    case 4:
      panel.Get_KeyPlane(3);
      break;
    default:
      panel.Get_KeyDrone(3);
      break;
  }
}

void CountRoulette() {
  GM->NUM_MissionRoulette = 1;
  kMissionRoulettePref.Set(1);
  GM->DM->MissionCheck();
}

Object* LobbyIconBar() {
  return GM->OBJ_IconBtn[IconBtn_Back]->Parent();
}

std::string MinutesAndSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0) % 3600;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Cooldowns count on the trusted clock, which the player cannot move.
DateTime Now() {
  return GM->dailyReward->TrustedNow();
}

}  // namespace

void FreeRewardTile::Bind(Binder& bind) {
  BIND(freeButton, adButton, remaining, badge);
}

int RandomBox::ShuffleSlotFor(int draw) {
  static constexpr std::array<int, kShuffleSlots> kLastDraw{20, 40, 60, 80, 90, 99};
  for (int slot = 0; slot < kShuffleSlots; ++slot) {
    if (draw <= kLastDraw[slot]) {
      return slot;
    }
  }
  return kShuffleSlots - 1;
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
  Lock_AdButton();
}

void RandomBox::Start_RandomBox() {
  Start_FreeReward();
  NUM_RemainingTime = std::min(kRemainingTimePref.Get(maxWatchAd), maxWatchAd);
  ShowRemaining();
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return;
  }
  SpinsReady();
  if (kRandomBoxCooltimePref.Exists()) {
    const std::int64_t elapsed = Now() - DailyReward::Load_Time(kRandomBoxCooltimePref.Name());
    if (elapsed > 0 && elapsed <= TargetTime) {
      RestartRoutine(&RandomBox::DailyTimer);
    }
  }
}

void RandomBox::ShowRemaining() {
  TXT_RemainingTime->SetText(
      fmt::format("{} {}", GM->LocalMng->STR_randomBox[0], NUM_RemainingTime));
}

void RandomBox::SetSpinControls(bool usable) {
  BTN_adWatch->SetInteractable(usable);
  shuffleButton_->SetInteractable(usable);
}

void RandomBox::SpinsUsedUp() {
  TXT_delayTime->SetText(GM->LocalMng->STR_dailyMission[3]);
  shuffleCaption_->SetText(GM->LocalMng->STR_dailyMission[3]);
  TXT_delayTimeLobby->SetText("");
  SetSpinControls(false);
  GM->OBJ_Alarm[Alarm_RandomBox]->Hide();
}

void RandomBox::SpinsReady() {
  TXT_delayTime->SetText(GM->LocalMng->STR_Roulette);
  shuffleCaption_->SetText(GM->LocalMng->STR_Roulette);
  TXT_delayTimeLobby->SetText("");
  SetSpinControls(true);
  GM->OBJ_Alarm[Alarm_RandomBox]->Show();
}

Routine RandomBox::DailyTimer() {
  TargetTime = kCooldownSeconds;
  const DateTime start = DailyReward::Load_Time(kRandomBoxCooltimePref.Name());
  SetSpinControls(false);
  GM->OBJ_Alarm[Alarm_RandomBox]->Hide();
  co_await WaitForSeconds(0.5f);
  while (true) {
    const std::int64_t remaining = TargetTime - (Now() - start);
    if (remaining <= 0) {
      break;
    }
    TXT_delayTime->SetText(MinutesAndSeconds(remaining));
    shuffleCaption_->SetText(MinutesAndSeconds(remaining));
    TXT_delayTimeLobby->SetText(MinutesAndSeconds(remaining));
    co_await WaitForSeconds(1);
  }
  SpinsReady();
}

void RandomBox::Start_RandomBoxTimer() {
  if (!GM->dailyReward->OK_ServerTime) {
    return;
  }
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
  TXT_delayTime->SetText(GM->LocalMng->STR_Roulette);
  shuffleCaption_->SetText(GM->LocalMng->STR_Roulette);
  TXT_delayTimeLobby->SetText("");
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
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->lobby->Go_Lobby();
}

void RandomBox::ShowWheelPage() {
  wheelPage_->Show();
  shufflePage_->Hide();
  wheelTabOn_->Show();
  shuffleTabOn_->Hide();
}

void RandomBox::ShowShufflePage() {
  shufflePage_->Show();
  wheelPage_->Hide();
  shuffleTabOn_->Show();
  wheelTabOn_->Hide();
}

void RandomBox::Start_Roulette() {
  GM->OK_backLock = true;
  SetSpinControls(false);
  LobbyIconBar()->Hide();
}

void RandomBox::TakeSpin() {
  --NUM_RemainingTime;
  ShowRemaining();
  kRemainingTimePref.Set(NUM_RemainingTime);
}

void RandomBox::Get_RouletteReward(int spinRewrad) {
  GM->OK_backLock = false;
  LobbyIconBar()->Show();
  PayWheelPiece(spinRewrad);
  TakeSpin();
  CountRoulette();
  if (kRandomBoxMissionPref.Get() < kMissionSpins) {
    kRandomBoxMissionPref.Add(1);
    RandomBoxMission();
  }
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return;
  }
  DailyReward::Save_Time(kRandomBoxCooltimePref.Name(), Now());
  RestartRoutine(&RandomBox::DailyTimer);
}

void RandomBox::Get_RouletteRewardFree() {
  if (kRandomBoxFreePref.Get() == 0 && !roulette->isSpinning) {
    Start_Roulette();
    roulette->isSpinning = true;
    roulette->TurnBy(kFreeSpinDegrees, kFreeSpinSeconds);
    CallAfter(kFreeSpinSeconds + 0.05f, &RandomBox::End_FreeRoulette);
  }
  kRandomBoxFreePref.Set(1);
  OBJ_FreeReward->Hide();
}

void RandomBox::End_FreeRoulette() {
  roulette->isSpinning = false;
  kRandomBoxFreePref.Set(1);
  GM->rewardPanel->Get_CoinPopup(kFreeSpinCoins);
  GM->OK_backLock = false;
  SetSpinControls(NUM_RemainingTime > 0 && !IsScheduled(&RandomBox::DailyTimer));
  LobbyIconBar()->Show();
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

void RandomBox::StartRandomBox() {
  if (NUM_RemainingTime <= 0 || !shuffleButton_->IsInteractable()) {
    return;
  }
  StartRoutine(&RandomBox::RandomSelect);
}

void RandomBox::Check_RandomReward() {
  NUM_RandomResult = ShuffleSlotFor(Random::Int(1, 100));
}

Routine RandomBox::RandomSelect() {
  GM->OK_backLock = true;
  SetSpinControls(false);
  LobbyIconBar()->Hide();
  float delay = 0.1f;
  NUM_ResultReward = 0;
  NUM_previous = 0;
  OBJ_rewardSelect->Show();
  for (int step = 0; step < kShuffleSteps; ++step) {
    int slot = Random::Int(0, kShuffleSlots);
    while (slot == NUM_previous) {
      co_await NextFrame();
      slot = Random::Int(0, kShuffleSlots);
    }
    if (step == kShuffleSteps - 1) {
      Check_RandomReward();
      slot = NUM_RandomResult;
    }
    NUM_previous = slot;
    GM->AS_click->Play();
    Vibration::CreateOneShot(10, 100);
    OBJ_rewardSelect->localPosition = OBJ_randomReward[slot]->localPosition;
    if (step >= 10) {
      delay += 0.05f;
    }
    if (step == kShuffleSteps - 1) {
      NUM_ResultReward = slot;
      co_await WaitForSeconds(0.5f);
    } else {
      co_await WaitForSeconds(delay);
      co_await NextFrame();
    }
  }
  OBJ_resultEff->SetParent(OBJ_randomReward[NUM_ResultReward], Vec3(0));
  OBJ_resultEff->Show();
  GM->AS_Unlock->Play();
  BTN_reardGet->Show();
  Vibration::CreateOneShot(10, 200);
  TakeSpin();
  co_await WaitForSeconds(2);
  OBJ_resultEff->Hide();
}

void RandomBox::GetReward() {
  GM->OK_backLock = false;
  LobbyIconBar()->Show();
  BTN_reardGet->Hide();
  OBJ_rewardSelect->Hide();
  OBJ_resultEff->Hide();
  PayShuffleSlot(NUM_ResultReward);
  RandomBoxMission();
  if (NUM_RemainingTime <= 0) {
    SpinsUsedUp();
    return;
  }
  DailyReward::Save_Time(kRandomBoxCooltimePref.Name(), Now());
  RestartRoutine(&RandomBox::DailyTimer);
}

void RandomBox::WriteCount(int kind, int count) {
  free_[kind]->remaining->SetText(
      fmt::format("{}/{}", std::max(count - 1, 0), maxWatchAd_Shop - 1));
}

void RandomBox::Start_FreeReward() {
  for (int kind = 0; kind < kFreeKindCount; ++kind) {
    FreeRewardTile& tile = *free_[kind];
    const int count = kFreeCounts[kind]->Count();
    WriteCount(kind, count);
    tile.freeButton->SetActive(count == 0);
    if (count == 0) {
      tile.badge->Show();
      OBJ_MainShopAlarm->Show();
    } else if (count >= maxWatchAd_Shop) {
      tile.adButton->SetInteractable(false);
      tile.badge->Hide();
    } else if (count == 1) {
      tile.adButton->SetInteractable(true);
      tile.badge->Show();
      OBJ_MainShopAlarm->Show();
    } else {
      StartFreeCooldown(kind);
    }
  }
  Check_Alarm();
}

void RandomBox::GrantFree(int kind) {
  switch (kind) {
    case Free_Gem:
      GM->rewardPanel->Get_GemPopup(10);
      break;
    case Free_Coin:
      GM->rewardPanel->Get_CoinPopup(4000);
      break;
    case Free_SupplyPlane:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    default:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
  }
}

void RandomBox::FreeClaim(int kind) {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  FreeRewardTile& tile = *free_[kind];
  tile.freeButton->Hide();
  if (kFreeCounts[kind]->Get() > 0) {
    return;
  }
  tile.adButton->SetInteractable(true);
  kFreeCounts[kind]->Set(1);
  WriteCount(kind, 1);
  GrantFree(kind);
  tile.badge->Show();
  Check_Alarm();
}

void RandomBox::AdClaim(int kind) {
  GrantFree(kind);
  const int claimed = kFreeCounts[kind]->Count() + 1;
  kFreeCounts[kind]->Set(claimed);
  DailyReward::Save_Time(kFreeCooltimes[kind], Now());
  WriteCount(kind, claimed);
  if (claimed < 2) {
    return;
  }
  free_[kind]->adButton->SetInteractable(false);
  if (claimed < maxWatchAd_Shop) {
    StartFreeCooldown(kind);
  } else {
    free_[kind]->badge->Hide();
    Check_Alarm();
  }
}

void RandomBox::StartFreeCooldown(int kind) {
  if (!cooling_[kind]) {
    StartRoutine(&RandomBox::FreeCooldown, kind);
  }
}

void RandomBox::StopFreeCooldowns() {
  StopRoutine(&RandomBox::FreeCooldown);
  cooling_.fill(false);
}

Routine RandomBox::FreeCooldown(int kind) {
  cooling_[kind] = true;
  FreeRewardTile& tile = *free_[kind];
  const int count = kFreeCounts[kind]->Count();
  tile.adButton->SetInteractable(false);
  tile.badge->Hide();
  Check_Alarm();
  DateTime start = DailyReward::Load_Time(kFreeCooltimes[kind]);
  if (!DailyReward::IsKnown(start)) {
    start = Now();
  }
  while (Now() - start < TargetTime_Shop) {
    tile.remaining->SetText(MinutesAndSeconds(TargetTime_Shop - (Now() - start)));
    co_await WaitForSeconds(1);
  }
  if (count < maxWatchAd_Shop) {
    tile.adButton->SetInteractable(true);
    tile.badge->Show();
    OBJ_MainShopAlarm->Show();
    Check_Alarm();
  }
  WriteCount(kind, count);
  cooling_[kind] = false;
}

void RandomBox::Check_Alarm() {
  for (Object* badge : {OBJ_MainShopAlarm.Get(), OBJ_ShopAlarm.Get(), OBJ_ShopAlarm_medal.Get(),
                        OBJ_SupplyAlarm.Get(), OBJ_SupplyAlarm_medal.Get()}) {
    if (badge != nullptr) {
      badge->Hide();
    }
  }
  const auto light = [](std::initializer_list<Object*> badges) {
    for (Object* badge : badges) {
      if (badge != nullptr) {
        badge->Show();
      }
    }
  };
  const auto waiting = [this](int kind) { return free_[kind]->badge->IsActiveSelf(); };
  if (waiting(Free_Gem) || waiting(Free_Coin)) {
    light({OBJ_ShopAlarm, OBJ_ShopAlarm_medal, OBJ_MainShopAlarm});
  }
  if (waiting(Free_SupplyPlane) || waiting(Free_SupplyDrone) || kKeyPlanePref.Get() > 9 ||
      kKeyDronePref.Get() > 9) {
    light({OBJ_SupplyAlarm, OBJ_SupplyAlarm_medal, OBJ_MainShopAlarm});
  }
}
