/*
 * Works out the endless modes' numbers from plain arguments: the start buttons and price, when and
 * where rockets fall, how long each bomb minute lasts, and what the weekly goals and medal track
 * pay. The functions keep no state, so callers pass in run counts, totals and paid goals and store
 * the results themselves.
 */
#include "modes/endless_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/run_rules.h"
#include "modes/mode_rules.h"

EndlessButtons EndlessButtonsFor(int runsToday, int freeRunsShown) {
  // Both counts stop at their limits. With 2 free runs shown and 3 flown, the paid button is up
  // and the labels read 2/2 and 3/5.
  const int runs = std::max(runsToday, 0);
  EndlessButtons buttons{};
  buttons.freeUsable = runs < kEndlessFreeRuns;
  buttons.gemShown = !buttons.freeUsable;
  buttons.gemUsable = buttons.gemShown && runs < kEndlessRunsPerDay;
  buttons.price = buttons.freeUsable ? 0 : EndlessRunPrice(runs);
  buttons.freeCount =
      fmt::format("{}/{}", std::min(runs, std::max(freeRunsShown, 0)), freeRunsShown);
  buttons.gemCount = fmt::format("{}/{}", std::min(runs, kEndlessRunsPerDay), freeRunsShown + 3);
  return buttons;
}

std::array<int, 5> EndlessGoals(int infinityMode) {
  if (infinityMode == 2) {
    return {180, 360, 540, 720, 900};
  }
  return {200, 400, 600, 800, 1000};
}

double RocketStrikeTime(int strike) {
  constexpr int kSteadyFrom = 141;
  const double i = std::max(strike, 0);
  if (strike < kSteadyFrom) {
    return 2.4 * i - 0.006 * i * (i - 1);
  }
  // The gap after strike i is 2.4 - 0.012 * i, so strike 141 falls 0.72 s after strike 140, at
  // 219.96 s. The recursion goes one level deep, since 140 takes the branch above.
  return RocketStrikeTime(kSteadyFrom - 1) + 2.4 - 0.012 * (kSteadyFrom - 1) +
         0.7 * (i - kSteadyFrom);
}

// Strikes are pushed in order of delay. Strike 173 brings a rocket at -2, one at 3.5 after 0.25 s,
// the laser after 0.3 s and a mirrored rocket at 2 after 0.5 s.
std::vector<RocketStrike> RocketStrikesAt(int strike) {
  constexpr std::array<float, 7> kLanes{-3, 2, -1, 3, 0, -2, 1};
  constexpr std::array<float, 5> kThirdLanes{4, -4, 0, 3.5f, -3.5f};
  const int i = std::max(strike, 0);
  const float x = kLanes[i % kLanes.size()];
  std::vector<RocketStrike> strikes;
  // Tracking rockets after a minute, second strikes after a minute and a half, laser rockets
  // after two and third strikes after four.
  const bool tracking = i >= 25 && i % 4 == 0;
  strikes.push_back({tracking ? RocketStrike::Tracking : RocketStrike::Rocket, x, 14, 0});
  if (i >= 160 && i % 3 == 2) {
    strikes.push_back({RocketStrike::Rocket, kThirdLanes[i % kThirdLanes.size()], 14, 0.25f});
  }
  if (i >= 60 && i % 8 == 5) {
    strikes.push_back({RocketStrike::Laser, 0, 2, 0.3f});
  }
  if (i >= 40 && i % 2 == 1) {
    strikes.push_back({RocketStrike::Rocket, -x, 14, 0.5f});
  }
  return strikes;
}

int BombMinuteTier(int minute) {
  return minute < 4 ? 0 : minute < 10 ? 1 : 2;
}

double BombMinuteLength(int minute) {
  constexpr double kFull = 60;
  constexpr double kShortest = 36;
  // Minute 10 lasts 58 s, and minute 21 is the first at the 36 s floor.
  return minute < 10 ? kFull : std::max(kShortest, kFull - 2.0 * (minute - 9));
}

double BombMinuteStart(int minute) {
  double start = 0;
  for (int past = 0; past < minute; ++past) {
    start += BombMinuteLength(past);
  }
  return start;
}

std::string MinutesSeconds(int seconds) {
  const int inHour = std::max(seconds, 0) % 3600;
  return fmt::format("{:02}:{:02}", inHour / 60, inHour % 60);
}

WeeklyPay WeeklyGoalPay(int total, int paidGoals, const std::array<int, 5>& goals) {
  WeeklyPay pay{0, 0};
  const int paid = std::clamp(paidGoals, 0, 5);
  for (int goal = 0; goal < 5; ++goal) {
    // Goals rise, so reached counts from the first. A total of 650 against goals of 200 to 1000
    // with one paid gives reached 3 and 24 + 26 = 50 medals.
    if (total >= goals[goal]) {
      ++pay.reached;
      if (goal >= paid) {
        pay.medals += kEndlessGoalMedals[goal];
      }
    }
  }
  return pay;
}

int MainTrackThreshold(int step) {
  return 30 * (std::clamp(step, 0, 4) + 1);
}

MainReward MainTrackReward(int step) {
  static constexpr std::array<MainReward, 4> kSteps{{{Prize::Coins, 5000, 60},
                                                     {Prize::Energy, 40, 120},
                                                     {Prize::Medals, 100, 180},
                                                     {Prize::Gems, 20, 240}}};
  return kSteps[std::clamp(step, 0, 3)];
}

MainReward PrizeBoxReward(int draw) {
  // The bounds are cumulative: of 100 draws, 25 give coins, 25 gems, 10 stones and 20 each kind of
  // key.
  if (draw < 25) {
    return {Prize::Coins, 10000, 0};
  }
  if (draw < 50) {
    return {Prize::Gems, 30, 0};
  }
  if (draw < 60) {
    return {Prize::Stones, 1, 0};
  }
  if (draw < 80) {
    return {Prize::PlaneKeys, 10, 0};
  }
  return {Prize::DroneKeys, 10, 0};
}

std::string NextMondayAfter(DateTime today) {
  return today.Date().AddDays(7 - WeekdayIndex(today.DayOfWeek())).Format(DateTime::kDate);
}

bool WeekIsOver(const std::string& storedDate, DateTime now) {
  const auto monday = DateTime::Parse(storedDate, DateTime::kDate);
  // A stored date that cannot be read counts as over, so the caller starts a new week.
  return !monday || *monday - now <= 0;
}
