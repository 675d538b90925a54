#pragma once

#include "platform/platform.h"

enum class ContinueChoice { Gem, Ad, Gem2 };

// Sign-in, achievements and analytics.
class SocialMnger : public Component {
 public:
  void Event_LevelStart();
  void Event_StageComplete();
  void Event_StageFail();
  void Event_Continue(ContinueChoice choice);
  void SetAchievement_enemyKill();

  void Event_Attend(int attendDays);
  void SetAchievement_plane();
  void SetAchievement_drone();
  void Event_AdRewardBox(int claim);
  void Event_QuestComplete(int quest);

  void Bind(Binder& bind) override;
};
