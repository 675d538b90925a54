#include <cmath>
#include <map>

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/enemy.h"
#include "enemies/enemy_bomb.h"
#include "fighter/player.h"
#include "game_fixture.h"

namespace {

constexpr double kSecondsOnScreenBeforeKill = 4.5;
constexpr double kSecondsTargetableBeforeKill = 2;

// Flies the parade of every enemy and weapon in place of stage 1, with a gunner that shoots down
// each enemy once it has been on screen long enough to fire, and a skill shot for each saw. The
// round bomb is left to burst on its fuse.
class ParadeTest : public GameTest {
 protected:
  void SetUp() override {
    Play("veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart");
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(GM->OBJ_tempCurrentLevel); }, 20));
    Destroy(GM->OBJ_tempCurrentLevel);
    GM->NUM_allEnemies = GM->NUM_destroyEnemies = GM->NUM_PlayerDestroyEnemies = 0;
    GM->NUM_sawEnemies = GM->NUM_GetCoinsMission = 0;
    GM->OBJ_tempCurrentLevel = Template("templates/enemies/parade").Instantiate();
  }

  // One look over the field, four times a second.
  void Gun() {
    const double now = Time::Now();
    for (Object* craft : FindWithTag(kEnemyTag)) {
      Enemy* enemy = craft->TryGet<Enemy>();
      const float y = craft->Position().y;
      const auto* bomb = craft->TryGet<EnemyBomb>();
      const bool leftToItsFuse = bomb != nullptr && !bomb->BombType2 && bomb->NUM_DestroyTime < 10;
      if (enemy == nullptr || enemy->Edestroyed || leftToItsFuse || y > 9.5f || y < -7.5f) {
        continue;
      }
      const double seen = seen_.try_emplace(craft, now).first->second;
      const double targetable = targetable_.try_emplace(craft, now).first->second;
      const bool leaving = y < -5.5f || std::abs(craft->Position().x) > 5.2f;
      const bool ready = now - seen >= kSecondsOnScreenBeforeKill &&
                         now - targetable >= kSecondsTargetableBeforeKill;
      if (!(ready || (leaving && craft->GetLayer() == kEnemyLayer))) {
        continue;
      }
      enemy->OK_shield = false;
      enemy->OnDamage(1e6f);
      if (enemy->Edestroyed && !enemy->OK_weapon) {
        ++kills_;
      }
    }
    for (auto it = targetable_.begin(); it != targetable_.end();) {
      it =
          it->first && it->first->GetLayer() == kEnemyLayer ? std::next(it) : targetable_.erase(it);
    }
    for (Object* saw : FindWithTag(kSawTag)) {
      if (saw->Position().y < 5 && !shotSaws_.contains(saw)) {
        shotSaws_[saw] = true;
        Object* skillShot = GM->OBJ_tempCurrentLevel->AddChild("skill shot");
        skillShot->SetLayer(kPlayerSkillLayer);
        skillShot->SetPosition(saw->Position());
        skillShot->Add<Collider>()->radius = 0.5f;
      }
    }
  }

  // Flies until the run is cleared or the time is up.
  void Fly(double seconds) {
    for (int frame = 0; frame < seconds * 60 && !GM->OK_stageClear; ++frame) {
      // The fighter flies shielded, and its own shots do no harm: the gunner does the killing.
      if (GM->player) {
        GM->player->OK_shield = true;
      }
      GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
      if (frame % 15 == 0) {
        Gun();
      }
      game.Step();
    }
  }

  std::map<Ref<Object>, double> seen_;
  std::map<Ref<Object>, double> targetable_;
  std::map<Ref<Object>, bool> shotSaws_;
  int kills_ = 0;
};

TEST_F(ParadeTest, EveryEnemyAndWeaponFliesToTheEndWithTheCountersRight) {
  EXPECT_EQ(GM->NUM_allEnemies, 50);
  EXPECT_EQ(GM->NUM_sawEnemies, 2);
  Fly(200);
  ASSERT_TRUE(GM->OK_stageClear) << GM->NUM_destroyEnemies << " of " << GM->NUM_allEnemies
                                 << " gone, " << GM->NUM_sawEnemies << " saws left";
  EXPECT_EQ(GM->NUM_destroyEnemies, GM->NUM_allEnemies);
  EXPECT_EQ(kills_, GM->NUM_allEnemies - 1);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, kills_) << "the bomb that burst on its fuse is no kill";
  EXPECT_EQ(GM->NUM_sawEnemies, 0);

  for (int kind = 0; kind < PlayField::kBulletKinds; ++kind) {
    EXPECT_FALSE(GM->playField->ReturnBulletList(kind).Objects().empty()) << "bullet " << kind;
  }
  for (int kind = 0; kind < PlayField::kMissileKinds; ++kind) {
    EXPECT_FALSE(GM->playField->ReturnMissileList(kind).Objects().empty()) << "missile " << kind;
  }
  Play("until StageClear 15");
}

}  // namespace
