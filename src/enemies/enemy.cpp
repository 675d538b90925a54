/*
 * Carries an enemy from its scaled HP through hits to its death, with the HP held in the slider
 * itself. OnCreate sets the HP; projectile contacts, OnDamage and BombDamage then subtract from
 * it, and a lethal hit drops any item before EnemyDestroy pays coins, counts the enemy, shows the
 * explosion and removes the holder. Edestroyed guards those entries so that a death runs once. The
 * counts and the fighter's attack live in the shared GM, so one enemy's creation or death affects
 * the whole run.
 */
#include "enemies/enemy.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/run_end.h"
#include "core/run_hud.h"
#include "enemies/enemy_bomb.h"
#include "fighter/player.h"
#include "fighter/player_drone.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode_infinity.h"
#include "rewards/event_halloween_mission.h"
#include "rewards/event_manager.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(Enemy);

namespace {

constexpr float kFlashSeconds = 0.05f;

// Strong enough to show every hit, light enough that a craft under steady fire keeps its colours.
constexpr float kFlashStrength = 0.55f;
constexpr float kAreaGraceSeconds = 2;
constexpr float kCoinScatterLimit = 2;

// What an explosion kind shakes and vibrates.
struct ExplosionFeel {
  // Zero seconds means no camera shake; the vibration runs whatever the kind.
  float shakeSeconds;
  float shakeStrength;
  int vibrato;
  int vibrationMs;
  int amplitude;
};

ExplosionFeel FeelOf(int kind) {
  switch (kind) {
    case ExplosionSmall:
      return {0, 0, 0, 10, 50};
    case ExplosionMedium:
    case ExplosionBig:
      return {0.6f, 0.2f, 30, 15, 100};
    case ExplosionHuge:
      return {1, 0.4f, 20, 20, 150};
    default:
      return {0, 0, 0, 15, 100};
  }
}

// The pick-up objects that a drop moves and shows, found by their names in the scene.
Object* SceneObject(std::string_view name) {
  // Climbs to the topmost parent so that the search covers the whole tree GM sits in, not just
  // what is below it.
  Object* root = GM->object;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  return root->Find(name);
}

// Moves an object already in the scene instead of making one, so a second drop of the same item
// takes it to the new place. A name that isn't found drops nothing.
void PlaceItem(std::string_view name, Vec3 at) {
  if (Object* item = SceneObject(name)) {
    item->SetPosition(at);
    item->Show();
  }
}

// Gives null for a coin kind without a template, and the droppers then skip the coin.
Pool* CoinPool(int kind) {
  const std::string name = fmt::format("templates/pickups/coin_{}", kind);
  return Template::Exists(name) ? &GM->playField->PickupPool(Template(name)) : nullptr;
}

}  // namespace

// Base 10 at stage 3 and difficulty 1 gives 10 + 10 x 0.2 x 3 = 16.
float ScaledEnemyHp(float base, int stage, int difficulty) {
  return base + base * 0.2f * static_cast<float>(difficulty + stage - 1);
}

// After 100 enemies gone, HP is 90 + 100 x 0.021 x 90 = 279, or 837 for a carrier, and the attack
// growth is 2.
EndlessScaling BombDefenceScaling(int enemiesGone, bool carrier) {
  const float hp = 90 + static_cast<float>(enemiesGone) * 0.021f * 90;
  return {carrier ? hp * 3 : hp, 0.02f * static_cast<float>(enemiesGone)};
}

// At 100 s, HP is 369, or 1107 for a carrier, with an attack growth of 3.
EndlessScaling RocketDodgeScaling(float secondsSurvived, bool carrier) {
  const float hp = 90 + secondsSurvived * 0.031f * 90;
  return {carrier ? hp * 3 : hp, 0.03f * secondsSurvived};
}

// Pads to three digits; from 1000 on the text simply grows longer.
std::string InfinityScoreText(int kills) {
  if (kills < 10) {
    return fmt::format("00{}", kills);
  }
  return kills < 100 ? fmt::format("0{}", kills) : fmt::format("{}", kills);
}

