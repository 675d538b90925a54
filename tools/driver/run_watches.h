#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/campaign.h"
#include "driver/simulation.h"
#include "platform/platform.h"

// What a campaign run keeps an eye on as it flies, frame by frame: whether anything is in view,
// the wave members that pop up inside the view, the enemies that get away, and the boss.

// Whether any enemy, saw or mine is in view.
bool EnemyInView();

// Whether the stage in play holds back a boss until its waves are over.
bool StageHasABoss();

// Counts the wave members that come into being already in view, rather than flying in.
class PopInWatch {
 public:
  void Look();

  int popped = 0;

 private:
  std::set<const Object*> seen_;
};

// Names the counted enemies that leave the play area alive: those a player could not shoot down.
class EscapeWatch {
 public:
  struct Escape {
    std::string enemy;  // the template's name without its folder
    double at;          // seconds of play
    Vec2 position;      // where it was last seen
  };

  void Look(double playSeconds);

  std::vector<Escape> escapes;

 private:
  struct Seen {
    std::string enemy;
    Vec2 position;
    float hp;
  };
  std::map<const Object*, Seen> seen_;
  int leftBefore_ = 0;
};

// Follows the boss through a run: when it came, when it was beaten, and a picture of each phase.
class BossWatch {
 public:
  BossWatch(Simulation& simulation, std::filesystem::path shots, std::string name)
      : simulation_(simulation), shots_(std::move(shots)), name_(std::move(name)) {}

  // `start` is the real time at which play began.
  void Look(double start);
  void Report(CampaignResult& result) const;

 private:
  static constexpr int kFramesPerLook = 6;
  static constexpr double kEntryShotAfter = 8;
  static constexpr double kPhaseShotAfter = 2.5;

  void Picture(std::string_view phase);

  Simulation& simulation_;
  std::filesystem::path shots_;
  std::string name_;
  std::optional<double> arrived_;
  double arrivedInPlay_ = 0;
  std::optional<double> beaten_;
  int hpPercent_ = 100;
  int fighterHpPercent_ = 0;
  bool entryShot_ = false;
  std::set<std::string_view> taken_;
  std::vector<std::pair<double, std::string_view>> dueShots_;
};
