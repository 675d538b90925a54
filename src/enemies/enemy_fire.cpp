/*
 * Drives the generic enemy gun and holds the aiming, timing and view helpers that other enemy
 * weapons share. Set-up picks a pool, starts one firing routine and scales the timing; the firing
 * routines then all run through Bursts, which calls Shoot with a heading. Guns that turn in real
 * time run PlayerHoming beside their bursts, so the muzzle itself carries the aim. NUM_bulletCount
 * is the shared state that tells where a burst stands.
 */
#include "enemies/enemy_fire.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/bullet.h"

REGISTER_COMPONENT(EnemyFire);

// For example, 3 bullets, 0.1 s between shots and a 2 s pause, at difficulty 2 on stage 15 with
// stage scaling, become 5 bullets, 0.12 s and 2.4 s: both times are multiplied by 0.8, then by
// 1.5. From stage 20 on the stage changes nothing.
GunTiming ScaledGunTiming(GunTiming editor, int difficulty, int stage, bool stageScaling) {
  GunTiming scaled = editor;
  scaled.bullets += difficulty;
  const float difficultyFactor = 1 - 0.1f * static_cast<float>(std::min(difficulty, 2));
  scaled.fireTime *= difficultyFactor;
  scaled.pauseTime *= difficultyFactor;
  if (!stageScaling) {
    return scaled;
  }
  if (stage <= 10) {
    scaled.fireTime *= 2;
    scaled.pauseTime *= 2;
    // A burst of one keeps its only bullet.
    if (scaled.bullets >= 2) {
      --scaled.bullets;
    }
  } else if (stage < 20) {
    const float slower = 1 + static_cast<float>(20 - stage) / 10;
    scaled.fireTime *= slower;
    scaled.pauseTime *= slower;
  }
  return scaled;
}

float GunSpeedFactor(int difficulty, float own) {
  if (difficulty == Difficulty_Normal) {
    return 1.1f;
  }
  return difficulty == Difficulty_Hard ? 1.2f : own;
}

bool MuzzleInView(Vec3 muzzle) {
  // A little inside every edge, in world units on the plane z = 0.
  constexpr float kInset = 0.4f;
  // The world inset becomes a share of the viewport, separately for width and height, because
  // WorldToViewport's result is compared on a scale of 0 to 1.
  const Vec2 inset = Vec2(kInset) * kCanvasUnitsPerWorldUnit / kCanvasSize;
  const Vec2 at = Camera::WorldToViewport(muzzle);
  return at.x >= inset.x && at.x <= 1 - inset.x && at.y >= inset.y && at.y <= 1 - inset.y;
}

Routine UntilInView(Ref<Object> muzzle) {
  // An empty muzzle reference ends the wait too, so returning does not prove that there is a
  // muzzle in view.
  while (muzzle && !MuzzleInView(muzzle->Position())) {
    co_await NextFrame();
  }
}

Quat TurnToward(Vec3 from, Vec3 to) {
  return FromAngle(AngleOf(Vec2(to.x - from.x, to.y - from.y)));
}

void TurnToward(Object& object, Vec3 target, float rate) {
  const Vec3 from = object.Position();
  if (target.x == from.x && target.y == from.y) {
    return;
  }
  // At rate 20, a frame of 1/60 s closes a third of the angle left. The cap at 1 makes a long
  // frame land on the target instead of turning past it.
  object.SetRotation(
      Slerp(object.Rotation(), TurnToward(from, target), std::min(Time::Delta() * rate, 1.0f)));
}

void MuteIfEffectsMuted(SoundSource* sound) {
  if (sound != nullptr && GM->NUM_sfx == Sound_Muted) {
    sound->mute = true;
  }
}

Routine TurnTowardFighter(Object& gun, Ref<Object>& target, const float& rate) {
  // The fighter is taken once, when the routine starts; a different GM->Target is picked up only
  // by starting it again.
  target = GM->Target;
  while (target) {
    TurnToward(gun, target->Position(), rate);
    co_await NextFrame();
  }
}

