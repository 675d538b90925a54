/*
 * Plays boss stages, a special mission and a raid in a running game and follows each boss from its
 * arrival to its end. Fly starts a run with only the boss's waves left, Arrived steps until the
 * boss can be tested and stops the fighter's fire, BreakShield shoots its gates away, and Pass
 * lets game time go by. From then on the tests' own OnDamage calls decide when a phase ends. Stage
 * bosses are compared with their own BossTable, while fan chains and spawners are timed against
 * lists in the tests.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "bosses/boss_kit.h"
#include "bosses/mission_boss.h"
#include "bosses/raid_boss.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage_bosses.h"
#include "core/game_mnger.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_waves.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "modes/game_mode.h"
#include "modes/raid_mnger.h"
#include "online/social_mnger.h"

namespace {

// A run of a boss stage at its recommended fighter level, the fighter kept out of harm's way, so
// that what happens is only what the boss does.
class BossTest : public GameTest {
 protected:
  // The fighter's level follows the stage while the veteran script gets at least 11: stage 1 runs
  // as veteran 11 with fighter level 1. It returns void because gtest's ASSERT macros need that.
  void Fly(int stage, const char* difficulty = "SelectDifficulty_Easy") {
    Play(fmt::format("veteran {0}\nstages 1 {0} 3\nset playerLevel1 {1}\nset energy 100\nstart",
                     std::max(stage, 11), stage));
    Play(fmt::format("tap Go_Map\nwait 0.5\ntap SelectLevel {}\ntap {}\ntap GameStart", stage,
                     difficulty));
    ASSERT_TRUE(game.RunUntil(
        [] { return GM->GS == GameState::Gameplay && GM->OBJ_tempCurrentLevel && GM->player; },
        10));
    // The boss's waves alone: the others are taken away, as if flown through.
    for (SetActiveEnemyGroup* wave : GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>()) {
      if (!wave->OK_boss) {
        Destroy(wave->object);
      }
    }
    // The waves taken away were never shot down, so the counter is set one short of the total. A
    // boss that counts itself exactly once then brings both numbers level, which the fight test
    // checks.
    GM->NUM_destroyEnemies = GM->NUM_allEnemies - 1;
    GM->NUM_sawEnemies = 0;
  }

  // Game time passes with the fighter shielded; slow motion stretches it on the real clock.
  void Pass(double seconds) {
    const double end = Time::Now() + seconds;
    while (Time::Now() < end) {
      // Tested on each step, as there may be no fighter at the moment.
      if (GM->player) {
        GM->player->OK_shield = true;
      }
      game.Step();
    }
  }

  template <class Boss>
  Boss* Arrived() {
    Boss* found = nullptr;
    game.RunUntil(
        [&] {
          // RunUntil steps the game itself, without Pass, so the shield has to be renewed in the
          // condition.
          if (GM->player) {
            GM->player->OK_shield = true;
          }
          if (!GM->OBJ_tempCurrentLevel) {
            return false;
          }
          const std::vector<Boss*> all = GM->OBJ_tempCurrentLevel->FindAll<Boss>();
          found = all.empty() ? nullptr : all.front();
          // Being found is not enough: callers read the maximum of the HP bar at once, so the bar
          // has to exist as well.
          return found != nullptr && found->IsLive() && found->hpSlider;
        },
        40);
    // Its HP moves only as the test says.
    GM->player->PlayerShotStop();
    return found;
  }

  // Stage 80's boss, its shield broken and its hull open, given a hit of three times its HP.
  StageBoss* ShotDownAt80();
};

Enemy& BodyOf(const Component& boss) {
  return *boss.object->Get<Enemy>();
}

// What a phase's steps leave shown and hidden, the last step on a piece deciding.
std::map<std::pair<int, int>, bool> ShownAfter(const std::vector<Step>& steps) {
  // Later steps overwrite earlier ones, so a piece turned On and then Off ends as hidden. A piece
  // touched only by other verbs gets no entry and is not checked.
  std::map<std::pair<int, int>, bool> shown;
  for (const Step& step : steps) {
    const std::pair key{static_cast<int>(step.piece.rack), step.piece.index};
    if (step.verb == Verb::On) {
      shown[key] = true;
    } else if (step.verb == Verb::Off || step.verb == Verb::OffIfThere) {
      shown[key] = false;
    }
  }
  return shown;
}

void ExpectShown(const StageBoss& boss, const std::vector<Step>& steps, const char* phase) {
  for (const auto& [key, on] : ShownAfter(steps)) {
    const Object* piece = boss.PieceAt({static_cast<Rack>(key.first), key.second});
    // A piece this boss does not have comes back null and is passed over, which steps such as
    // OffIfThere allow for.
    if (piece != nullptr) {
      EXPECT_EQ(piece->IsActiveSelf(), on)
          << phase << ": piece " << key.first << "/" << key.second << " of " << boss.object->name;
    }
  }
}

// Shoots down whatever gate of the boss stands and shows, until the shield falls.
void BreakShield(StageBoss& boss, const std::function<void(double)>& pass) {
  // A copy of the table's list, so that adding the other three groups leaves the boss's own table
  // as it is.
  std::vector<Piece> targets = boss.Table().gates;
  for (const auto* more :
       {&boss.Table().firstPair, &boss.Table().opensWhenGone, &boss.Table().revealWhenGone}) {
    targets.insert(targets.end(), more->begin(), more->end());
  }
  // Several rounds are needed because some pieces show only after others are gone. Forty rounds of
  // half a second give the shield 20 seconds; after that the loop ends and the caller's own
  // expectation reports the shield.
  for (int round = 0; round < 40 && BodyOf(boss).OK_shield; ++round) {
    for (const Piece piece : targets) {
      Object* gate = boss.PieceAt(piece);
      // IsActive, not IsActiveSelf: a piece under a hidden parent does not count as showing and
      // has to wait for a later round.
      if (gate != nullptr && gate->IsActive()) {
        boss::EnemyOf(gate)->EnemyDestroy(1);
      }
    }
    // The caller supplies the way time passes, so a test can record shots or copies while the
    // gates fall.
    pass(0.5);
  }
}

StageBoss* BossTest::ShotDownAt80() {
  Fly(80);
  StageBoss* boss = Arrived<StageBoss>();
  if (boss == nullptr) {
    return nullptr;
  }
  BreakShield(*boss, [this](double seconds) { Pass(seconds); });
  // Gives the hull time to open before the blow.
  Pass(1.5);
  Enemy& body = BodyOf(*boss);
  // Three times the maximum goes past the page's threshold and past zero in one hit. No step
  // follows before the return, so the callers' times count from this blow.
  body.OnDamage(body.hpSlider->Max() * 3);
  return boss;
}

// How a fight is started and taken through its phases down to the boss's last blow.
enum class Arena : unsigned char { Stage, FirstStage, Mission, Raid };

struct Fight {
  int number;  // the boss's own number, or the stage it ends
  Arena arena;
};

// A boss's phases, one after the other, down to the blow that beats it. The stage bosses' tables
// say what each phase shows; the side bosses' own rules do the rest.
class BossFightTest : public BossTest {
 protected:
  // Returns the achievement the fight should report, or nothing.
  std::string TakeThroughPhases(const Fight& fight) {
    // Only the stage bosses hand back an achievement. The three others return an empty string,
    // which the test takes to mean that nothing new may be unlocked.
    switch (fight.arena) {
      case Arena::Stage:
        return StageBossPhases(fight.number);
      case Arena::FirstStage:
        FirstBossPhases();
        return {};
      case Arena::Mission:
        MissionBossPhases();
        return {};
      case Arena::Raid:
        RaidBossPhases();
        return {};
    }
    return {};
  }

  // The counterpart of Fly for the side modes. The taps passed in must lead from the map through
  // the mode's menus to the start of the run.
  void FlyMode(const char* taps) {
    Play(fmt::format("veteran 35\nset energy 100\nstart\ntap Go_Map\nwait 1\n{}", taps));
    ASSERT_TRUE(game.RunUntil(
        [] { return GM->GS == GameState::Gameplay && GM->OBJ_tempCurrentLevel && GM->player; },
        10));
    for (SetActiveEnemyGroup* wave : GM->OBJ_tempCurrentLevel->FindAll<SetActiveEnemyGroup>()) {
      if (!wave->OK_boss) {
        Destroy(wave->object);
      }
    }
    GM->NUM_destroyEnemies = GM->NUM_allEnemies - 1;
  }

  std::string StageBossPhases(int number) {
    // Each tenth stage ends with a table boss, so number 8 is met on stage 80.
    Fly(10 * number);
    StageBoss* boss = Arrived<StageBoss>();
    if (boss == nullptr) {
      ADD_FAILURE() << "no boss came";
      return {};
    }
    Enemy& body = BodyOf(*boss);
    const BossTable& table = boss->Table();
    EXPECT_FLOAT_EQ(boss->NUM_bossTargetHp, boss->hpSlider->Max() * table.pageShare);
    EXPECT_FLOAT_EQ(body.NUM_destroyTime, 20);

    Pass(1);
    EXPECT_TRUE(body.OK_shield) << "gates hold the shield";
    EXPECT_FALSE(boss->OBJ_BossHpBar->IsActiveSelf());
    // The gates still stand, so the boss has to take this back on its own.
    body.OK_shield = false;
    Pass(0.2);
    EXPECT_TRUE(body.OK_shield) << "the shield is asserted again within a poll tick";

    BreakShield(*boss, [this](double seconds) { Pass(seconds); });
    EXPECT_FALSE(body.OK_shield) << "the shield falls once every gate is gone";
    // The steps of breaking open take time, so the end state of the table is compared only after a
    // wait.
    Pass(1.3);
    EXPECT_TRUE(boss->OBJ_BossHpBar->IsActiveSelf());
    ExpectShown(*boss, table.breakOpen, "break-open");
    if (!table.revealWhenGone.empty()) {
      EXPECT_TRUE(boss->OK_moving) << "the shield's second stage opened first";
    }

    // Takes away exactly the distance to the target: with 1000 left and a target of 400 the blow
    // would be 600. The page must therefore turn on reaching the target, not only below it.
    body.OnDamage(body.hpSlider->Value() - boss->NUM_bossTargetHp);
    EXPECT_FLOAT_EQ(body.hpSlider->Value(), boss->NUM_bossTargetHp);
    Pass(0.3);
    ExpectShown(*boss, table.page, "page");
    if (boss->OBJ_wreck) {
      EXPECT_TRUE(boss->OBJ_wreck->IsActiveSelf());
    }
    Pass(2);
    // Twice the maximum is more than can be left, so this blow ends the fight from any HP.
    body.OnDamage(body.hpSlider->Max() * 2);
    Pass(0.2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f) << "the destruction begins in slow motion";
    EXPECT_FALSE(GM->OK_stageClear) << "the boss, not its death, clears the stage";
    // Together with the 0.2 seconds above, the clear is due within 2.7 seconds of the last blow,
    // and the boss is hidden 1.2 seconds later at the latest.
    Pass(2.5);
    EXPECT_TRUE(GM->OK_stageClear) << "at the fifth blast";
    Pass(1.2);
    EXPECT_FALSE(boss->object->IsActiveSelf()) << "the boss is hidden at the end";
    return std::string(AchievementIdentifier(table.achievement));
  }

  void FirstBossPhases() {
    Fly(1);
    auto* boss = Arrived<EnemyBoss01_level1>();
    ASSERT_NE(boss, nullptr);
    Enemy& body = BodyOf(*boss);
    Pass(0.5);
    EXPECT_TRUE(body.OK_shield);
    // Slots 1 and 2 hold the shield; with both gone the boss opens and slot 3 is shown.
    for (const int gate : {1, 2}) {
      boss::EnemyOf(boss->OBJ_weapon[gate])->EnemyDestroy(1);
    }
    Pass(0.5);
    EXPECT_FALSE(body.OK_shield);
    EXPECT_TRUE(boss->OBJ_weapon[3]->IsActiveSelf()) << "the second gun set";
    // This boss has no second page: reaching the target already beats it, so no further blow
    // follows.
    body.OnDamage(body.hpSlider->Value() - boss->NUM_bossTargetHp);
    Pass(0.3);
    EXPECT_TRUE(GM->OK_stageClear) << "beaten at half, it clears the stage itself";
    EXPECT_TRUE(boss->OBJ_DestroyMainGun->IsActiveSelf());
    Pass(4);
  }

  void MissionBossPhases() {
    FlyMode(
        "tap Go_SpecialMission\ntap Go_SpecialMissionSelect 1\ntap Select_Difficulty 0\n"
        "tap Go_Buff\ntap GameStart_Buff");
    EnemyBossMode_01* boss = nullptr;
    game.RunUntil(
        [&] {
          GM->player->OK_shield = true;
          const auto found = GM->OBJ_tempCurrentLevel->FindAll<EnemyBossMode_01>();
          boss = found.empty() || !found.front()->IsLive() ? nullptr : found.front();
          return boss != nullptr;
        },
        40);
    ASSERT_NE(boss, nullptr);
    GM->player->PlayerShotStop();
    Pass(1);
    EXPECT_TRUE(boss->EN->OK_shield) << "down below the clouds";
    // With the second above this makes 7.5 seconds since the boss went live, by which time it has
    // risen and its shield is down.
    Pass(6.5);
    EXPECT_FALSE(boss->EN->OK_shield) << "risen and open";
    boss->EN->OnDamage(boss->slider_bossHp->Max() * 2);
    Pass(0.2);
    EXPECT_TRUE(GM->gameMode->OK_missionComplete);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    EXPECT_FALSE(GM->OK_stageClear);
    Pass(2.5);
    EXPECT_TRUE(GM->OK_stageClear);
    Pass(1.2);
    EXPECT_FALSE(boss->object->IsActiveSelf());
  }

  void RaidBossPhases() {
    FlyMode(
        "tap Go_RaidMenu true\nwait 2\ntap Go_PlaneMenu\ntap SelectPlane 0\n"
        "tap Go_DroneMenu\ntap SelectDrone 0\ntap Go_Buff\ntap GameStart_Buff");
    EnemyBossRaid_01* boss = nullptr;
    game.RunUntil(
        [&] {
          GM->player->OK_shield = true;
          const auto found = GM->OBJ_tempCurrentLevel->FindAll<EnemyBossRaid_01>();
          boss = found.empty() || !found.front()->IsLive() ? nullptr : found.front();
          // Waits for the first attack phase and for the shield to fall, because the blows below
          // must count from the first one. Nothing is opened by hand here, so this also shows that
          // the raid opens the boss itself.
          return boss != nullptr && boss->AttackPhase > 0 && !BodyOf(*boss).OK_shield;
        },
        40);
    ASSERT_NE(boss, nullptr) << "it comes on and the field lets it be hurt";
    GM->player->PlayerShotStop();
    Enemy& body = BodyOf(*boss);
    EXPECT_FLOAT_EQ(body.hpSlider->Max(), GM->raid->NUM_bossHp) << "the pool, from its HP base";
    // Each blow is the difference between the HP now and the wanted share, so 0.6 to 0.3 takes
    // three tenths of the pool. The phase stays at 3 from 0.6 down, and 2.5 seconds between blows
    // let it settle.
    for (const float share : {0.85f, 0.75f, 0.6f, 0.3f, 0.1f}) {
      body.OnDamage(body.hpSlider->Value() - share * body.hpSlider->Max());
      Pass(2.5);
      EXPECT_EQ(boss->AttackPhase, share > 0.7f ? (share > 0.8f ? 1 : 2) : 3) << share;
    }
    body.OnDamage(body.hpSlider->Max());
    Pass(0.2);
    EXPECT_TRUE(GM->raid->OK_bossDestroy);
    EXPECT_FALSE(GM->OK_stageClear);
    Pass(2.5);
    EXPECT_TRUE(GM->OK_stageClear);
    Pass(1.2);
    EXPECT_FALSE(boss->object->IsActiveSelf());
  }
};

TEST_F(BossFightTest, EachBossGoesThroughItsPhasesToOneStageClearAndReportsItsAchievement) {
  // Only Arena::Stage uses the number to choose a boss; for the others it just appears in the
  // trace. These three come first, so they are compared with an empty list of achievements.
  std::vector<Fight> fights{{1, Arena::FirstStage}, {0, Arena::Mission}, {0, Arena::Raid}};
  for (int number = 1; number <= 14; ++number) {
    fights.push_back({number, Arena::Stage});
  }
  std::vector<std::string> before;
  for (const Fight& fight : fights) {
    SCOPED_TRACE(fmt::format("boss {} of arena {}", fight.number, static_cast<int>(fight.arena)));
    const std::string achievement = TakeThroughPhases(fight);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "the time scale is back at 1";
    EXPECT_EQ(GM->NUM_destroyEnemies, GM->NUM_allEnemies) << "the boss is counted once";
    // The clear flag alone is not the end: the game itself must also move on to its StageClear
    // state.
    EXPECT_TRUE(game.RunUntil([] { return GM->GS == GameState::StageClear; }, 10));
    const std::vector<std::string> after = UnlockedAchievements();
    if (achievement.empty()) {
      EXPECT_EQ(after, before) << "this boss reports no achievement";
    } else {
      EXPECT_NE(std::find(after.begin(), after.end(), achievement), after.end());
    }
    // The list is carried into the next fight, so a boss without an achievement is compared with
    // what its predecessors unlocked.
    before = after;
    Play("restart");
  }
}

TEST_F(BossTest, AGateLostAloneShakesTheBossWhileBothLostAtOnceBreakItOpenWithoutReaction) {
  Fly(80);
  StageBoss* boss = Arrived<StageBoss>();
  ASSERT_NE(boss, nullptr);
  boss::EnemyOf(boss->OBJ_weapon[2])->EnemyDestroy(1);
  Pass(0.5);
  // Slot 2 answers to the first flag. The flag records a gate lost on its own, and the shield
  // holds as long as the other gate stands.
  EXPECT_EQ(boss->OK_weaponDestroy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(BodyOf(*boss).OK_shield);

  Play("restart");
  Fly(80);
  boss = Arrived<StageBoss>();
  ASSERT_NE(boss, nullptr);
  boss::EnemyOf(boss->OBJ_weapon[2])->EnemyDestroy(1);
  // No step runs between the two shots, so the boss's next look finds both gates gone together.
  // With a Pass in between, the first loss would be noticed alone, as above.
  boss::EnemyOf(boss->OBJ_weapon[3])->EnemyDestroy(1);
  Pass(0.5);
  EXPECT_FALSE(BodyOf(*boss).OK_shield);
  EXPECT_EQ(boss->OK_weaponDestroy, (std::vector<bool>{false, false}));
}

TEST_F(BossTest, OneHitFromAboveThePageToZeroTurnsThePageAndDestroysAtOnce) {
  StageBoss* boss = ShotDownAt80();
  ASSERT_NE(boss, nullptr);
  // A quarter of a second is enough for both thresholds: the page's wreck must show although the
  // HP is already at zero and the slow motion has begun.
  Pass(0.25);
  EXPECT_TRUE(boss->OBJ_wreck->IsActiveSelf()) << "the page turned on the way";
  EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
  Pass(4);
  EXPECT_TRUE(GM->OK_stageClear);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// The boss goes at the last step as before; its pictures, cut loose from its guns and hit boxes,
// sink away and fade as a wreck of their own, which then goes too.
TEST_F(BossTest, TheWreckOfABossSinksAndFadesAwayAfterItsLastBlast) {
  StageBoss* boss = ShotDownAt80();
  ASSERT_NE(boss, nullptr);
  // The boss sits in a holder and the holder in the field, so the field is two levels up. It is
  // fetched now because the wreck is looked for among its children after the boss is gone.
  Object& field = *boss->object->Parent()->Parent();
  const auto wreck = [&]() -> Object* {
    // Searched anew on each call, because the wreck does not exist at first and is removed later.
    for (const auto& child : field.Children()) {
      if (child->name == "wreck") {
        return child.get();
      }
    }
    return nullptr;
  };
  // Times count from the blow: at 3.4 seconds the boss is still there, at 3.7 the wreck has taken
  // its place, at 4.6 it is fading and at 5.8 it is gone.
  Pass(3.4);
  ASSERT_TRUE(boss->object->IsActiveSelf()) << "not yet at the last step";
  EXPECT_EQ(wreck(), nullptr);

  Pass(0.3);
  EXPECT_FALSE(boss->object->IsActiveSelf()) << "the boss itself goes at the last step";
  Object* left = wreck();
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->FindAll<Collider>().empty()) << "nothing left can be hit";
  EXPECT_TRUE(left->FindAll<EnemyFire>().empty()) << "nothing left can shoot";
  const auto& pictures = left->FindAll<Image>();
  EXPECT_TRUE(std::ranges::any_of(
      pictures, [](const Image* image) { return image->sprite.Name().ends_with("_hull"); }));
  const Vec3 start = left->Position();

  Pass(0.9);
  // Shows that the same wreck is still there before its position and alpha are read through the
  // earlier pointer.
  ASSERT_EQ(wreck(), left);
  EXPECT_LT(left->alpha, 1);
  EXPECT_LT(left->Position().y, start.y) << "it drifts down the field";
  EXPECT_GT(left->Position().z, start.z) << "and away from the camera";
  Pass(1.2);
  EXPECT_EQ(wreck(), nullptr) << "then it goes";
}

TEST_F(BossTest, TheFirstBomberCapsDamageBeatenAtHalfAndCountsItselfOnce) {
  struct Case {
    const char* difficulty;
    float atk;
    float missile;
    bool extraGuns;
    bool oneBlow;
  };
  // Easy reaches exactly half of the HP and keeps the extra guns hidden. Normal shows them and
  // takes the whole bar in one blow, so half and zero are passed together and must still be paid
  // once.
  for (const Case& c : {Case{"SelectDifficulty_Easy", 8, 2, false, false},
                        Case{"SelectDifficulty_Normal", 2.5f, 7, true, true}}) {
    SCOPED_TRACE(c.difficulty);
    Fly(1, c.difficulty);
    auto* boss = Arrived<EnemyBoss01_level1>();
    ASSERT_NE(boss, nullptr);
    Enemy& body = BodyOf(*boss);
    for (const int gate : {1, 2}) {
      boss::EnemyOf(boss->OBJ_weapon[gate])->EnemyDestroy(1);
    }
    // Set before time passes, so that the boss finds them when it opens. A value above the cap
    // comes down to it and one below stays as it is.
    GM->NUM_playerAtk = c.atk;
    GM->NUM_playerAtkMissile = c.missile;
    Pass(0.5);
    EXPECT_FALSE(body.OK_shield);
    EXPECT_FLOAT_EQ(GM->NUM_playerAtk, std::min(c.atk, kFirstBossDamageCap));
    EXPECT_FLOAT_EQ(GM->NUM_playerAtkMissile, std::min(c.missile, kFirstBossDamageCap));
    Pass(2.2);
    EXPECT_EQ(boss->OBJ_weapon[4]->IsActiveSelf(), c.extraGuns);
    EXPECT_EQ(boss->OBJ_weapon[5]->IsActiveSelf(), c.extraGuns);

    // Read after the gates have fallen, so that their own destruction is not part of the
    // difference of one expected below.
    const int gone = GM->NUM_destroyEnemies;
    const int shot = GM->NUM_PlayerDestroyEnemies;
    // Half exactly beats it; a blow that empties the bar within one poll tick pays only once.
    body.OnDamage(c.oneBlow ? body.hpSlider->Max() * 2
                            : body.hpSlider->Value() - boss->NUM_bossTargetHp);
    Pass(0.3);
    EXPECT_TRUE(GM->OK_stageClear);
    EXPECT_EQ(GM->NUM_destroyEnemies, gone + 1);
    EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, shot + 1);
    EXPECT_TRUE(GM->player->OK_shield);
    EXPECT_TRUE(boss->OBJ_DestroyMainGun->IsActiveSelf());
    EXPECT_FALSE(boss->OBJ_weapon[0]->IsActiveSelf());
    Pass(3);
    EXPECT_TRUE(boss->object->IsActive()) << "it falls away rather than vanish";
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    Play("restart");
  }
}

// A fan chain's shots, read as the turns of its guns' fire points, each with its game time.
struct FanShot {
  double at;
  int gun;
  float angle;
};

TEST_F(BossTest, FanChainsSweepTheirArcsAtTheGunsPaceAndHandOverInTurn) {
  enum class From : unsigned char { StartUp, BreakOpen, Page };
  struct Expected {
    int gun;
    float angle;
    float gapAfter;  // game seconds to the next shot
  };
  struct Case {
    const char* name;
    int stage;
    Rack rack;
    std::vector<int> guns;
    From from;
    int bullets;
    float every;
    float pause;
    std::vector<Expected> cycle;
  };
  // Five shots over 120 degrees are 24 apart, hence 120, 144, 168, 192 and 216. The shorter fan
  // back has four shots, so 30 apart: 240, 210, 180 and 150. The gaps follow from the settings:
  // two shots' time at 0.2 is 0.4, four at 0.1 is also 0.4, and the sweeping guns wait 0.5 plus
  // the pause of 1.
  const std::vector<Case> cases{
      // Missiles from two launchers: up from 120 after the pause, down from 240 after two shots'
      // time, and up again after the pause.
      {"two launchers",
       50,
       Rack::Weapon,
       {10, 11},
       From::BreakOpen,
       5,
       0.2f,
       2,
       {{0, 120, 0.2f},
        {0, 144, 0.2f},
        {0, 168, 0.2f},
        {0, 192, 0.2f},
        {0, 216, 0.4f},
        {1, 240, 0.2f},
        {1, 216, 0.2f},
        {1, 192, 0.2f},
        {1, 168, 0.2f},
        {1, 144, 2},
        {0, 120, 0}}},
      // One gun: the downward fan has a shot fewer, spread as wide, after four shots' time.
      {"one gun, a shot fewer back",
       60,
       Rack::Weapon,
       {2},
       From::StartUp,
       5,
       0.1f,
       2,
       {{0, 120, 0.1f},
        {0, 144, 0.1f},
        {0, 168, 0.1f},
        {0, 192, 0.1f},
        {0, 216, 0.4f},
        {0, 240, 0.1f},
        {0, 210, 0.1f},
        {0, 180, 0.1f},
        {0, 150, 2},
        {0, 120, 0}}},
      // Two turning guns of page two: half a second before each sweep, the pause after it.
      {"two sweeping guns",
       90,
       Rack::Main,
       {2, 3},
       From::Page,
       5,
       0.1f,
       1,
       {{0, 120, 0.1f},
        {0, 144, 0.1f},
        {0, 168, 0.1f},
        {0, 192, 0.1f},
        {0, 216, 1.5f},
        {1, 240, 0.1f},
        {1, 216, 0.1f},
        {1, 192, 0.1f},
        {1, 168, 0.1f},
        {1, 144, 1.5f},
        {0, 120, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fly(c.stage);
    StageBoss* boss = Arrived<StageBoss>();
    ASSERT_NE(boss, nullptr);
    std::vector<FanShot> shots;
    // No fan uses the angle -1, so the first reading of each gun is recorded even if nothing was
    // fired. The search below moves past such entries.
    std::vector<float> last(c.guns.size(), -1);
    const auto watch = [&](double seconds) {
      const double end = Time::Now() + seconds;
      while (Time::Now() < end) {
        GM->player->OK_shield = true;
        game.Step();
        for (std::size_t gun = 0; gun < c.guns.size(); ++gun) {
          const EnemyFire* fire = boss::GunOf(boss->PieceAt({c.rack, c.guns[gun]}));
          const float angle = fire->POS_firePosition->Angle();
          // A turn of the fire point stands for a shot. This works because in these cycles no gun
          // fires twice running at the same angle.
          if (std::abs(angle - last[gun]) > 0.01f) {
            shots.push_back({Time::Now(), static_cast<int>(gun), angle});
            last[gun] = angle;
          }
        }
      }
    };
    // The guns' settings, once they have scaled themselves for the difficulty.
    const auto setGuns = [&] {
      for (const int slot : c.guns) {
        EnemyFire* fire = boss::GunOf(boss->PieceAt({c.rack, slot}));
        fire->NUM_bullet = c.bullets;
        fire->NUM_fireTime = c.every;
        fire->SemiAutoShotTime = c.pause;
      }
    };
    // Guns of the first page take the settings before the shield falls, so their chains run with
    // them from the break-open on. Guns of page two take them only once the page has turned and
    // shown them.
    if (c.from != From::Page) {
      setGuns();
    }
    // Passing watch keeps the recording going while the gates are shot away.
    BreakShield(*boss, watch);
    if (c.from == From::Page) {
      watch(1.5);
      Enemy& body = BodyOf(*boss);
      body.OnDamage(body.hpSlider->Value() - boss->NUM_bossTargetHp);
      watch(0.3);
      setGuns();
    }
    // The longest cycle lasts 4 seconds, 0.8 for each fan plus 0.4 and 2 between them, so 14
    // seconds hold a whole one wherever the watch begins.
    watch(14);

    // The first run of the whole cycle with these settings, shot for shot.
    bool found = false;
    // Tries each recorded shot as the start of the cycle, as long as enough shots follow it to
    // fill the cycle.
    for (std::size_t first = 0; !found && first + c.cycle.size() <= shots.size(); ++first) {
      found = true;
      for (std::size_t k = 0; found && k < c.cycle.size(); ++k) {
        const FanShot& shot = shots[first + k];
        // The gap is not compared for the last entry, which has no successor in the cycle; testing
        // for it first also keeps the index below inside the list.
        found = shot.gun == c.cycle[k].gun && std::abs(shot.angle - c.cycle[k].angle) < 0.05f &&
                (k + 1 == c.cycle.size() ||
                 std::abs(shots[first + k + 1].at - shot.at - c.cycle[k].gapAfter) < 0.04);
      }
    }
    EXPECT_TRUE(found) << "shots seen: " << shots.size();
    Play("restart");
  }
}

TEST_F(BossTest, SpawnersBringTheirCopiesOnTheBeatOfTheDifficulty) {
  struct Case {
    int stage;
    const char* difficulty;
    bool rockets;  // the rockets of the broken-open boss, not the escorts of the shielded one
    std::vector<double> times;  // of the first copies, from the spawner's start
  };
  // Hard on stage 130 brings pairs 1.25 seconds apart, a new pair each 3.5 seconds: 5 and 6.25,
  // then 8.5 and 9.75. Easy spaces them by 2 and repeats after 5. The rockets come in threes 1.5
  // apart, and the next group starts 7.5 seconds after the last began.
  const std::vector<Case> cases{
      {130, "SelectDifficulty_Hard", false, {5, 6.25, 8.5, 9.75, 12, 13.25}},
      {130, "SelectDifficulty_Easy", false, {5, 7, 10, 12, 15}},
      {140, "SelectDifficulty_Normal", false, {8, 9.5, 15, 16.5, 22}},
      {140, "SelectDifficulty_Hard", true, {1, 2.5, 4, 8.5, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("stage {} {}{}", c.stage, c.difficulty, c.rockets ? " rockets" : ""));
    Fly(c.stage, c.difficulty);
    StageBoss* boss = Arrived<StageBoss>();
    ASSERT_NE(boss, nullptr);
    // Copies are placed beside the boss's holder, not under the boss, so the field's children are
    // watched for the copy's name.
    Object* field = boss->object->Parent()->Parent();
    const std::string& copy = (c.rockets ? boss->OBJ_EnemyRocket : boss->OBJ_Enemy).Name();
    // References, not plain pointers: a copy destroyed during the watch must not hide a new one
    // created at the same address.
    std::vector<Ref<Object>> seen;
    std::vector<double> times;
    double start = Time::Now();  // or the break-open, once it comes
    const auto watch = [&](double seconds) {
      const double end = Time::Now() + seconds;
      while (Time::Now() < end) {
        GM->player->OK_shield = true;
        // Read before and after the step to catch the very step in which the shield falls; rocket
        // times count from there. An escort case leaves the shield up and keeps the arrival as its
        // start.
        const bool shielded = BodyOf(*boss).OK_shield;
        game.Step();
        if (shielded && !BodyOf(*boss).OK_shield) {
          start = Time::Now();
        }
        for (const auto& child : field->Children()) {
          Object* holder = child.get();
          if (holder->name == copy && std::none_of(seen.begin(), seen.end(), [&](const auto& ref) {
                return ref.Get() == holder;
              })) {
            seen.emplace_back(holder);
            times.push_back(Time::Now() - start);
          }
        }
      }
    };
    if (c.rockets) {
      BreakShield(*boss, watch);
      // Drops what was recorded while the gates fell. No rocket is lost, as BreakShield returns
      // within half a second of the shield's fall and the first rocket is due after one.
      times.clear();
    }
    watch(c.times.back() + 0.5);
    ASSERT_GE(times.size(), c.times.size());
    // The escorts' spawner starts a little before the boss is seen to have arrived.
    const double early = c.rockets ? 0 : c.times[0] - times[0];
    // The shift brings the first copy onto its expected time: seen at 4.7 instead of 5, it gives
    // 0.3, which is added to the later ones too. The spacing is thus held to 0.05 seconds, while
    // the start itself may be up to a second early.
    EXPECT_GE(early, -0.05);
    EXPECT_LT(early, 1);
    for (std::size_t k = 0; k < c.times.size(); ++k) {
      EXPECT_NEAR(times[k] + early, c.times[k], 0.05) << "copy " << k;
    }
    Play("restart");
  }
}

TEST(BossFan, StepsAreWholeDegreesOverAHundredAndTwentyAndNoShotsStepNothing) {
  // 120 over 7 is 17.14 and gives 17, and 120 over 9 is 13.33 and gives 13. Zero shots must give 0
  // instead of a division by zero.
  constexpr std::array<std::pair<int, float>, 6> kSteps{
      {{1, 120}, {3, 40}, {5, 24}, {7, 17}, {9, 13}, {0, 0}}};
  for (const auto& [shots, step] : kSteps) {
    EXPECT_FLOAT_EQ(boss::FanStep(shots), step) << shots;
  }
}

}  // namespace
