#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/play_field.h"
#include "platform/platform.h"

class GameMnger;

// The fighters, by their index in the roster.
enum FighterIndex : int {
  Fighter1,
  Fighter2,
  Fighter3,
  Fighter4,
  Fighter5,
  Fighter6,
  Fighter7,
  Fighter8,
};

// The fighter in play: its numbers for the run, its guns, its drone's volleys, its ultimate and
// everything that happens when something touches it. Each of the eight fighter objects carries one;
// the one flown is GM->OBJ_Player. The HP is not kept here: it is the value of the hub's HP bar.
class Player : public Component {
 public:
  static constexpr int kMuzzles = 8;
  static constexpr int kLaunchPoints = 6;

  // Which fighter this is.
  int NUM_fighter = Fighter1;

  // The run's numbers. NUM_atk and NUM_fireTime are the template's; the drone writes
  // NUM_atkMissile when it is enabled.
  float NUM_hp = 25;
  float lowHp = 0;
  bool OK_lowHp = false;
  float NUM_atk = 1;
  float NUM_atkMissile = 1;
  float baseAtk = 0;
  float NUM_fireTime = 0.102f;
  float edit_fireMissileTime = 0;
  float NUM_tempAtk = 0;
  float NUM_tempFireTime = 0;
  float NUM_resultAtk = 0;
  float NUM_resultMissileAtk = 0;
  int NUM_playerLevel = 0;
  int stageLevel = 0;

  // The one-hit item shield, the timed shield, and whether the fighter went down in this run.
  bool OK_ItemShield = false;
  bool OK_shield = false;
  bool OK_Pdestroyed = false;

  // An ultimate of Fighter1, Fighter5 or Fighter7 is firing; the power-up shot is running.
  bool OK_SkillFire = false;
  bool OK_PowerupShot = false;

  // Muzzles of the main gun, the drone's launch points (copied in by the drone) and the ultimate's.
  std::vector<Ref<Object>> POS_firePosition;
  std::array<Ref<Object>, kLaunchPoints> POS_missilePosition;
  std::vector<Ref<Object>> POS_fireSkillPosition;

  // [0] the muzzle flash, [1] the glow of the power-up shot and the ultimate.
  std::vector<Ref<Object>> OBJ_fireEffect;

  // What the guns fire: main bullet, ultimate bullet or skill object, the drone's missile (written
  // by the drone) and power-up bullet. Each comes from the play field's pool of its template, which
  // the run's clean-up empties. Fighter7 also bobs its gun pods.
  Template bulletTemplate;
  Template skillTemplate;
  Template missileTemplate;
  Template powerTemplate;
  Ref<Object> bobbingObject;

  // Where its main bullets strike: the template, and the ten made of it when the fighter first
  // flies, which every run of this fighter installs on the play field.
  Template OBJ_hitEffect;
  PlayField::HitEffects pooled_bulletHitEff;

  // The fighter's picture, drawn blank in a hit flash.
  Ref<Image> RD;

  // At every run start and continue: computes the run's numbers, fills the HP bar, shows the buff
  // icons and then the controls.
  void HpSliderEffect();

  // Fire.
  void MainShotStart();
  void MainShotStop();
  void PowerupShotStart();
  void PowerupShotStop();
  void UltimateShotStart();
  void UltimateShotStop();
  void PlayerShotStop();
  void MissileShotStart();
  void MissileShotStop();

  // Damage from weapons that hit by other means than a contact. Neither tests a shield: callers
  // test OK_shield and OK_Pdestroyed first, and call ShieldItemOff instead while OK_ItemShield.
  void DamageCheck(float enemyAtk);
  void ShieldItemOff();

  // A particle of an enemy's effect touched the fighter.
  void ParticleHit();

  void ShieldOff();
  void PlayerRespwan_shield(float time);
  void PlayerDestroy();
  void PlayerUiDamageOff();
  void LowHpEffect_Start();
  void HitColorOriginal();
  void HitColorChange();
  void TimeReturn();
  void CameraReset();

  // Ends the power-up overlay and the low-HP warning at a run's end.
  void ClearEffects();

  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine HpSliderEffect2();
  void EnamyHitEffect();
  void EnamyHitEffectSetting();
  Routine MainShot();
  Routine PowerupShot();

  // Before a gun's first volley: the muzzle flash comes up and a bobbing gun pod starts to bob.
  Routine ReadyGun(float bobDepth, float bobSeconds);
  // After a volley, the rest of the interval; some volleys also wait a frame more.
  Routine RestAfterVolley(float seconds, bool extraFrame);
  void StopBobbing();
  Routine Barrage(int points, bool atFireRate);
  Routine UltimateShot03();
  Routine UltimateShot04();
  Routine UltimateShot07();
  Routine UltimateShot08();
  Routine MissileShot(int drone);
  Routine ItemGetColor();
  Routine ShieldColorChange();
  Routine LowHpEffect();
  Routine ScreenEffect_Start();
  Routine ScreenEffect_End();

  void ComputeRunNumbers();
  void TakeDamage(float damage);
  void DamageReaction(bool missile, Vec3 at);
  void GetDamageEff(int effType);
  Object* Fire(const Template& shot, int muzzle, Vec3 shift = Vec3(0),
               std::optional<float> angle = std::nullopt);
  Object* FireFromSkillPoint(int point);
  void ShieldOn();
  void ShieldEnd();
  void ShowGlow(bool shown);
  void ShakeCamera(float duration, float strength, int vibrato, int randomness);
  void SetShotVolume(float volume);
  Object* FireMissile(int point, Quat rotation);
  // Leaves the rotation as the pool kept it.
  Object* FireMissile(int point);
  int Grade() const;

  Vec3 cameraRest_{0};
};
