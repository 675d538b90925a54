#pragma once

#include <array>
#include <vector>

#include "core/game_state.h"
#include "platform/platform.h"

class LevelSelect;

// The map of the campaign with the side modes' icons around it, and the player's progress on it.
class StageMap : public Component {
 public:
  void Go_Map();
  void Close_Map();

  // For the menus that cover the map and return to it.
  void On_MapMenu();
  void Off_MapMenu();

  // Counts NUM_stars and NUM_lastClearLevel from the records, and shows them.
  void StarCheck();
  void Mission_AllClearCheck();
  void ScrollToProgress();

  // A difficulty of the stage has been cleared for the first time, and its record stored.
  void NoteFirstClear(LevelSelect& stage);

  // Lead to a stage that still pays the currency, or the pieces, that were short.
  void Go_RewardLevel();
  void Go_PieceRewardLevel();

  void Bind(Binder& bind) override;

  std::array<Ref<LevelSelect>, kStageCount> OBJ_LevelSelectBtn;
  std::array<Ref<LevelSelect>, kPlaneStageCount> OBJ_LevelSelectBtn_Plane;
  Ref<ScrollView> Scroll_mapSelect;

 private:
  // An icon that slides in at the map's edge, and is grey until its mode opens.
  struct EdgeIcon {
    Ref<Object> slider;
    Ref<Image> picture;
    Ref<Object> lock;
    float fromX = 0;
    float toX = 0;
    float delay = 0;
    int opensAt = 0;
  };

  void ShowProgress();
  void FollowUpClear();
  void SlideIconsIn();
  void LeaveForMap();
  Routine Effect_UnlockNewPlaneStage();

  Ref<Object> OBJ_MapMenu;
  Ref<Object> OBJ_selectLevelImg;
  Ref<Label> TXT_stars;
  std::vector<Ref<Object>> hiddenByMap_;
  std::vector<EdgeIcon> icons_;
};
