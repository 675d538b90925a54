/*
 * Drops bodies from above the field and checks what happens when they leave at the bottom: enemies
 * and saws change the counters that clear the stage, while shots are only switched off. Spawn
 * builds a hidden holder with one member, Launch adds the enemy component and shows it, and the
 * tests then let time pass and read the counters on GM. The refs in members_ follow launch order
 * and tell whether a holder still exists.
 */
#include "core/active_area.h"

#include "core/game_mnger.h"
#include "core/layers.h"
#include "enemies/enemy.h"
#include "enemies/enemy_saw.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "modes/game_mode.h"

namespace {

// An enemy that flies through the field from above and out at the bottom, under its holder.
class ActiveAreaTest : public GameTest {
 protected:
  void SetUp() override {
    FlyEmptyStageOne();
    // Nothing here is to be shot down.
    GM->player->PlayerShotStop();
  }

  // Inactive, so that the caller can finish it before it flies.
  Object& Spawn(Layer layer, float x) {
    Object* holder = GM->OBJ_tempCurrentLevel->AddChild("holder");
    holder->Hide();
    Object* member = holder->AddChild("member");
    member->SetLayer(layer);
    member->SetPosition({x, 14, 0});
    member->Add<Collider>()->radius = 0.5f;
    member->Add<Body>()->velocity = {0, -20};
    members_.emplace_back(holder);
    return *member;
  }

  template <class Kind>
  Kind& Launch(Layer layer, float x) {
    Object& member = Spawn(layer, x);
    Kind& kind = *member.Add<Kind>();
    // The bar is attached while the holder is still hidden, so the enemy has it from its first
    // active frame.
    kind.hpSlider = member.AddChild("hp")->Add<Slider>();
    member.Parent()->Show();
    return kind;
  }

  std::vector<Ref<Object>> members_;
};

TEST_F(ActiveAreaTest, EnemiesBecomeTargetsInsideAndCountAsGoneWhenTheyLeave) {
  GM->NUM_allEnemies = 2;
  Object& spared = Spawn(kEnemyLayer, -2);
  Enemy& free = *spared.Add<Enemy>();
  free.hpSlider = spared.AddChild("hp")->Add<Slider>();
  free.OK_areaFree = true;
  spared.Parent()->Show();
  Enemy& passing = Launch<Enemy>(kEnemyLayer, 2);
  // At 20 units a second from y 14, the member is near y 8 after 0.3 s and near y -22 after 1.8 s.
  Play("wait 0.3");
  EXPECT_FALSE(passing.OK_shield) << "it can be hit on screen";
  Play("wait 1.5");
  EXPECT_EQ(GM->NUM_destroyEnemies, 1);
  EXPECT_FALSE(members_[1]) << "its holder went with it";
  EXPECT_TRUE(members_[0]);
  EXPECT_FALSE(GM->OK_stageClear);

  // Counts the spared enemy by hand, 1 to 2, because it left without counting itself.
  ++GM->NUM_destroyEnemies;
  Launch<Enemy>(kEnemyLayer, 0);
  Play("wait 1.8");
  EXPECT_TRUE(GM->OK_stageClear) << "the last one out clears the stage";
}

TEST_F(ActiveAreaTest, InTheBlockadeMissionAnEnemyThatGetsPastCountsAsEscaped) {
  // Ten expected enemies keep the two launched here from clearing the stage between the checks.
  GM->NUM_allEnemies = 10;
  GM->NUM_gameMode = SMission_Mode4;
  GM->gameMode->NUM_escape = 0;
  // Tough enough to outlast the drone's missiles on its way through.
  const auto launchTough = [this](float x) {
    Slider& bar = *Launch<Enemy>(kEnemyLayer, x).hpSlider;
    bar.SetMax(1e6f);
    bar.SetValue(1e6f);
  };
  launchTough(1);
  Play("wait 1.8");
  EXPECT_EQ(GM->gameMode->NUM_escape, 1);
  GM->NUM_gameMode = SMission_None;
  launchTough(-1);
  Play("wait 1.8");
  EXPECT_EQ(GM->NUM_destroyEnemies, 2);
  EXPECT_EQ(GM->gameMode->NUM_escape, 1) << "only in that mission";
}

TEST_F(ActiveAreaTest, SawsCountOnlyOnceBelowTheFighterAndShotsGoBackToTheirPool) {
  GM->NUM_sawEnemies = 1;
  // With no ordinary enemies expected or counted, the saw alone holds the stage open.
  GM->NUM_allEnemies = GM->NUM_destroyEnemies = 0;
  Launch<EnemySaw_Hit>(kSawLayer, 1);
  Spawn(kEnemyBulletLayer, -1).Parent()->Show();
  Play("wait 1.8");
  EXPECT_EQ(GM->NUM_sawEnemies, 0);
  // Unlike an enemy's holder, this one outlives the exit, so its member can still be asked whether
  // it is active.
  EXPECT_FALSE(members_[1]->Child(0)->IsActive()) << "a shot that leaves is switched off";
  EXPECT_TRUE(GM->OK_stageClear);
}

}  // namespace
