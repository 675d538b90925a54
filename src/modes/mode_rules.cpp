#include "modes/mode_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/run_rules.h"
#include "platform/engine/random.h"

namespace {

// From `low` to `high`, both included.
int Between(int low, int high) {
  return Random::Int(low, high + 1);
}

}  // namespace

DailyResult DayStateOf(int stored) {
  return stored == DailyResult_Failed || stored == DailyResult_Cleared
             ? static_cast<DailyResult>(stored)
             : DailyResult_Open;
}

CraftFlags UnpackCraftFlags(int packed) {
  CraftFlags flags{};
  int rest = std::max(packed, 0);
  for (int i = 7; i >= 0; --i) {
    flags[i] = rest % 10 == 1 ? 1 : 0;
    rest /= 10;
  }
  return flags;
}

int PackCraftFlags(const CraftFlags& flags) {
  int packed = 0;
  for (const int flag : flags) {
    packed = packed * 10 + (flag != 0 ? 1 : 0);
  }
  return packed;
}

double ShareOf(int part, int whole) {
  return whole > 0 ? static_cast<double>(part) * 100.0 / whole : 0.0;
}

bool ShareMet(int part, int whole, int target) {
  return whole > 0 && ShareOf(part, whole) >= target;
}

std::array<int, 3> DrawChallengeStages(int level) {
  int third = 0;
  int second = 0;
  int first = 0;
  if (level <= 20) {
    third = Between(17, 19);
    second = Between(11, 13);
    first = Between(4, 7);
  } else if (level <= 30) {
    third = Between(26, 29);
    second = Between(17, 21);
    first = Between(10, 14);
  } else if (level <= 40) {
    third = Between(level - 3, level);
    second = third - Between(6, 7);
    first = second - Between(6, 7);
  } else if (level <= 50) {
    third = Between(level - 5, level - 1);
    second = third - Between(7, 10);
    first = second - Between(7, 10);
  } else if (level <= 60) {
    third = Between(level - 5, level - 1);
    second = third - Between(13, 15);
    first = second - Between(8, 10);
  } else if (level <= 70) {
    third = Between(level - 5, level - 1);
    second = third - Between(13, 17);
    first = second - Between(13, 17);
  } else if (level <= 80) {
    third = Between(level - 5, level - 1);
    second = third - Between(16, 20);
    first = third - Between(33, 37);
  } else {
    const int top = std::min(level, 130);
    third = Between(top - 5, top - 1);
    second = third - Between(16, 20);
    first = third - Between(36, 40);
  }
  return {first, second, third};
}

std::vector<int> ChallengeBuffCandidates(int level, bool sixthOwned, bool eighthOwned) {
  if (level > 30) {
    return {0, 1, 2, 3, 4, 5, 6, 7};
  }
  std::vector<int> candidates{0, 1, 2};
  if (level > 20) {
    candidates.push_back(3);
  }
  if (sixthOwned) {
    candidates.push_back(5);
  }
  if (eighthOwned) {
    candidates.push_back(7);
  }
  return candidates;
}

std::array<int, 3> DrawChallengeBuffs(std::vector<int> candidates) {
  std::array<int, 3> buffs{};
  for (int& buff : buffs) {
    const int at = Random::Int(0, static_cast<int>(candidates.size()));
    buff = candidates[at];
    candidates.erase(candidates.begin() + at);
  }
  return buffs;
}

int DrawChallengePiece(int level) {
  return Random::Int(0, level < 60 ? 4 : 8);
}

int ChallengeMedalBonus(int level) {
  return level <= 9 ? 0 : std::min(level / 10, 10);
}

int ChallengeDroneGrade(int level) {
  if (level <= 60) {
    return 1;
  }
  if (level <= 80) {
    return 2;
  }
  return level <= 100 ? 3 : 4;
}

bool RaidTierReady(float damage, int pool, int paidTiers) {
  if (paidTiers < 0 || paidTiers >= kRaidTiers || pool <= 0) {
    return false;
  }
  const float percent = std::min(damage, static_cast<float>(pool)) / pool * 100;
  return percent >= 20.0f * (paidTiers + 1);
}

