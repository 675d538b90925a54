// The stage's timetable: wave groups that make their enemies when the stage is placed, count them
// into the run's totals and launch them at their time; the boss group waits until only the boss
// is left. And the switch that gives an enemy an easier weapon on early stages.

#include "enemies/enemy_waves.h"
#include "core/game_mnger.h"
#include "core/run_hud.h"
#include "enemies/enemy.h"
#include "enemies/enemy_move.h"
#include "enemies/enemy_saw.h"
#include "settings/sound.h"

REGISTER_COMPONENT(SetActiveEnemyGroup);

namespace {

// Added to each group's StartTime: a value of 5 comes due 8 s after set-up.
constexpr float kSetUpLead = 3;

// The enemy or saw that a member made.
Object* MadeChild(const EnemyMove& member) {
  for (const auto& child : member.object->Children()) {
    if (child->TryGet<Enemy>() != nullptr || child->TryGet<EnemySaw_Hit>() != nullptr) {
      return child.get();
    }
  }
  // An empty holder ends here, and OnCreate leaves it out of the totals.
  return nullptr;
}

}  // namespace

// Without an item drop, coins of 3 and 2 and a boss drop of 10 give 15 in a boss group and 5
// elsewhere. With one, a roll up to 25 counts the two coin fields and a higher roll a flat 5; a
// power item counts nothing.
int ExpectedCoins(const Enemy& enemy, bool bossGroup) {
  if (!enemy.OK_itemDrop) {
    return enemy.NUM_dropCoin + enemy.NUM_dropCoin2 + (bossGroup ? enemy.NUM_bossDropCoin : 0);
  }
  if (enemy.OK_PowItemDrop) {
    return 0;
  }
  return enemy.NUM_dropItem <= 25 ? enemy.NUM_dropCoin + enemy.NUM_dropCoin2 : 5;
}

// With 10 counted enemies, 9 destroyed is enough, as the tenth is the boss.
bool BossMayCome(int allEnemies, int destroyedEnemies, int sawEnemies, bool inPlay) {
  return destroyedEnemies >= allEnemies - 1 && inPlay && sawEnemies <= 0;
}

void SetActiveEnemyGroup::Bind(Binder& bind) {
  BIND(StartTime, OK_boss);
}

void SetActiveEnemyGroup::OnCreate() {
  for (const auto& child : object->Children()) {
    if (auto* member = child->TryGet<EnemyMove>()) {
      // Child order is kept, and BossStart launches the first entry.
      enemies.emplace_back(member);
    }
  }
  StartTime += kSetUpLead;
  // The children must exist before the counting loop below looks for them.
  for (EnemyMove* member : enemies) {
    member->EnemyActive();
  }
  if (OK_boss) {
    CallAfter(StartTime, &SetActiveEnemyGroup::BossON);
  } else {
    CallAfter(StartTime, &SetActiveEnemyGroup::ObjectOn);
  }
  for (EnemyMove* member : enemies) {
    Object* made = MadeChild(*member);
    if (made == nullptr) {
      continue;
    }
    if (auto* enemy = made->TryGet<Enemy>()) {
      ++GM->NUM_allEnemies;
      if (enemy->OK_itemDrop && !enemy->OK_PowItemDrop) {
        // Drawn before the call to ExpectedCoins, which reads the roll.
        enemy->NUM_dropItem = Random::Int(1, 100);
      }
      GM->NUM_GetCoinsMission += ExpectedCoins(*enemy, OK_boss);
    } else {
      ++GM->NUM_sawEnemies;
    }
  }
}

void SetActiveEnemyGroup::ObjectOn() {
  if (GM->GS == GameState::Gameover) {
    return;
  }
  // Each member still waits its own NUM_startTime from here.
  for (EnemyMove* member : enemies) {
    member->EnemyStart();
  }
}

void SetActiveEnemyGroup::BossON() {
  if (GM->GS != GameState::Gameover) {
    StartRoutine(&SetActiveEnemyGroup::BossStart);
  }
}

// Polls about every 0.1 s, then runs the warning alongside its own waits. A normal run starts the
// boss member after 3 + 2 = 5 s, a raid or weekly boss after 3 s; the member's NUM_startTime comes
// on top.
Routine SetActiveEnemyGroup::BossStart() {
  while (!BossMayCome(GM->NUM_allEnemies, GM->NUM_destroyEnemies, GM->NUM_sawEnemies,
                      GM->GS == GameState::Gameplay)) {
    co_await WaitForSecondsAndFrame(0.1f);
  }
  if (!GM->OK_raid) {
    StartRoutine(&SetActiveEnemyGroup::Boss_Warning);
  }
  co_await WaitForSeconds(3);
  if (!GM->OK_raid && !GM->OK_weeklyBoss) {
    GM->sound->BgmPlay(Bgm_Boss, 0.8f, 1);
    co_await WaitForSeconds(2);
  }
  if (!enemies.empty() && enemies.front()) {
    enemies.front()->EnemyStart();
  }
}

// In a normal run the banner goes after about 1 + 4 + 0.2 = 5.2 s and OK_backLock is cleared a
// second later; a weekly boss skips the first second. The controls stay hidden until the banner is
// gone.
Routine SetActiveEnemyGroup::Boss_Warning() {
  Object* banner = GM->hud->OBJ_BossWarning;
  banner->localScale = {1, 0, 0};
  TweenScale(banner, {1, 1, 0}, 0.2f);
  GM->hud->ShowControls(false);
  if (!GM->OK_weeklyBoss) {
    co_await WaitForSeconds(1);
  }
  GM->sound->SfxPlay(Sfx_BossWarning, 0.4f);
  banner->Show();
  co_await WaitForSeconds(4);
  TweenScale(banner, {1, 0, 0}, 0.1f);
  co_await WaitForSeconds(0.2f);
  banner->Hide();
  GM->hud->ShowControls(true);
  co_await WaitForSeconds(1);
  GM->OK_backLock = false;
}

// Below NUM_level the easier weapon, or none; from it on the normal one.
class SetActiveEnemyWeapon : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(NUM_level, OBJ_weapon);
    BIND_OPTIONAL(OBJ_EasyWeapon);
  }

  // With NUM_level 5, level 4 gets the easy weapon and level 5 the normal one.
  void OnCreate() override {
    const bool easy = GM->NUM_currentLevel < NUM_level;
    OBJ_weapon->SetActive(!easy);
    if (OBJ_EasyWeapon) {
      OBJ_EasyWeapon->SetActive(easy);
    }
  }

 private:
  int NUM_level = 0;
  Ref<Object> OBJ_weapon;
  Ref<Object> OBJ_EasyWeapon;
};

REGISTER_COMPONENT(SetActiveEnemyWeapon);
