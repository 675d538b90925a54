#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services/date_time.h"

// The side modes' numbers: day states, draws, goals and rewards. Nothing here needs a scene.

// The side modes open once the player has cleared the stage after these; the raid, once its own
// stage is cleared.
inline constexpr int kChallengeStage = 11;
inline constexpr int kSpecialMissionStage = 20;
inline constexpr int kWeeklyBossStage = 30;

// The New Year missions that the challenges and the special missions count for.
enum NewYearMission : int { NewYearMission_Challenge = 3, NewYearMission_SpecialMission = 4 };

// The day of one playable unit: a challenge, a special mission, a boss card.
enum DailyResult : int { DailyResult_Open, DailyResult_Failed, DailyResult_Cleared };

// A stored day state; anything that is not one reads as open.
DailyResult DayStateOf(int stored);

// Which fighters have flown a mode today: eight decimal digits, fighter 0 the most significant.
// Digits other than 0 and 1, and anything above eight digits, are ignored.
using CraftFlags = std::array<int, 8>;
CraftFlags UnpackCraftFlags(int packed);
int PackCraftFlags(const CraftFlags& flags);

// A share in percent; nothing to share reads as 0.
double ShareOf(int part, int whole);
// Whether a share reaches its target. Nothing to share never does.
bool ShareMet(int part, int whole, int target);

// --- Daily challenges ---------------------------------------------------------------------------

// Today's three stages, lowest first, drawn from the first stage not yet cleared.
std::array<int, 3> DrawChallengeStages(int lastClearLevel);
// The fighters that may be drawn as today's buff fighters.
std::vector<int> ChallengeBuffCandidates(int lastClearLevel, bool sixthOwned, bool eighthOwned);
// Three different fighters: attack, HP and drone missiles.
std::array<int, 3> DrawChallengeBuffs(std::vector<int> candidates);
// The fighter and drone piece that the second challenge pays today.
int DrawChallengePiece(int lastClearLevel);

// Medals that each met mission adds to its base of 6.
int ChallengeMedalBonus(int lastClearLevel);
inline int ChallengeMissionMedals(int lastClearLevel) {
  return ChallengeMedalBonus(lastClearLevel) + 6;
}
// The percentage each mission of challenge 0, 1 or 2 asks for.
inline int ChallengeTarget(int challenge) {
  return 70 + 10 * challenge;
}
inline int ChallengeEnergy(int challenge) {
  return challenge + 4;
}
// The drone grade that the third challenge's fixed mission asks for.
int ChallengeDroneGrade(int lastClearLevel);

inline constexpr int kChallenge1Coins = 1500;
inline constexpr int kChallenge3Gems = 5;

// --- Raid ---------------------------------------------------------------------------------------

inline constexpr int kRaidStage = 30;
inline constexpr int kRaidPool = 27200;
inline constexpr int kRaidEnergy = 6;
inline constexpr int kRaidTiers = 5;
inline constexpr int kRaidTierRankingPoints = 50;
// The boss felled within the cycle's first two days also does the secret quest's task.
inline constexpr float kRaidSecretQuestSeconds = 172800;

// Whether the cycle's damage reaches the next unpaid tier (20, 40, ... 100 % of the pool).
bool RaidTierReady(float damage, int pool, int paidTiers);
// The buff fighters' rotation: attack fighter b, HP fighter b + 4.
inline int NextRaidBuff(int buff) {
  return buff >= 3 || buff < 0 ? 0 : buff + 1;
}

enum class RaidPrize { Coins, Energy, DroneKeys, FighterKeys, Gems };
struct RaidTier {
  RaidPrize prize;
  int amount;
};
RaidTier RaidTierReward(int tier);

// --- Special missions ---------------------------------------------------------------------------

inline constexpr int kSpecialMissionCount = 4;
inline constexpr int kMissionDifficulties = 5;
inline constexpr float kMissionTimeLimit = 150;
inline constexpr int kMissionEscapes = 5;

struct MissionDifficulty {
  int stage;
  int difficulty;
  int energy;
  int grade;
  int gems;
  int medals;
  int coins;
};
// Nothing for a difficulty outside 0 to 4.
const MissionDifficulty* MissionDifficultyOf(int difficulty);

// The remaining time as minutes and two-digit seconds; never below "0:00".
std::string Countdown(float remaining);

// --- Endless modes ------------------------------------------------------------------------------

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
enum class MainPrize { Coins, Energy, Medals, Gems, Stone, FighterKeys, DroneKeys };
struct MainReward {
  MainPrize prize;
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

// --- Day-of-week bosses -------------------------------------------------------------------------

// The three kinds of boss, by the weekdays they are open besides Sunday.
enum BossWeek : int { BossWeek_MonThu, BossWeek_TueFri, BossWeek_WedSat };
inline constexpr int kBossKinds = 3;
inline constexpr int kBossCards = 4;
inline constexpr int kBossRankingPoints = 40;

// Monday 0 to Sunday 6.
int WeekdayIndex(Weekday day);
// Each kind is open on two weekdays and on Sunday.
bool BossKindOpen(int kind, int weekdayIndex);
// The campaign boss stage of a card; 0 for a kind or card out of range.
int BossStage(int kind, int card);
inline int BossCardEnergy(int card) {
  return card + 5;
}

struct BossReward {
  int coins = 0;
  int gems = 0;
  int medals = 0;
  int fighterPieces = 0;
  int dronePieces = 0;
  int keys = 0;
};
BossReward BossRewardOf(int kind, int card);
