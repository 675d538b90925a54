/*
 * Puts the mission boss and the raid boss into a running game and checks their cycles, damage
 * bands, bars and stored damage. Bring starts a run with a chosen stored raid damage, hangs the
 * boss under a holder and stops the fighter's fire, so that the tests' own OnDamage calls take the
 * boss's HP down. Pass then lets game time go by. The last two tests need no fight: one compares
 * coin counts in the templates, the other checks the arithmetic of RaidBarValues.
 */
#include <array>

#include <fmt/format.h>

#include "bosses/mission_boss.h"
#include "bosses/raid_boss.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "modes/game_mode.h"
#include "modes/mode_prefs.h"
#include "modes/raid_mnger.h"

namespace {

// A boss of a side mode brought into a run as its stage would bring it: inside a holder, which
// activates it. The fighter stays shielded and holds its fire.
class SideBossTest : public GameTest {
 protected:
  // The stored damage is written by the script before the run starts, so that the boss finds it on
  // arrival. A second call within one test needs a restart first.
  template <class Boss>
  Boss* Bring(const char* boss, float storedDamage = 0) {
    Play(fmt::format("veteran 11\nset Raid_BossDamage {:.1f}\nstart", storedDamage));
    Play("tap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap SelectDifficulty_Easy\ntap GameStart");
    EXPECT_TRUE(game.RunUntil([] { return GM->GS == GameState::Gameplay && GM->player; }, 10));
    holder = GM->OBJ_tempCurrentLevel->AddChild("holder");
    holder->SetPosition({0, 7, 0});
    Boss* made = Template(boss).Instantiate(holder)->template Get<Boss>();
    game.Step();
    GM->player->PlayerShotStop();
    return made;
  }

  // The shield is set again before each step, so one that runs out during the run does not expose
  // the fighter.
  void Pass(double seconds) {
    const double end = Time::Now() + seconds;
    while (Time::Now() < end) {
      GM->player->OK_shield = true;
      game.Step();
    }
  }