void EnemyFire::Bind(Binder& bind) {
  BIND(NUM_BulletType, OK_Missile, NUM_MissileType, NUM_beginningTime, NUM_fireTime,
       SemiAutoShotTime, NUM_bullet, POS_firePosition, OK_homing, OK_homingRealtime,
       NUM_homingSpeed, OK_soundOff, NUM_shotOffTime, NUM_BulletSpeed);
  BIND_OPTIONAL(AS, OBJ_fireEffect);
  OPERATIONS(&EnemyFire::ShotOff, &EnemyFire::ShotOn);
}

void EnemyFire::OnStart() {
  // EnemyFire_Start sets the same flag, so a gun already set up by a direct call is not set up,
  // and its timing not scaled, a second time here.
  if (!std::exchange(setUp_, true)) {
    EnemyFire_Start();
  }
}

void EnemyFire::EnemyFire_Start() {
  setUp_ = true;
  NUM_BulletSpeed = GunSpeedFactor(GM->NUM_currentDifficulty, NUM_BulletSpeed);
  pooledBullets = OK_Missile ? &GM->playField->ReturnMissileList(NUM_MissileType)
                             : &GM->playField->ReturnBulletList(NUM_BulletType);
  // Aiming shot by shot takes precedence over the missile routine; a homing missile gun still
  // draws from the missile pool chosen above. A real-time homing gun fires along its muzzle, since
  // PlayerHoming turns the whole gun.
  if (OK_homing && !OK_homingRealtime) {
    StartRoutine(&EnemyFire::SemiAutoFire_Homing);
  } else {
    if (OK_homing) {
      StartRoutine(&EnemyFire::PlayerHoming);
    }
    if (OK_Missile) {
      StartRoutine(&EnemyFire::SemiAutoFire_Missile);
    } else {
      StartRoutine(&EnemyFire::SemiAutoFire);
    }
  }
  if (NUM_shotOffTime > 0) {
    CallAfter(NUM_shotOffTime, &EnemyFire::ShotOff);
  }
  EnemyAtkSetting();
  MuteIfEffectsMuted(AS);
}

void EnemyFire::EnemyAtkSetting() {
  const bool stageScaling = !GM->OK_testPlay && !GM->OK_challengeMode &&
                            GM->NUM_gameMode == SMission_None && !GM->OK_weeklyBoss && !GM->OK_raid;
  const GunTiming scaled =
      ScaledGunTiming({NUM_bullet, NUM_fireTime, SemiAutoShotTime}, GM->NUM_currentDifficulty,
                      GM->NUM_currentLevel, stageScaling);
  NUM_bullet = scaled.bullets;
  NUM_fireTime = scaled.fireTime;
  SemiAutoShotTime = scaled.pauseTime;
}

void EnemyFire::OnDisable() {
  ShotOff();
}

// The variants with an effect are listed too, because the plain routines hand over to them and
// end.
void EnemyFire::ShotOff() {
  StopRoutine(&EnemyFire::SemiAutoFire);
  StopRoutine(&EnemyFire::SemiAutoFire_Eff);
  StopRoutine(&EnemyFire::SemiAutoFire_Homing);
  StopRoutine(&EnemyFire::SemiAutoFire_Homing_Eff);
  StopRoutine(&EnemyFire::SemiAutoFire_Missile);
}

void EnemyFire::ShotOn() {
  // Stopping first keeps two burst routines from running side by side and sharing NUM_bulletCount.
  ShotOff();
  StartRoutine(&EnemyFire::SemiAutoFire);
}

Object* EnemyFire::GetPooledObject() {
  if (pooledBullets == nullptr) {
    pooledBullets = OK_Missile ? &GM->playField->ReturnMissileList(NUM_MissileType)
                               : &GM->playField->ReturnBulletList(NUM_BulletType);
  }
  return pooledBullets->Take();
}

