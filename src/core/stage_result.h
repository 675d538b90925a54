#pragma once

#include <array>
#include <vector>

#include "core/stage_panel.h"
#include "core/stage_rules.h"
#include "platform/platform.h"

// The result of a campaign stage. Records and rewards are settled and stored in its first frame;
// what follows only presents them.
class StageResult : public Component {
 public:
  void Go_Result(bool OK_Victory);

  void Bind(Binder& bind) override;

  bool OK_firstClear = false;

 private:
  struct Victory {
    MissionRecord before;
    MissionRecord after;
    std::array<int, 3> percents{};
    bool offersCoinAd = false;
  };

  void ShowPanel(bool victory);
  Victory SettleVictory();
  void PayFirstClear(int& coins, int& gems);
  Routine ShowVictory(Victory victory);
  Routine ShowMissions(Victory victory);
  Routine ShowRewards();
  Routine ShowDefeat();
  void ShowRewardIcon(RewardIcon icon, float x);
  void Finish();
  void FollowUpVictory() const;

  Ref<Object> victoryHeader_;
  Ref<Object> defeatHeader_;
  Ref<Object> resultDone_;
  std::array<Ref<Object>, 3> resultStar_;
  StagePanel::PerMission Eff_missionClear;
  std::array<Ref<Object>, kRewardIconCount> rewardBursts_;
};