RaidTier RaidTierReward(int tier) {
  static constexpr std::array<RaidTier, kRaidTiers> kTiers{{{RaidPrize::Coins, 3000},
                                                            {RaidPrize::Energy, 20},
                                                            {RaidPrize::DroneKeys, 10},
                                                            {RaidPrize::FighterKeys, 10},
                                                            {RaidPrize::Gems, 20}}};
  return kTiers[std::clamp(tier, 0, kRaidTiers - 1)];
}

const MissionDifficulty* MissionDifficultyOf(int difficulty) {
  static constexpr std::array<MissionDifficulty, kMissionDifficulties> kTable{{
      {10, 0, 4, 0, 0, 20, 1000},
      {35, 0, 5, 1, 0, 25, 1300},
      {55, 1, 6, 2, 0, 30, 1600},
      {75, 2, 7, 3, 0, 35, 1900},
      {95, 3, 8, 4, 6, 35, 0},
  }};
  return difficulty >= 0 && difficulty < kMissionDifficulties ? &kTable[difficulty] : nullptr;
}

std::string Countdown(float remaining) {
  const float left = std::max(remaining, 0.0f);
  const int minutes = static_cast<int>(std::floor(left / 60));
  const int seconds = std::min(static_cast<int>(std::floor(left - 60.0f * minutes)), 59);
  return fmt::format("{}:{:02}", minutes, seconds);
}

EndlessButtons EndlessButtonsFor(int runsToday, int freeRunsShown) {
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
  return RocketStrikeTime(kSteadyFrom - 1) + 2.4 - 0.012 * (kSteadyFrom - 1) +
         0.7 * (i - kSteadyFrom);
}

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
  static constexpr std::array<MainReward, 4> kSteps{{{MainPrize::Coins, 5000, 60},
                                                     {MainPrize::Energy, 40, 120},
                                                     {MainPrize::Medals, 100, 180},
                                                     {MainPrize::Gems, 20, 240}}};
  return kSteps[std::clamp(step, 0, 3)];
}

MainReward PrizeBoxReward(int draw) {
  if (draw < 25) {
    return {MainPrize::Coins, 10000, 0};
  }
  if (draw < 50) {
    return {MainPrize::Gems, 30, 0};
  }
  if (draw < 60) {
    return {MainPrize::Stone, 1, 0};
  }
  if (draw < 80) {
    return {MainPrize::FighterKeys, 10, 0};
  }
  return {MainPrize::DroneKeys, 10, 0};
}

std::string NextMondayAfter(DateTime today) {
  return today.Date().AddDays(7 - WeekdayIndex(today.DayOfWeek())).Format(DateTime::kDate);
}

bool WeekIsOver(const std::string& storedDate, DateTime now) {
  const auto monday = DateTime::Parse(storedDate, DateTime::kDate);
  return !monday || *monday - now <= 0;
}

int WeekdayIndex(Weekday day) {
  return (static_cast<int>(day) + 6) % 7;
}

bool BossKindOpen(int kind, int weekdayIndex) {
  if (kind < 0 || kind >= kBossKinds) {
    return false;
  }
  return weekdayIndex == 6 || weekdayIndex % 3 == kind;
}

int BossStage(int kind, int card) {
  if (kind < 0 || kind >= kBossKinds || card < 0 || card >= kBossCards) {
    return 0;
  }
  return 10 * (kind + 1) + 30 * card;
}

BossReward BossRewardOf(int kind, int card) {
  BossReward reward;
  if (kind < 0 || kind >= kBossKinds || card < 0 || card >= kBossCards) {
    return reward;
  }
  const int pieces = card < 2 ? 1 : 2;
  switch (kind) {
    case BossWeek_MonThu:
      reward.coins = std::array{1000, 1500, 1500, 2000}[card];
      reward.fighterPieces = pieces;
      break;
    case BossWeek_TueFri:
      reward.gems = std::array{4, 5, 5, 6}[card];
      reward.dronePieces = pieces;
      break;
    default:
      reward.medals = std::array{20, 25, 25, 30}[card];
      reward.keys = pieces;
      break;
  }
  return reward;
}