void Enemy::Bind(Binder& bind) {
  BIND(NUM_enemyHp, hpSlider, OK_itemDrop, OK_PowItemDrop, NUM_dropItem, OK_bomb, OK_weapon,
       OK_areaFree, OK_boss, OK_eventHalloween, OK_areaDealy, OK_shield, NUM_destroyTime,
       NUM_ExplosionType, NUM_minMoveSpeed, NUM_dropCoin, NUM_dropCoin2, NUM_bossDropCoin);
  BIND_OPTIONAL(RD);
  OPERATIONS(&Enemy::OnDamage, &Enemy::BombDamage, &Enemy::EnemyDestroy, &Enemy::CoinDrop);
}

// Scaling uses the stage, kills or time at this moment, so in the endless modes a living enemy
// keeps its HP while later ones come stronger. Modes outside the three cases keep the template's
// HP.
void Enemy::OnCreate() {
  const bool carrier = OK_itemDrop;
  switch (GM->NUM_infinityMode) {
    case Infinity_None:
      NUM_enemyHp = ScaledEnemyHp(NUM_enemyHp, GM->NUM_currentLevel, GM->NUM_currentDifficulty);
      break;
    case Infinity_Bomb:
      ApplyEndless(BombDefenceScaling(GM->NUM_destroyEnemies, carrier));
      break;
    case Infinity_Roket:
      ApplyEndless(
          RocketDodgeScaling(static_cast<float>(GM->infinityMode->roket_PlayTime), carrier));
      break;
    default:
      break;
  }
  // Value and maximum start equal, which ShowBarOnFirstDamage later takes to mean unhurt.
  hpSlider->SetMax(NUM_enemyHp);
  hpSlider->SetValue(NUM_enemyHp);
  AS_Damage = GM->AS_enemyDamage;
  AS_missileDamage = GM->AS_enemyMissileDamage;
  if (OK_areaDealy) {
    CallAfter(kAreaGraceSeconds, &Enemy::AreaDealy2);
  }
}

// The endless modes grow the fighter's attack with the enemies' HP, up to its run attack.
void Enemy::ApplyEndless(EndlessScaling scaling) {
  NUM_enemyHp = scaling.enemyHp;
  const Player* fighter = GM->player;
  if (fighter == nullptr) {
    return;
  }
  const float growth = scaling.attackGrowth;
  // Growth 2 gives 5 + 5 x 2 = 15, unless the run attack is lower. The result goes to GM, so the
  // newest enemy sets the attack that hits all of them.
  GM->NUM_playerAtk = std::min(5 + 5 * growth, fighter->NUM_resultAtk);
  const float missile = fighter->NUM_atkMissile;
  // Missiles start from 4 times their base: growth 0.5 still gives 4 x, growth 2 gives 8 x, both
  // capped by the run's missile attack.
  GM->NUM_playerAtkMissile =
      std::min(std::max(growth * 4 * missile, 4 * missile), fighter->NUM_resultMissileAtk);
  // Derived from the attack just capped, so it has to come after it: from 15, Fighter8 gets 6 and
  // Fighter7 gets 24.
  if (GM->NUM_currentPlayer == Fighter8) {
    GM->NUM_playerExtraAtk = GM->NUM_playerAtk * 4 * 0.1f;
  } else if (GM->NUM_currentPlayer == Fighter7) {
    GM->NUM_playerExtraAtk = GM->NUM_playerAtk * 8 * 0.2f;
  }
}

void Enemy::OnTriggerEnter(Collider& other) {
  if (Edestroyed) {
    return;
  }
  const Layer layer = other.GetLayer();
  const bool bullet = layer == kPlayerBulletLayer;
  if (!bullet && layer != kPlayerMissileLayer) {
    return;
  }
  // A shield leaves the projectile in flight: a bullet passes unchanged and a missile only loses
  // its homing.
  if (OK_shield) {
    if (auto* missile = other.object->TryGet<HommingMissile_Player>(); missile && !bullet) {
      missile->Stop_Homing();
    }
    return;
  }
  other.object->Hide();
  const Vec3 at = other.object->Position();
  if (bullet) {
    if (AS_Damage) {
      AS_Damage->Play();
    }
    PlaceHitEffect(NUM_hitEff, at, GM->playField->pooled_bulletHitEff);
    TakeHit(GM->NUM_playerAtk);
  } else {
    if (AS_missileDamage) {
      AS_missileDamage->Play();
    }
    PlaceHitEffect(NUM_missileHitEff, at, GM->playField->pooled_missileHitEff);
    TakeHit(GM->NUM_playerAtkMissile);
  }
}

