/*
 * Builds waves by hand and checks when their members launch, how they are counted and that a
 * second launch behaves like the first. Wave makes a hidden group with one hidden member; showing
 * the group counts the member at once, and the group shows it later, after its delay. The
 * fighter's guns are stopped and the stage counters zeroed first, so the totals and the moment an
 * enemy dies depend on the test alone.
 */
#include "enemies/enemy_waves.h"

#include "core/game_mnger.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move.h"
#include "enemies/homing_enemies.h"
#include "fighter/player.h"
#include "game_fixture.h"

namespace {

// Waves made by hand in a run of stage 1 whose own waves are taken away.
class WaveTest : public GameTest {
 protected:
  void SetUp() override {
    Play(
        "veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart\nuntil "
        "Gameplay");
    ASSERT_TRUE(game.RunUntil([] { return GM->OBJ_tempCurrentLevel && GM->player; }, 10));
    // The test decides who is shot down.
    GM->player->PlayerShotStop();
    GM->player->MissileShotStop();
    EmptyTheStage();
    GM->NUM_allEnemies = GM->NUM_destroyEnemies = GM->NUM_PlayerDestroyEnemies = 0;
    GM->NUM_sawEnemies = GM->NUM_GetCoinsMission = 0;
  }

  // A wave of one member, placed now.
  Object& Wave(std::string_view enemy, bool boss) {
    Object* wave = GM->OBJ_tempCurrentLevel->AddChild("wave");
    // Group and member are put together while hidden, so the boss flag, the place and the enemy
    // template are set before Show starts the count and the delay.
    wave->Hide();
    wave->Add<SetActiveEnemyGroup>()->OK_boss = boss;
    Object* member = wave->AddChild("member");
    member->Hide();
    member->SetPosition({0, 6, 0});
    member->Add<Body>();
    member->Add<EnemyMove>()->OBJ_Enemy = Template(fmt::format("templates/enemies/{}", enemy));
    wave->Show();
    return *member;
  }

  // Valid once the member's enemy has been made as its first child; the boss test calls it after
  // the escort has launched.
  static Enemy& EnemyOf(const Object& member) { return *member.Child(0)->Get<Enemy>(); }
};

TEST_F(WaveTest, AWaveLaunchesThreeSecondsAfterItIsPlaced) {
  Object& member = Wave("scout", false);
  EXPECT_EQ(GM->NUM_allEnemies, 1);
  EXPECT_EQ(GM->NUM_GetCoinsMission, 1);
  Play("wait 2.9");
  EXPECT_FALSE(member.IsActiveSelf());
  Play("wait 0.2");
  EXPECT_TRUE(member.IsActiveSelf());
}

TEST_F(WaveTest, TheBossComesFiveSecondsAfterTheRestAreGone) {
  Object& escort = Wave("scout", false);
  const Ref<Object> boss = &Wave("gunship", true);
  EXPECT_EQ(GM->NUM_allEnemies, 2);
  Play("wait 3.2");
  ASSERT_TRUE(escort.IsActiveSelf());
  // By now 5.2 s have passed since both waves were placed, so a boss on a fixed timer of 5 s would
  // already be out.
  Play("wait 2");
  EXPECT_FALSE(boss->IsActiveSelf()) << "the escort is still there";
  EnemyOf(escort).OK_shield = false;
  // With the shield off, a blow this large kills at once and fixes the moment the boss's 5 s
  // begin.
  EnemyOf(escort).OnDamage(1e6f);
  Play("wait 4.8");
  EXPECT_FALSE(boss->IsActiveSelf());
  Play("wait 0.5");
  EXPECT_TRUE(boss->IsActiveSelf());
}

// A diver launched again dives at the same speed: the difficulty scales each flight's own copy.
TEST_F(WaveTest, ADiverLaunchedAgainDivesNoFaster) {
  GM->NUM_currentDifficulty = Difficulty_Hard;
  Object* diver = GM->OBJ_tempCurrentLevel->AddChild("diver");
  diver->Hide();
  diver->SetPosition({0, 10, 0});
  diver->Add<Body>();
  diver->Add<Homming_SuicideEnemy>()->NUM_beginningTime = 0.2f;
  for (int flight = 1; flight <= 3; ++flight) {
    SCOPED_TRACE(flight);
    diver->Show();
    Play("wait 0.1");
    EXPECT_NEAR(glm::length(diver->Get<Body>()->velocity), 4, 1e-3f) << "the drift, at half";
    Play("wait 0.3");
    // Hard scales the dive from 8 to 11.2. If the scaled speed were written back, the second
    // flight would dive at 15.68 and the third at about 21.95.
    EXPECT_NEAR(glm::length(diver->Get<Body>()->velocity), 8 * 1.4f, 1e-3f) << "the dive";
    diver->Hide();
  }
}

}  // namespace