  Object* holder = nullptr;
};

// True as soon as one gun under the entry has SemiAutoFire scheduled; bullets in flight are not
// looked at.
bool Firing(Object* entry) {
  for (EnemyFire* gun : entry->FindAll<EnemyFire>()) {
    if (gun->IsScheduled(&EnemyFire::SemiAutoFire)) {
      return true;
    }
  }
  return false;
}

TEST_F(SideBossTest, TheMissionBossDivesAndRisesOnAThirtySecondCycleAndFallsWhenItsBarEmpties) {
  auto* boss = Bring<EnemyBossMode_01>("templates/bosses/mission");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(GM->gameMode->OBJ_Mode1Boss.Get(), boss->object);
  struct Moment {
    double at;
    bool open;
  };
  double now = 0;
  // The moments lie on both sides of each turn. The boss opens between 6.5 and 7.3 seconds, closes
  // between 19.5 and 20.5, and opens again between 36.5 and 37.3, thirty seconds after the first
  // time.
  for (const Moment& moment : {Moment{0.3, false},
                               {6.5, false},
                               {7.3, true},
                               {19.5, true},
                               {20.5, false},
                               {36.5, false},
                               {37.3, true}}) {
    // Moments count from the arrival but Pass takes a duration: after 6.5, the moment 7.3 needs
    // 0.8 seconds more.
    Pass(moment.at - now);
    now = moment.at;
    SCOPED_TRACE(moment.at);
    EXPECT_EQ(!boss->EN->OK_shield, moment.open);
    EXPECT_EQ(boss->object->GetLayer() == kEnemyLayer, moment.open);
    EXPECT_EQ(boss->object->tag == kEnemyTag, moment.open);
    EXPECT_EQ(Firing(boss->OBJ_weapone[0]), moment.open);
    EXPECT_FALSE(Firing(boss->OBJ_weapone[1])) << "the wing guns wait for Normal";
  }
  // The last moment left the boss open, so the blow counts, and twice the bar's maximum empties it
  // whatever is left.
  boss->EN->OnDamage(boss->slider_bossHp->Max() * 2);
  Pass(0.1);
  EXPECT_TRUE(GM->gameMode->OK_missionComplete);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
  Pass(4);
  EXPECT_TRUE(GM->OK_stageClear);
  EXPECT_FALSE(boss->object->IsActiveSelf());
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

struct Resume {
  float damage;  // share of the pool already taken
  const char* label;
  std::array<float, 3> bars;  // shares of the pool
  bool firstWeapons;
  bool missilesAfter2s;
  bool lastGroupAtOnce;
};

TEST_F(SideBossTest, TheRaidBossResumesInTheBandOfItsStoredDamage) {
  // The bars share out what is left of the pool. With 0.25 taken, 0.75 remains: 0.4 in the lowest
  // bar, 0.3 in the middle and 0.05 in the top one. With 0.5 taken the top bar is empty, the
  // middle holds 0.1 and the label drops to X2.
  for (const Resume& r : {Resume{0, "X3", {0.3f, 0.3f, 0.4f}, true, false, false},
                          Resume{0.25f, "X3", {0.05f, 0.3f, 0.4f}, false, false, false},
                          Resume{0.5f, "X2", {0, 0.1f, 0.4f}, false, true, false},
                          Resume{0.7f, "", {0, 0, 0.3f}, false, false, false},
                          Resume{0.9f, "", {0, 0, 0.1f}, false, false, true}}) {
    SCOPED_TRACE(r.damage);
    const float pool = 4000;
    auto* boss = Bring<EnemyBossRaid_01>("templates/bosses/raid", r.damage * pool);
    Pass(0.2);
    ASSERT_FLOAT_EQ(boss->hpSlider->Max(), pool);
    EXPECT_NEAR(boss->hpSlider->Value(), pool * (1 - r.damage), 0.01);
    EXPECT_EQ(boss->TXT_BossHpPhase->Text(), r.label);
    for (int bar = 0; bar < 3; ++bar) {
      EXPECT_NEAR(boss->BossHpSlider[bar]->Value(), r.bars[bar] * pool, 0.5) << bar;
    }
    EXPECT_EQ(boss->OBJ_weaponType0[0]->IsActiveSelf(), r.firstWeapons);
    EXPECT_EQ(boss->OBJ_weaponType3[3]->IsActiveSelf(), r.lastGroupAtOnce);
    Pass(2.1);
    EXPECT_EQ(boss->OBJ_mainWeapon[1]->IsActiveSelf(), r.missilesAfter2s);
    Destroy(holder);
    game.Step(2);
    EXPECT_NEAR(kRaidBossDamagePref.Get(), r.damage * pool, 0.5) << "a run's end stores the damage";
    Play("restart");
  }
}

TEST_F(SideBossTest, TheRaidBossGoesDownItsLadderStoresItsDamageAndOnlyOnceItWasApplied) {
  Bring<EnemyBossRaid_01>("templates/bosses/raid", 1000);
  Destroy(holder);
  game.Step(2);
  EXPECT_FLOAT_EQ(kRaidBossDamagePref.Get(), 1000)
      << "removed at once, it keeps the cycle's damage";
  Play("restart");

  // One blow from the top band to below the fourth threshold: the tail of the third phase finds
  // its band passed and starts none of its weapons, which nothing would stop.
  auto* boss = Bring<EnemyBossRaid_01>("templates/bosses/raid");
  Pass(0.2);
  Enemy* struck = boss->object->Get<Enemy>();
  // Opened by hand, so that the shield cannot stand in the way of the blow.
  struck->OK_shield = false;
  struck->OnDamage(struck->hpSlider->Max() * 0.7f);
  Pass(2.5);
  EXPECT_FALSE(boss->OBJ_weaponType2[0]->IsActiveSelf());
  EXPECT_FALSE(boss->OBJ_mainWeapon[1]->IsActiveSelf());
  EXPECT_TRUE(boss->OBJ_weaponType3[0]->IsActiveSelf()) << "the sweep of its own band began";
  Play("restart");

  boss = Bring<EnemyBossRaid_01>("templates/bosses/raid");
  Pass(0.2);
  Enemy& body = *boss->object->Get<Enemy>();
  body.OK_shield = false;
  // Shares of HP left, not of damage: going from 0.85 to 0.75 takes a tenth of the pool. The phase
  // is 1 above 0.8, 2 above 0.7 and 3 from there down.
  for (const float share : {0.85f, 0.75f, 0.6f, 0.3f, 0.1f}) {
    body.OnDamage(body.hpSlider->Value() - share * body.hpSlider->Max());
    Pass(2.5);
    SCOPED_TRACE(share);
    EXPECT_EQ(boss->AttackPhase, share > 0.7f ? (share > 0.8f ? 1 : 2) : 3);
  }
  EXPECT_TRUE(boss->OBJ_weaponType3[3]->IsActiveSelf());
  body.OnDamage(body.hpSlider->Max());
  Pass(0.2);
  EXPECT_TRUE(GM->raid->OK_bossDestroy);
  Pass(4);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  // Read before the holder goes, because body refers into the boss beneath it.
  const float pool = body.hpSlider->Max();
  Destroy(holder);
  game.Step(2);
  EXPECT_FLOAT_EQ(kRaidBossDamagePref.Get(), pool) << "a destroyed boss has taken the whole pool";
}

// What a stage counts on a boss dropping must be what its pieces really drop when shot away.
TEST_F(SideBossTest, EachBossCountsTheCoinsOfItsPiecesAsItsOwnDropOfPieces) {
  Bring<EnemyBossMode_01>("templates/bosses/mission");
  Object* shelf = GM->OBJ_tempCurrentLevel->AddChild("shelf");
  // Switched off, so the bosses put on it do not start to act and their counts are read as the
  // templates hold them.
  shelf->SetActive(false);
  std::vector<std::string> bosses{"first", "mission", "raid"};
  for (int number = 1; number <= 14; ++number) {
    bosses.push_back(fmt::format("boss{:02}", number));
  }
  for (const std::string& name : bosses) {
    SCOPED_TRACE(name);
    Object* boss = Template("templates/bosses/" + name).Instantiate(shelf);
    int pieces = 0;
    for (const Enemy* piece : boss->FindAll<Enemy>()) {
      if (piece->OK_weapon) {
        pieces += piece->NUM_dropCoin + piece->NUM_dropCoin2;
      }
    }
    EXPECT_EQ(boss->Get<Enemy>()->NUM_bossDropCoin, pieces);
  }
}

TEST(RaidBars, TheTopBarEmptiesFirstThenTheMiddleThenTheLowest) {
  // With 1000 in the pool the bars hold 300, 300 and 400. At 500 the top bar is gone and the
  // middle one has lost 200, which leaves 100.
  constexpr std::array<std::pair<float, std::array<float, 3>>, 4> kCases{
      {{1000, {300, 300, 400}}, {850, {150, 300, 400}}, {500, {0, 100, 400}}, {0, {0, 0, 0}}}};
  for (const auto& [hp, bars] : kCases) {
    EXPECT_EQ(RaidBarValues(1000, hp), bars) << hp;
  }
}

}  // namespace
