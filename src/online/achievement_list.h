#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

enum class AchievementKind { Tutorial, Fighter, Drone, Kills, Boss };

// One achievement: what earns it, its picture, and its setting, which holds the games service's
// identifier.
struct Achievement {
  AchievementKind kind;
  // The craft from 1, the enemies to shoot down, or the boss from 1; nothing for the tutorial.
  int number = 0;

  std::string Role() const;
  std::string Badge() const;
};

// All of them, in the order of the list: the tutorial, fighters, drones, kills and bosses.
const std::vector<Achievement>& AllAchievements();

// A line of the achievement list.
class AchievementRow : public Component {
 public:
  void Show(const Achievement& achievement, bool unlocked);

  void Bind(Binder& bind) override;

 private:
  Ref<Image> badge_;
  Ref<Label> name_;
  Ref<Label> about_;
  Ref<Object> done_;
};

// The list of achievements, with those the games service has unlocked marked.
class AchievementList : public Component {
 public:
  void ShowAchievementUI();
  void Close_AchievementUI();

  void Bind(Binder& bind) override;

 private:
  void ShowUnlocked(const std::vector<std::string>& identifiers);
  void ShowFailure();
  // A list that does not come in time counts as one that failed.
  Routine GiveUpLoading(int load);

  Ref<Object> OBJ_AchievementMenu;
  Ref<Object> list_;
  Ref<Object> signInPrompt_;
  Ref<Label> count_;
  Ref<Object> countPill_;
  std::vector<Ref<AchievementRow>> achievementRow_;
  // The load awaited; answers to an earlier one are dropped.
  int load_ = 0;
};