// Each enemy takes the flying craft's ten hit effects in turn, restarting the one it takes.
void Enemy::PlaceHitEffect(int& index, Vec3 position, const PlayField::HitEffects& effects) {
  // The index advances before use, so the first hit takes effect 1, and 9 wraps to 0.
  index = index + 1 >= PlayField::kHitEffects ? 0 : index + 1;
  Object* effect = effects[index];
  if (effect == nullptr) {
    return;
  }
  effect->Hide();
  effect->SetPosition(position);
  effect->Show();
}

void Enemy::TakeHit(float damage) {
  HitColorChange();
  // Must run before the subtraction, since afterwards the value no longer equals the maximum.
  ShowBarOnFirstDamage();
  hpSlider->SetValue(hpSlider->Value() - damage);
  if (hpSlider->Value() <= 0) {
    Kill();
  }
}

void Enemy::ShowBarOnFirstDamage() {
  if (hpSlider->Value() == hpSlider->Max()) {
    hpSlider->object->Show();
  }
}

// Callers test Edestroyed first, because the burst and the drop here don't. OK_bomb wins over
// OK_itemDrop, so an enemy with both drops no item. The drop precedes EnemyDestroy because it may
// change the coin amounts paid there.
void Enemy::Kill() {
  if (OK_bomb) {
    if (auto* bomb = object->TryGet<EnemyBomb>()) {
      bomb->BombFire();
    }
  } else if (OK_itemDrop) {
    ItemDrop();
  }
  EnemyDestroy(1);
}

void Enemy::OnDamage(float damage) {
  if (OK_shield || Edestroyed) {
    return;
  }
  TakeHit(damage);
}

void Enemy::BombDamage() {
  if (OK_shield || Edestroyed) {
    return;
  }
  HitColorChange();
  hpSlider->object->Show();
  hpSlider->SetValue(hpSlider->Value() - GM->NUM_playerAtk * GM->NUM_bombDamage);
  if (hpSlider->Value() > 0) {
    return;
  }
  // This path doesn't go through Kill, so an OK_bomb enemy brought down by the screen bomb doesn't
  // burst.
  if (OK_itemDrop) {
    ItemDrop();
    // The second challenge asks for a carrier brought down by the bomb.
    GM->challengeMode->NUM_challenge2Mission3 = 1;
  }
  EnemyDestroy(1);
}

void Enemy::HitColorChange() {
  // Hits during a running flash neither restart nor lengthen it, so one reset is pending at a
  // time.
  if (ok_Hit || !RD) {
    return;
  }
  ok_Hit = true;
  RD->flash = kWhite.WithAlpha(kFlashStrength);
  CallAfter(kFlashSeconds, &Enemy::HitColorOriginal);
}

void Enemy::HitColorOriginal() {
  if (RD) {
    RD->flash = kWhite.WithAlpha(0);
  }
  ok_Hit = false;
}

void Enemy::ItemDrop() {
  const Vec3 at = object->Position();
  // Returns before the roll, so the template's own coin amounts stay in force.
  if (OK_PowItemDrop) {
    PlaceItem("OBJ_PowItem", {at.x, at.y + 0.5f, -0.5f});
    if (!GM->OK_testPlay) {
      ++GM->NUM_MissionSupplyKill;
    }
    return;
  }
  if (OK_eventHalloween && GM->eventManager->halloween) {
    GM->eventManager->halloween->CountPumpkin();
  }
  // Up to 25 is power, but at stage 30 or below in mode 0 nothing appears. Otherwise 26 to 50 is
  // HP, 51 to 75 a shield and the rest a bomb: a roll of 60 places the shield.
  if (NUM_dropItem <= 25) {
    if (GM->NUM_currentLevel > 30 || GM->NUM_gameMode >= 1) {
      PlaceItem("OBJ_PowItem", {at.x, at.y + 0.8f, -0.8f});
    }
  } else {
    const char* item = NUM_dropItem <= 50   ? "OBJ_itemHp"
                       : NUM_dropItem <= 75 ? "OBJ_itemShield"
                                            : "OBJ_itemBomb";
    PlaceItem(item, {at.x, at.y + 0.5f, -0.5f});
    // Replaces the template's amounts; the EnemyDestroy that follows pays these 5 coins.
    NUM_dropCoin = 5;
    NUM_dropCoin2 = 0;
  }
  if (!GM->OK_testPlay && !OK_eventHalloween) {
    ++GM->NUM_MissionSupplyKill;
  }
}

