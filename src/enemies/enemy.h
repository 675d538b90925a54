#pragma once

#include "core/play_field.h"
#include "platform/platform.h"

// The endless modes' HP and the fighter's attack, from the kills (bomb defence) or the seconds
// survived (rocket dodge).
struct EndlessScaling {
  float enemyHp;

  // The share by which the fighter's endless attack grows.
  float attackGrowth;
};
EndlessScaling BombDefenceScaling(int enemiesGone, bool carrier);
EndlessScaling RocketDodgeScaling(float secondsSurvived, bool carrier);

// What makes an object a target: its HP bar, its shield, the damage it takes from the fighter's
// bullets, drone missiles, bomb and skills, and its death with coins, kill count and explosion.
// Every ordinary enemy, every destructible boss part and every boss body carries one. A wave
// member holds the enemy as its first child, and the enemy's death removes that holder.
class Enemy : public Component {
 public:
  Ref<SoundSource> AS_Damage;
  Ref<SoundSource> AS_missileDamage;

  // The template's base HP; at start, the scaled maximum.
  float NUM_enemyHp = 10;

  // Its value is the HP. Hidden until the first damage.
  Ref<Slider> hpSlider;

  // An item carrier runs the drop step when it is shot down; OK_PowItemDrop always drops power.
  bool OK_itemDrop = false;
  bool OK_PowItemDrop = false;

  // The drop roll 1..99, drawn by the wave for carriers without OK_PowItemDrop.
  int NUM_dropItem = 0;

  // Bursts through its sibling EnemyBomb instead of dropping an item.
  bool OK_bomb = false;

  // A boss part: its destruction is not counted and never ends the stage.
  bool OK_weapon = false;

  // May leave the play area without being removed.
  bool OK_areaFree = false;

  // A boss body: reaching the stage total leaves the clear to the boss's own sequence.
  bool OK_boss = false;
  bool OK_eventHalloween = false;

  // Spared by the play area's exit for the first 2 s.
  bool OK_areaDealy = false;

  // No damage while set; the play area clears it when the enemy enters the screen.
  bool OK_shield = true;

  // Set once, by the death step or by the play area when it removes the enemy.
  bool Edestroyed = false;

  // Seconds between the death and the removal of the holder (bosses use 20).
  float NUM_destroyTime = 0;

  // The next of the ten hit effects to use.
  int NUM_hitEff = 0;
  int NUM_missileHitEff = 0;

  Ref<Image> RD;
  int NUM_ExplosionType = ExplosionSmall;

  // The speed floor that the movers apply.
  float NUM_minMoveSpeed = 0;

  int NUM_dropCoin = 1;
  int NUM_dropCoin2 = 0;

  // Scatter radius of dropped coins; grows with each first-kind coin.
  float coinpos = 0.1f;

  // What a boss group adds to the coins the stage can drop.
  int NUM_bossDropCoin = 0;

  // A hit flash is under way.
  bool ok_Hit = false;

  // Damage by an amount, as the fighter's flame and lightning deal it.
  void OnDamage(float damage);

  // Damage by the screen bomb.
  void BombDamage();

  // The death step: 1 shot down (coins and kill credit), 0 removed without either. Once only.
  void EnemyDestroy(int NUM_destroy);

  void ItemDrop();
  void HitColorChange();

  // The explosion of a mine that the fighter touched; marks, counts and drops nothing.
  void MineExplosion();

  void CoinDrop();
  void CoinDrop_boss() { CoinDrop(); }
  void CoinDrop2();

  // Ends the grace of OK_areaDealy.
  void AreaDealy2() { OK_areaDealy = false; }

  // The bomb burst or the drop step, then the death: what a lethal hit does.
  void Kill();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void ApplyEndless(EndlessScaling scaling);
  void TakeHit(float damage);
  void ShowBarOnFirstDamage();
  void HitColorOriginal();
  void CoinDrop_Pooled();
  void CoinDrop_Pooled2();
  void GetEnemyExplosion();
  void CountAsGone(int NUM_destroy);
  void PlaceHitEffect(int& index, Vec3 position, const PlayField::HitEffects& effects);
  void RemoveHolder();

  Ref<Object> holder_;
};

// Enemy HP at stage play: base x (1 + 0.2 x (stage + difficulty - 1)).
float ScaledEnemyHp(float base, int stage, int difficulty);

// "007", "042", "123".
std::string InfinityScoreText(int kills);
