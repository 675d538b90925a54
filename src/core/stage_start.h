#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/run_rules.h"
#include "platform/content/made_ahead.h"
#include "platform/platform.h"

class BgManager;

// The ways into a run, and the 6.5 s that take the player from a menu to the first wave. Every
// start does nothing while a run is on.
class StageStart : public Component {
 public:
  // From the stage panel: charges the energy.
  void GameStart();

  // From the buff popup: charges the energy and starts the mode whose menu is open.
  void GameStart_Buff();

  void GameStart_NotStageMode();
  void GameStart_Mode();
  void GameStart_WeeklyBoss();
  void GameStart_Infinity(int infinity);

  // Try-outs of the craft shown in the hangar, and of a hero pack's.
  void GameStart_TestPlay();
  void GameStart_TestPlayPack(int PackNum);

  // For a run that ends: stops what is left of its start, and puts its scenery away.
  void Abort();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  static constexpr int kBackgroundCount = 15;

  void Begin();
  void BeginTryOut();
  Routine GameStart2();
  void CloseMenus();
  void ShowTitle();
  void ShowBackground();
  int ChooseBackground() const;
  void ResetCounters();
  void PlaceStage();
  Routine MakeStageAhead();
  std::unique_ptr<Object> TakeStageMadeAhead(const Template& stage);
  void PlayStageMusic();
  void HandOver();

  RunLoadout loadout_;
  int BgmCount = 0;
  Ref<Animator> ani_GamestartBlackscreen;
  Ref<Object> OBJ_GameTextMenu;
  Ref<Label> TXT_gameText;
  std::array<Ref<BgManager>, kBackgroundCount> OBJ_Background;
  Ref<BgManager> OBJ_BackgroundRaid;
  Ref<BgManager> OBJ_CurrentBackground;

  // The stage's objects and craft, made in the frames before it is placed.
  std::optional<MadeAhead> stageAhead_;
  std::unique_ptr<Object> stageMade_;
};
