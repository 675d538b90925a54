#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services/date_time.h"
#include "rewards/prizes.h"

// The endless modes' runs, strikes, minutes, goals, reward track and week. Nothing here needs a
// scene.

inline constexpr int kEndlessFirstLevel = 21;
inline constexpr int kEndlessFreeRuns = 2;
inline constexpr int kEndlessRunsPerDay = 5;
inline constexpr int kEndlessEnergy = 4;

struct EndlessButtons {
  bool freeUsable;
  bool gemShown;
  bool gemUsable;
  int price;
  std::string freeCount;
  std::string gemCount;
};
EndlessButtons EndlessButtonsFor(int runsToday, int freeRunsShown);

// The week's five goals of bomb defence (kills) or rocket dodge (seconds); the last is the bar.
std::array<int, 5> EndlessGoals(int infinityMode);
inline constexpr std::array<int, 5> kEndlessGoalMedals{22, 24, 26, 28, 30};

// Rocket dodge's strikes, numbered from 0: when each falls and what falls with it. They come ever
// closer, one every 2.4 s at first and one every 0.7 s from the 141st on, and never stop.
double RocketStrikeTime(int strike);
struct RocketStrike {
  enum Kind { Rocket, Tracking, Laser } kind;
  float x;
  float y;
  float delay;
};
std::vector<RocketStrike> RocketStrikesAt(int strike);

// Bomb defence's sky comes a minute at a time, numbered from 0, each minute the same ten waves
// of one of three tiers: light craft for the first four minutes, heavier ones up to the tenth and
// the meanest from then on. From the tenth on each minute is also 2 s shorter than the last, down
// to 36 s, so that its waves come ever closer together. It never stops.
inline constexpr int kBombWavesPerMinute = 10;
int BombMinuteTier(int minute);
double BombMinuteLength(int minute);
// When a minute's first wave is due, in seconds from the run's start.
double BombMinuteStart(int minute);

// Seconds as minutes and seconds; hours are dropped, as the clock shows them.
std::string MinutesSeconds(int seconds);
// The step of the score's count-up: about twenty steps above 20, else one by one.
inline int EndlessCountStep(int score) {
  return score > 20 ? score / 20 : 1;
}

struct WeeklyPay {
  int medals;
  int reached;
};
// The medals of goals the week's total has newly reached, and how many it has reached.
WeeklyPay WeeklyGoalPay(int total, int paidGoals, const std::array<int, 5>& goals);

// The main track of infinity medals: four steps and the prize box.
inline constexpr int kMainTrackMax = 150;
int MainTrackThreshold(int step);
struct MainReward {
  Prize::Kind prize;
  int amount;
  int rankingPoints;
};
MainReward MainTrackReward(int step);
// The prize box's prize for a draw of 0 to 99.
MainReward PrizeBoxReward(int draw);
inline constexpr int kPrizeBoxRankingPoints = 300;

// The local date of the Monday after `today`, as the week's reset stores it.
std::string NextMondayAfter(DateTime today);
// Whether a daily reset at local time `now` closes the week that ends on the stored date.
bool WeekIsOver(const std::string& storedDate, DateTime now);