// With 0 the enemy still vibrates, explodes and counts toward the stage total; only the coins and
// the fighter's credit are left out.
void Enemy::EnemyDestroy(int NUM_destroy) {
  if (Edestroyed) {
    return;
  }
  const ExplosionFeel feel = FeelOf(NUM_ExplosionType);
  Vibration::CreateOneShot(feel.vibrationMs, feel.amplitude);
  if (NUM_destroy >= 1) {
    CoinDrop();
  }
  if (!OK_weapon) {
    CountAsGone(NUM_destroy);
  }
  Edestroyed = true;
  GetEnemyExplosion();
  // Kept in a member because RemoveHolder may run later. An enemy without a parent is its own
  // holder.
  holder_ = object->Parent() != nullptr ? object->Parent() : object;
  if (NUM_destroyTime <= 0) {
    RemoveHolder();
  } else {
    CallAfter(NUM_destroyTime, &Enemy::RemoveHolder);
  }
}

void Enemy::CountAsGone(int NUM_destroy) {
  ++GM->NUM_destroyEnemies;
  GM->NUM_PlayerDestroyEnemies += NUM_destroy;
  GM->hud->Count_EnemyDestroy();
  // With 40 enemies in all, the 39th only updates the title. The 40th shields the fighter and
  // clears the stage, provided NUM_sawEnemies is not above 0.
  if (GM->NUM_destroyEnemies < GM->NUM_allEnemies || GM->NUM_sawEnemies > 0) {
    GM->hud->DestroyTitle();
  } else {
    if (GM->player) {
      GM->player->OK_shield = true;
    }
    if (!OK_boss) {
      GM->runEnd->StageClear();
    }
  }
  if (NUM_destroy == 1 && GM->NUM_infinityMode == Infinity_Bomb && GM->hud->TXT_infinityScore) {
    GM->hud->TXT_infinityScore->SetText(InfinityScoreText(GM->NUM_PlayerDestroyEnemies));
  }
}

void Enemy::RemoveHolder() {
  Destroy(holder_);
}

void Enemy::GetEnemyExplosion() {
  // An unknown kind shows the small explosion, while FeelOf still gives it the default vibration.
  const int kind = NUM_ExplosionType >= ExplosionSmall && NUM_ExplosionType <= ExplosionHuge
                       ? NUM_ExplosionType
                       : ExplosionSmall;
  GM->playField->GetEnemyExplosion(static_cast<ExplosionKind>(kind), object->Position());
  const ExplosionFeel feel = FeelOf(NUM_ExplosionType);
  // In bomb defence the big explosion doesn't shake the camera; the medium one, with the same
  // feel, still does.
  const bool calm = NUM_ExplosionType == ExplosionBig && GM->NUM_infinityMode == Infinity_Bomb;
  if (feel.shakeSeconds > 0 && !calm) {
    PlayField::CameraShaking(feel.shakeSeconds, feel.shakeStrength, feel.vibrato, 90);
  }
}

void Enemy::MineExplosion() {
  if (!Edestroyed) {
    GetEnemyExplosion();
  }
}

void Enemy::CoinDrop() {
  for (int coin = 0; coin < NUM_dropCoin; ++coin) {
    CoinDrop_Pooled();
  }
  CoinDrop2();
}

void Enemy::CoinDrop2() {
  for (int coin = 0; coin < NUM_dropCoin2; ++coin) {
    CoinDrop_Pooled2();
  }
}

void Enemy::CoinDrop_Pooled() {
  // Starting at 0.1, the first coin scatters within 0.2 each way, and the spread levels off near 2
  // after about nineteen coins.
  if (coinpos < kCoinScatterLimit) {
    coinpos += 0.1f;
  }
  if (Pool* coins = CoinPool(0)) {
    const Vec3 at = object->Position();
    coins->Spawn({at.x + Random::Float(-coinpos, coinpos),
                  at.y + Random::Float(-coinpos, coinpos) + 0.1f, 0});
  }
}

// Uses the spread the first-kind coins left behind without widening it, so CoinDrop's order
// matters.
void Enemy::CoinDrop_Pooled2() {
  if (Pool* coins = CoinPool(1)) {
    const Vec3 at = object->Position();
    coins->Spawn({at.x + Random::Float(-coinpos, coinpos),
                  at.y + Random::Float(-coinpos, coinpos) + 0.1f, 0});
  }
}
