// The smaller enemy weapons: a gun that turns toward the fighter between bursts, a launcher of
// small drones, and a flame that hurts the fighter on contact and then rests a moment.

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_layers.h"
#include "fighter/player.h"

// Bursts along its muzzle; between bursts it turns toward the fighter. It never sets a bullet's
// speed: bullets fly at the speed they already hold.
class EnemyFire_Cross : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(NUM_BulletType, NUM_beginningTime, NUM_fireTime, SemiAutoShotTime, NUM_bullet,
         POS_firePosition, OK_homing, NUM_homingSpeed, OK_soundOff, NUM_shotOffTime);
    BIND_OPTIONAL(AS, OBJ_fireEffect);
    OPERATIONS(&EnemyFire_Cross::ShotOff);
  }

  void OnStart() override { EnemyFire_Start(); }
  void OnDisable() override { ShotOff(); }

  void EnemyFire_Start() {
    pooledBullets = &GM->playField->ReturnBulletList(NUM_BulletType);
    StartRoutine(&EnemyFire_Cross::SemiAutoFire);
    if (NUM_shotOffTime > 0) {
      CallAfter(NUM_shotOffTime, &EnemyFire_Cross::ShotOff);
    }
    const int difficulty = GM->NUM_currentDifficulty;
    const float factor = 1 - 0.1f * static_cast<float>(difficulty);
    NUM_bullet += difficulty;
    NUM_fireTime *= factor;
    SemiAutoShotTime *= factor;
    MuteIfEffectsMuted(AS);
  }

  void ShotOff() { StopRoutine(&EnemyFire_Cross::SemiAutoFire); }

  Object* GetPooledObject() { return pooledBullets->Take(); }

 private:
  void Homing(bool on) {
    if (OK_homing) {
      SwitchRoutine(&EnemyFire_Cross::PlayerHoming, on);
    }
  }

  Routine SemiAutoFire() {
    Homing(true);
    co_await WaitForSeconds(NUM_beginningTime);
    Homing(false);
    while (true) {
      if (NUM_bulletCount == 0) {
        co_await UntilInView(POS_firePosition);
      }
      Shot();
      if (NUM_bulletCount < NUM_bullet) {
        Homing(false);
        co_await WaitForSeconds(NUM_fireTime);
        Homing(true);
        continue;
      }
      NUM_bulletCount = 0;
      co_await WaitForSeconds(SemiAutoShotTime);
      co_await NextFrame();
      Homing(false);
      co_await WaitForSeconds(NUM_fireTime);
      Homing(true);
    }
  }

  void Shot() {
    Object* bullet = GetPooledObject();
    if (bullet == nullptr) {
      return;
    }
    bullet->SetPosition(POS_firePosition->Position());
    bullet->SetRotation(POS_firePosition->Rotation());
    bullet->Show();
    if (AS && !OK_soundOff) {
      AS->Play();
    }
    if (OBJ_fireEffect) {
      OBJ_fireEffect->Restart();
    }
    ++NUM_bulletCount;
  }

  Routine PlayerHoming() { co_await TurnTowardFighter(*object, Target, NUM_homingSpeed); }

  Ref<SoundSource> AS;
  Ref<Object> OBJ_fireEffect;
  int NUM_BulletType = 0;
  Pool* pooledBullets = nullptr;
  float NUM_beginningTime = 1;
  float NUM_fireTime = 0.05f;
  float SemiAutoShotTime = 2;
  int NUM_bulletCount = 0;
  int NUM_bullet = 1;
  Ref<Object> POS_firePosition;
  bool OK_homing = false;
  float NUM_homingSpeed = 20;
  Ref<Object> Target;
  bool OK_soundOff = false;
  float NUM_shotOffTime = 0;
};

// Launches NUM_bullet drones, one every Activetime, while its enemy lives. The drones hang under
// the stage, so they go with it.
class EnemyFire_Dron : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(StartTime, Activetime, NUM_bullet, POS_firePosition, OBJ_Dron);
  }

  void OnCreate() override { StartRoutine(&EnemyFire_Dron::Launch); }

 private:
  Routine Launch() {
    co_await WaitForSeconds(StartTime);
    for (int drone = 0; drone < NUM_bullet; ++drone) {
      const Quat turn = POS_firePosition->Rotation();
      Temp_Dron = OBJ_Dron.InstantiateInactive(GM->OBJ_tempCurrentLevel);
      Temp_Dron->SetPosition(POS_firePosition->Position());
      Temp_Dron->SetRotation(glm::normalize(Quat(turn.w, 0, 0, turn.z)));
      Temp_Dron->Show();
      co_await WaitForSecondsAndFrame(Activetime);
    }
  }

  float StartTime = 0;
  float Activetime = 1;
  int NUM_bullet = 6;
  Ref<Object> POS_firePosition;
  Template OBJ_Dron;
  Ref<Object> Temp_Dron;
};

// A flame jet: touching the fighter hurts it once, then the flame rests for 0.2 s. Only the
// fighter counts; nothing else that touches the flame breaks the fighter's item shield.
class EnemyFire_FireShot : public Component {
 public:
  void OnCollisionEnter(Collider& other, Vec2 /*normal*/) override { Touch(other); }
  void OnTriggerEnter(Collider& other) override { Touch(other); }

  void Collider_On() { object->Show(); }

 private:
  void Touch(const Collider& other) {
    if (other.object->tag != kPlayerTag || object->GetLayer() != kEnemyFlameLayer) {
      return;
    }
    Player* fighter = GM->player;
    if (fighter == nullptr || fighter->OK_Pdestroyed || GM->GS != GameState::Gameplay ||
        fighter->OK_shield) {
      return;
    }
    if (fighter->OK_ItemShield) {
      fighter->ShieldItemOff();
      return;
    }
    fighter->DamageCheck(2);
    object->Hide();
    CallAfter(0.2f, &EnemyFire_FireShot::Collider_On);
  }
};

REGISTER_COMPONENT(EnemyFire_Cross);
REGISTER_COMPONENT(EnemyFire_Dron);
REGISTER_COMPONENT(EnemyFire_FireShot);