Object* EnemyFire::GetPooledObject_Missile() {
  return GetPooledObject();
}

// Unlike Shoot, this leaves the projectile's speed as it is and plays the sound even with
// OK_soundOff set.
void EnemyFire::Fire() {
  Object* shot = GetPooledObject();
  if (shot == nullptr) {
    return;
  }
  shot->SetPosition(POS_firePosition->Position());
  shot->SetRotation(POS_firePosition->Rotation());
  shot->Show();
  if (AS) {
    AS->Play();
  }
}

Routine EnemyFire::SemiAutoFire() {
  if (OBJ_fireEffect) {
    StartRoutine(&EnemyFire::SemiAutoFire_Eff);
    co_return;
  }
  // A gun stopped in mid-burst still holds its count; zeroing it makes the restart a full burst
  // that waits for the view again.
  NUM_bulletCount = 0;
  co_await Bursts(Heading::Muzzle, false);
}

Routine EnemyFire::SemiAutoFire_Eff() {
  co_await Bursts(Heading::Muzzle, true);
}

Routine EnemyFire::SemiAutoFire_Homing() {
  if (OBJ_fireEffect) {
    StartRoutine(&EnemyFire::SemiAutoFire_Homing_Eff);
    co_return;
  }
  co_await Bursts(Heading::AtFighter, false);
}

Routine EnemyFire::SemiAutoFire_Homing_Eff() {
  co_await Bursts(Heading::AtFighter, true);
}

Routine EnemyFire::SemiAutoFire_Missile() {
  co_await Bursts(Heading::MuzzleTurnOnly, static_cast<bool>(OBJ_fireEffect));
}

Routine EnemyFire::Bursts(Heading heading, bool effect) {
  co_await WaitForSeconds(NUM_beginningTime);
  while (true) {
    // The view is checked only before the first shot, so a burst once begun is finished even if
    // the gun leaves the screen.
    if (NUM_bulletCount == 0) {
      co_await UntilInView(POS_firePosition);
    }
    Shoot(heading, effect);
    // The count rises even when the pool gave nothing, so an empty pool costs shots but does not
    // lengthen the burst. With 3 bullets, there are two waits of NUM_fireTime between shots, then
    // the pause, a frame and one more NUM_fireTime.
    if (++NUM_bulletCount < NUM_bullet) {
      co_await WaitForSeconds(NUM_fireTime);
      continue;
    }
    NUM_bulletCount = 0;
    co_await WaitForSeconds(SemiAutoShotTime);
    co_await NextFrame();
    co_await WaitForSeconds(NUM_fireTime);
  }
}

void EnemyFire::Shoot(Heading heading, bool effect) {
  Object* shot = GetPooledObject();
  if (shot == nullptr) {
    return;
  }
  if (auto* bullet = shot->TryGet<Bullet>()) {
    // Computed from EOriginSpeed, not from the current speed, so the factor does not pile up as
    // pooled bullets are reused.
    bullet->speed = bullet->EOriginSpeed * NUM_BulletSpeed;
  }
  const Vec3 muzzle = POS_firePosition->Position();
  Quat rotation = POS_firePosition->Rotation();
  if (heading == Heading::AtFighter && GM->Target) {
    rotation = TurnToward(muzzle, GM->Target->Position());
  } else if (heading == Heading::MuzzleTurnOnly) {
    // Dropping x and y keeps only the turn about z; the shortened quaternion must be brought back
    // to unit length.
    rotation = glm::normalize(Quat(rotation.w, 0, 0, rotation.z));
  }
  shot->SetPosition(muzzle);
  shot->SetRotation(rotation);
  shot->Show();
  if (AS && !OK_soundOff) {
    AS->Play();
  }
  if (effect && OBJ_fireEffect) {
    OBJ_fireEffect->Restart();
  }
}

Routine EnemyFire::PlayerHoming() {
  co_await TurnTowardFighter(*object, Target, NUM_homingSpeed);
}
