/*
 * Pays a fixed track of rewards as the player's star total reaches rising goals. The number of
 * claimed steps is the one piece of progress: it picks the next goal, the row that carries the
 * claim button and the reward to pay, and it is stored after each claim. A claim pays through the
 * reward panel, the wallet or the new-drone popup, then advances the count. The track is redrawn
 * at once for rewards that are paid directly, while for those that count up OK_starReward stays
 * set and the redraw waits.
 */
#include "rewards/star_reward.h"

#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/wallet.h"
#include "hangar/hangar_menu.h"
#include "hangar/hangar_prefs.h"
#include "online/social_mnger.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(StarReward);

namespace {

const Color kReachedGreen{0, 190.0f / 255, 0, 1};

// The drones that the track introduces, by step: the drone's index and the grade it is shown as.
struct DroneStep {
  int step;
  int drone;
  int grade;
};
// Steps count from 0 and must match the Drone rows of kStepRewards, here rows 2, 6 and 12.
// PayDrone uses the entry it finds without checking that there is one, so a new Drone row needs an
// entry here too.
constexpr std::array<DroneStep, 3> kDroneSteps{{{2, 1, 0}, {6, 2, 1}, {12, 4, 2}}};

// For a drone step, the gems counted in, or for drone 5 the fighter keys.
constexpr std::array<StarStep, StarReward::kSteps> kStepRewards{{
    {StarStep::Energy, 50, 0},   {StarStep::CoinsAndEnergy, 5000, 40},
    {StarStep::Drone, 10, 0},    {StarStep::CoinsAndEnergy, 5000, 30},
    {StarStep::PlaneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 5000, 20},
    {StarStep::Drone, 15, 0},    {StarStep::CoinsAndEnergy, 5000, 20},
    {StarStep::DroneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 5000, 20},
    {StarStep::Gems, 20, 0},     {StarStep::CoinsAndEnergy, 5000, 20},
    {StarStep::Drone, 3, 0},     {StarStep::CoinsAndEnergy, 5500, 20},
    {StarStep::Gems, 25, 0},     {StarStep::CoinsAndEnergy, 5500, 20},
    {StarStep::DroneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 6000, 20},
    {StarStep::Gems, 30, 0},     {StarStep::CoinsAndEnergy, 6000, 20},
    {StarStep::PlaneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 6500, 20},
    {StarStep::Gems, 35, 0},     {StarStep::CoinsAndEnergy, 6500, 20},
    {StarStep::DroneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 7000, 20},
    {StarStep::Gems, 40, 0},     {StarStep::CoinsAndEnergy, 7000, 20},
    {StarStep::PlaneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 7500, 20},
    {StarStep::Gems, 45, 0},     {StarStep::CoinsAndEnergy, 7500, 20},
    {StarStep::DroneKeys, 3, 0}, {StarStep::CoinsAndEnergy, 8000, 20},
    {StarStep::Gems, 50, 0},     {StarStep::CoinsAndEnergy, 8000, 20},
}};

}  // namespace

// Steps count from 0. Step 3 needs 30 stars, step 4 needs 45, step 5 needs 60 and the last, step
// 35, needs 45 + 15 * 31 = 510.
int StarReward::Goal(int step) {
  static constexpr std::array<int, 4> kFirstGoals{5, 10, 20, 30};
  return step < 4 ? kFirstGoals[step] : 45 + 15 * (step - 4);
}

StarStep StarReward::Step(int step) {
  // at() throws for a step outside the track, so callers check the claimed count against kSteps
  // first.
  return kStepRewards.at(step);
}

void StarReward::Bind(Binder& bind) {
  BIND(OBJ_StarRewardMenu, scrollRect, OBJ_starRewardBtn, OBJ_starReward, IMG_starReward,
       TXT_colletStar, TXT_goaltStar, OBJ_starRewardAlarm, OBJ_GetDronePopup, dronePicture_,
       droneCaption_);
  OPERATIONS(&StarReward::GetStarReward, &StarReward::Go_StarRewardMenu,
             &StarReward::Close_StarRewardMenu, &StarReward::Go_UpgradeFromPlanePopup,
             &StarReward::Close_GetDronePopup);
}

void StarReward::OnStart() {
  // The clamp keeps a stored count from indexing past the rows. A count of kSteps is valid and
  // means that the whole track is claimed.
  NUM_doneStarReward = std::clamp(kStarRewardPref.Get(), 0, kSteps);
  // CheckStarReward shows the claim button but never hides it, so it has to start hidden here, and
  // GetStarReward hides it before each payment.
  OBJ_starRewardBtn->Hide();
  CheckStarReward();
}

void StarReward::CheckStarReward() {
  TXT_colletStar->SetNumber(GM->NUM_stars);
  if (NUM_doneStarReward < kSteps) {
    const int goal = Goal(NUM_doneStarReward);
    TXT_goaltStar->SetNumber(goal);
    if (GM->NUM_stars >= goal) {
      OBJ_starRewardBtn->SetParent(OBJ_starReward[NUM_doneStarReward], Vec3(0));
      // Set after SetParent, because the offset is relative to the row that now holds the button.
      OBJ_starRewardBtn->localPosition = Vec3(370, 0, 0);
      OBJ_starRewardBtn->Show();
      OBJ_starRewardAlarm->Show();
      IMG_starReward[NUM_doneStarReward]->color = kReachedGreen;
    }
  }
  Check_StarRewardDone();
}

