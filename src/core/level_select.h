#pragma once

#include <array>
#include <string>

#include "core/stage_rules.h"
#include "platform/platform.h"

// A stage's or a plane stage's button on the map, and what the campaign knows of that stage.
class LevelSelect : public Component {
 public:
  // A plane stage has the number of the stage it stands beside, and its own place from 1.
  int NUM_level = 0;
  int NUM_planeStage = 0;

  // Whose pieces it pays, from 1. A plane stage is flown with that fighter.
  int NUM_rewardAirplane = 1;
  int NUM_rewardDrone = 1;
  int NUM_rewardGem = 0;

  int savedStar = 0;

  Pref<int> Record() const;
  Pref<std::string> Missions() const;

  // Reads the record, and shows the stars and whether the stage can be reached.
  void LevelStarCheck();
  void ShowReach();
  void ShowMissionRing();

  void SelectLevel();
  void AnnounceAsNew();

  void Bind(Binder& bind) override;

 private:
  Ref<Image> node_;
  Ref<Image> ring_;
  Ref<Object> OBJ_clearImg;
  Ref<Object> gate_;
  Ref<Label> gateStars_;
  std::array<Ref<Object>, 3> star_;
  Sprite openSprite_;
  Sprite clearedSprite_;
  Template Eff_UnlockNewStage;
  Ref<Object> OBJ_newPlaneStageEff;
};
