#pragma once

#include <array>

#include "platform/platform.h"

// What one step of the star track pays.
struct StarStep {
  enum Kind { Energy, CoinsAndEnergy, Drone, PlaneKeys, DroneKeys, Gems } kind = Energy;
  int amount = 0;
  int energy = 0;
};

// A track of 36 steps that pays each time the stars earned over all stages reach the next goal,
// claimed strictly in order. Three early steps introduce drones 2, 3 and 5.
class StarReward : public Component {
 public:
  static constexpr int kSteps = 36;

  static int Goal(int step);
  static StarStep Step(int step);

  void CheckStarReward();
  void Check_StarRewardDone();
  void GetStarReward();
  void Get_CoinEnergy(int addCoins, int addEnergy);

  void Go_StarRewardMenu();
  void Close_StarRewardMenu();
  void Go_UpgradeFromPlanePopup();
  void Close_GetDronePopup();

  void Bind(Binder& bind) override;
  void OnStart() override;

  int NUM_doneStarReward = 0;
  Ref<ScrollView> scrollRect;
  std::array<Ref<Object>, kSteps> OBJ_starReward;
  Ref<Object> OBJ_starRewardAlarm;

 private:
  // Returns whether a count-up will redraw the track when it ends.
  bool PayDrone(int step);

  Ref<Object> OBJ_StarRewardMenu;
  Ref<Object> OBJ_starRewardBtn;
  std::array<Ref<Image>, kSteps> IMG_starReward;
  Ref<Label> TXT_colletStar;
  Ref<Label> TXT_goaltStar;
  Ref<Object> OBJ_GetDronePopup;
  Ref<Image> dronePicture_;
  Ref<Label> droneCaption_;
};