void StarReward::Check_StarRewardDone() {
  for (int step = 0; step < kSteps; ++step) {
    // With two steps claimed, rows 0 and 1 are hidden and row 2 comes first.
    OBJ_starReward[step]->SetActive(step >= NUM_doneStarReward);
  }
}

void StarReward::GetStarReward() {
  // Tested again at the claim itself, so a call that comes after the count has moved on pays
  // nothing until the next goal is reached.
  if (NUM_doneStarReward >= kSteps || GM->NUM_stars < Goal(NUM_doneStarReward)) {
    return;
  }
  GM->OK_starReward = true;
  OBJ_starRewardBtn->Hide();
  OBJ_starRewardAlarm->Hide();
  const StarStep step = Step(NUM_doneStarReward);
  // Stays true for gems and for coins with energy, whose count-up redraws the track when it ends.
  // The other kinds set it to false and are redrawn below.
  bool countsUp = true;
  switch (step.kind) {
    case StarStep::Energy:
      GM->rewardPanel->Get_EnergyPopup(step.amount);
      countsUp = false;
      break;
    case StarStep::CoinsAndEnergy:
      Get_CoinEnergy(step.amount, step.energy);
      break;
    case StarStep::Drone:
      countsUp = PayDrone(NUM_doneStarReward);
      break;
    case StarStep::PlaneKeys:
      GM->rewardPanel->Get_KeyPlane(step.amount);
      countsUp = false;
      break;
    case StarStep::DroneKeys:
      GM->rewardPanel->Get_KeyDrone(step.amount);
      countsUp = false;
      break;
    case StarStep::Gems:
      GM->rewardPanel->Get_GemPopup(step.amount);
      break;
  }
  // The count moves only after the reward has been looked up and paid, as Step and PayDrone both
  // need the old value. It has to move before CheckStarReward, which would otherwise offer the
  // same step again.
  ++NUM_doneStarReward;
  kStarRewardPref.Set(NUM_doneStarReward);
  if (!countsUp) {
    GM->OK_starReward = false;
    CheckStarReward();
  }
}

bool StarReward::PayDrone(int step) {
  const DroneStep& drone =
      *std::find_if(kDroneSteps.begin(), kDroneSteps.end(),
                    [step](const DroneStep& kind) { return kind.step == step; });
  const int amount = Step(step).amount;
  const bool keys = drone.drone == 4;
  // The table's drones count from 0 and the unlock flags from 1, so drone 4 reads flag 5. An owned
  // drone is replaced by a plain reward: the same number of fighter keys for drone 4, or 10 gems
  // for the others, whatever the step's own amount.
  if (kDroneUnlockPref[drone.drone + 1].Get() != 0) {
    if (keys) {
      GM->rewardPanel->Get_KeyPlane(amount);
      return false;
    }
    GM->rewardPanel->Get_GemPopup(10);
    return true;
  }
  GM->AS_Unlock->Play();
  GM->OK_getPlanePopup = true;
  GM->NUM_tempUiDrone = drone.drone;
  // Picture names count from 1 as well, so drone 1 loads drones/drone_2.
  dronePicture_->sprite = Sprite(fmt::format("drones/drone_{}", drone.drone + 1));
  const LocalizingMnger& texts = *GM->LocalMng;
  droneCaption_->SetText(texts.STR_playerGrade[drone.grade] + texts.STR_droneName[drone.drone]);
  DropIn(OBJ_GetDronePopup);
  PunchScale(OBJ_GetDronePopup, {-0.2f, -0.2f, 0}, 0.5f, 10, 1);
  GM->social->SetAchievement_drone();
  if (keys) {
    // Keys are added without a count-up, so the caller has to redraw the track.
    GM->wallet->AddPlaneKeys(amount);
    return false;
  }
  GM->wallet->GemEarnedCounting(amount);
  return true;
}

void StarReward::Get_CoinEnergy(int addCoins, int addEnergy) {
  GM->energy->Start_EnergyCounting(addEnergy);
  GM->wallet->CoinEarnedCounting(addCoins);
  GM->rewardPanel->ShowSlot(RewardSlot_Coin, addCoins);
  GM->rewardPanel->ShowSlot(RewardSlot_Energy, addEnergy);
}

void StarReward::Go_StarRewardMenu() {
  GM->AS_click->Play();
  GM->GS = GameState::StarRewardMenu;
  CheckStarReward();
  DropIn(OBJ_StarRewardMenu);
  // Taken steps leave the list, so the next one to take heads it.
  scrollRect->SetPosition(1);
}

void StarReward::Close_StarRewardMenu() {
  // Closes the drone popup along with the menu, so that OK_getPlanePopup doesn't stay set on the
  // map.
  Close_GetDronePopup();
  OBJ_StarRewardMenu->Hide();
  GM->GS = GameState::MapMenu;
}

// The hangar opens on the drone tab with the new drone chosen, which its card's own rule unlocks.
void StarReward::Go_UpgradeFromPlanePopup() {
  GM->hangarMenu->Go_UpgradeFromPlanePopup();
}

void StarReward::Close_GetDronePopup() {
  GM->OK_getPlanePopup = false;
  OBJ_GetDronePopup->Hide();
}
