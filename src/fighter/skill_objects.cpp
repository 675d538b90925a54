/*
 * Runs the skill objects through component callbacks: enabling one starts its motion, timers or
 * routine, and trigger contacts become blows or erased shots. Damage takes two routes: launched
 * skills pass the fighter's attack times their own multiplier to SkillHit, while the flame and the
 * lightning pass the separate extra attack to StrikeEnemy. Since objects are enabled again and
 * again, leftovers of an earlier use, such as tweens, timers and shield instances, have to be
 * cleared on disabling or before the next start.
 */
#include "fighter/skill_objects.h"

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/enemy_fire.h"
#include "fighter/enemy_contact.h"
#include "fighter/player.h"
#include "fighter/player_drone.h"
#include "fighter/skill_drone_gun.h"
#include "fighter/sortie.h"

REGISTER_COMPONENT(PlayerSkill02);
REGISTER_COMPONENT(PlayerSkill03);
REGISTER_COMPONENT(PlayerSkill04);
REGISTER_COMPONENT(PlayerSkill06);
REGISTER_COMPONENT(PlayerSkill07);
REGISTER_COMPONENT(PlayerSkill07_FireFlame);
REGISTER_COMPONENT(PlayerSkill07_FireFlameDamage);
REGISTER_COMPONENT(PlayerSkill08);
REGISTER_COMPONENT(LightningBoltScript);

namespace {

// Fighter7's flame burns enemies only: saws and rockets ignore it.
const Layer kPlayerFlameLayer{"PlayerFlame"};

bool InPlay() {
  return GM->GS == GameState::Gameplay;
}

// An unset template is skipped, so every effect is optional.
void SpawnEffect(const Template& effect, const Object& at) {
  if (effect) {
    GM->playField->EffectPool(effect).Spawn(at.Position(), at.Rotation());
  }
}

// The blow of a skill object: the fighter's attack times the object's multiplier.
bool HitEnemy(Collider& other, float multiplier) {
  if (!InPlay() || other.GetLayer() != kEnemyLayer || !IsHittable(*other.object)) {
    return false;
  }
  SkillHit(*other.object, GM->NUM_playerAtk * multiplier);
  return true;
}

// The search goes by tag alone, so tagged bullets vanish whichever gun fired them.
void SwitchOffPlayerBullets() {
  for (Object* bullet : FindWithTag(kPlayerBulletTag)) {
    bullet->Hide();
  }
}

// Uses only x and y of the direction. A heading of almost no length gives zero velocity, because
// normalizing it would divide by zero. A negative speed flies against the direction.
void SetVelocity(Object& object, Vec3 direction, float speed) {
  const Vec2 heading{direction.x, direction.y};
  object.Get<Body>()->velocity =
      glm::length(heading) < 1e-5f ? Vec2{0} : glm::normalize(heading) * speed;
}

// The sway loops forever, so the caller has to kill it before sending the object away.
void SwayAndLeave(Object& object, float sway) {
  TweenLocalX(&object, sway, 1)
      .Relative()
      .With(Ease::InOutQuad)
      .Loops(Tween::kForever, Tween::Loop::Yoyo);
}

}  // namespace

bool EraseShot(Collider& other, const Template& bulletEffect, const Template& missileEffect) {
  if (!InPlay()) {
    return false;
  }
  const Layer layer = other.GetLayer();
  if (layer != kEnemyBulletLayer && layer != kEnemyMissileLayer) {
    return false;
  }
  // The layer picks both effect and sound. The hidden shot still supplies the position for the
  // effect.
  const bool missile = layer == kEnemyMissileLayer;
  other.object->Hide();
  SpawnEffect(missile ? missileEffect : bulletEffect, *other.object);
  (missile ? GM->AS_enemyMissileDamage : GM->AS_enemyDamage)->Play();
  return true;
}

void ShowBlowOnDrone(Object& skillObject) {
  if (GM->NUM_currentPlayer != Fighter6) {
    return;
  }
  if (auto* drone = skillObject.TryGet<PlayerSkill06>()) {
    drone->HitRocket();
  }
}

void PlayerSkill02::Bind(Binder& bind) {
  BIND(OBJ_fire);
}

// EndMoving hides the gun's object, so a reused drone has to show it again. The drone sways and
// fires for 7 s, or 9 s from GradeA, then takes 2 s to leave.
void PlayerSkill02::OnEnable() {
  const int grade = GM->NUM_PlayerGrade[1];
  OBJ_fire->object->Show();
  OBJ_fire->DronFireStart();
  SwayAndLeave(*object, 0.5f);
  CallAfter(grade >= GradeA ? 9 : 7, &PlayerSkill02::EndMoving);
}

void PlayerSkill02::EndMoving() {
  KillTweens(object);
  OBJ_fire->object->Hide();
  OBJ_fire->DronFireStop();
  TweenLocalY(object, 15, 2).Relative().With(Ease::InBack);
  CallAfter(2, &PlayerSkill02::DronOff);
}

void PlayerSkill02::DronOff() {
  object->Hide();
}

// Also covers a drone hidden before its time: without the cancelling, a pending EndMoving could
// cut short its next use.
void PlayerSkill02::OnDisable() {
  OBJ_fire->DronFireStop();
  CancelAllCalls();
  SwitchOffPlayerBullets();
}

void PlayerSkill03::Bind(Binder& bind) {
  BIND(NUM_speed, Eff_destroyBullet, Eff_destroyMissile);
}

void PlayerSkill03::OnEnable() {
  NUM_SkillAtk = GM->NUM_PlayerGrade[2] > GradeB ? 65 : 50;
  // The heading is read a moment after enabling, so a rotation set just after that still counts.
  CallAfter(0.01f, &PlayerSkill03::fire);
}

void PlayerSkill03::fire() {
  SetVelocity(*object, object->Up(), NUM_speed);
}

// Shots are tried first; whatever EraseShot refuses may be an enemy. The blade isn't hidden on a
// hit, so it flies on and can strike further enemies.
void PlayerSkill03::OnTriggerEnter(Collider& other) {
  if (!EraseShot(other, Eff_destroyBullet, Eff_destroyMissile)) {
    HitEnemy(other, NUM_SkillAtk);
  }
}

void PlayerSkill04::Bind(Binder& bind) {
  BIND(NUM_speed, NUM_homingSpeed, Eff_destroyBullet);
}

void PlayerSkill04::OnEnable() {
  const std::vector<Ref<Object>>& targets = GM->sortie->OBJ_EnemiesTarget;
  if (targets.empty()) {
    // With nothing to chase it flies straight. The default speed of -15 along -Up moves it toward
    // its own Up at 15.
    SetVelocity(*object, -object->Up(), NUM_speed);
    return;
  }
  Target = Random::Pick(targets);
  RestartRoutine(&PlayerSkill04::Homing);
}

// Steers every frame for fifty steps, then every other frame until it is within a unit.
Routine PlayerSkill04::Homing() {
  for (int step = 0;;) {
    SetVelocity(*object, -object->Up(), NUM_speed);
    // When the target is gone the routine ends, but the last velocity stays and the missile flies
    // on straight.
    if (!Target) {
      co_return;
    }
    // The turn comes after the velocity is set, so it bends the flight from the next step on.
    TurnToward(*object, Target->Position(), NUM_homingSpeed);
    ++step;
    if (step <= 50) {
      co_await NextFrame();
      continue;
    }
    // Distance is tested only after the first fifty steps. Ending here freezes the course, and the
    // trigger does the rest.
    if (glm::distance(object->Position(), Target->Position()) <= 1) {
      co_return;
    }
    co_await NextFrame();
    co_await NextFrame();
  }
}

// Any hittable enemy in the way sets it off, not just Target. The missile hides before dealing the
// blow, so it is spent on one enemy.
void PlayerSkill04::OnTriggerEnter(Collider& other) {
  if (!InPlay() || other.GetLayer() != kEnemyLayer || !IsHittable(*other.object)) {
    return;
  }
  GM->AS_playerExplosion->Play();
  const Ref<Object> enemy = other.object;
  object->Hide();
  SpawnEffect(Eff_destroyBullet, *enemy);
  GM->AS_enemyMissileDamage->Play();
  SkillHit(*enemy, GM->NUM_playerAtk * NUM_SkillAtk);
}

void PlayerSkill06::Bind(Binder& bind) {
  BIND(AS_Damage, OBJ_fire, OBJ_dron, RD, Eff_destroyBullet, Eff_destroyMissile, OBJ_FireShield);
}

void PlayerSkill06::OnEnable() {
  OBJ_fire->object->Show();
  OBJ_fire->DronFireStart();
  SwayAndLeave(*object, 0.2f);
  CallAfter(6, &PlayerSkill06::EndMoving);
  RestartRoutine(&PlayerSkill06::FireShield);
}

void PlayerSkill06::EndMoving() {
  KillTweens(object);
  OBJ_fire->object->Hide();
  OBJ_fire->DronFireStop();
  // Here the tween's own completion hides the drone, so leaving needs no separate timer.
  TweenLocalY(object, 15, 2).Relative().With(Ease::InBack).OnComplete([this] { DronOff(); });
}

void PlayerSkill06::DronOff() {
  object->Hide();
}

// The shield is a separate instance made at each enabling, so it is destroyed here. That also
// empties the Ref on which the FireShield loop depends.
void PlayerSkill06::OnDisable() {
  OBJ_fire->DronFireStop();
  CancelAllCalls();
  SwitchOffPlayerBullets();
  Destroy(OBJ_FireShieldTemp);
}

// Moves the shield to the drone about every 0.1 s, as it has to be placed by hand to follow the
// sway.
Routine PlayerSkill06::FireShield() {
  OBJ_FireShieldTemp = OBJ_FireShield.Instantiate();
  while (OBJ_FireShieldTemp) {
    OBJ_FireShieldTemp->SetPosition(object->Position());
    co_await WaitForSecondsAndFrame(0.1f);
  }
}

void PlayerSkill06::OnTriggerEnter(Collider& other) {
  if (!InPlay()) {
    return;
  }
  const Layer layer = other.GetLayer();
  // The layer is checked before EraseShot because the drone's sound, flash and shake answer to
  // shots only. Enemies touching it take no blow from here.
  if (layer == kEnemyBulletLayer || layer == kEnemyMissileLayer) {
    AS_Damage->Play();
    HitColorChange();
    EraseShot(other, Eff_destroyBullet, Eff_destroyMissile);
    Shake();
  }
}

void PlayerSkill06::HitRocket() {
  HitColorChange();
  Shake();
}

void PlayerSkill06::Shake() {
  // A hit during an earlier shake would start from a displaced spot, so the old shake is killed
  // and the drone centred first; otherwise it could drift.
  KillTweens(OBJ_dron);
  OBJ_dron->localPosition = Vec3(0);
  ShakePosition(OBJ_dron, 0.2f, 0.2f, 10, 90);
}

void PlayerSkill06::HitColorChange() {
  RD->flash.a = 1;
  CallAfter(0.05f, &PlayerSkill06::HitColorOriginal);
}

void PlayerSkill06::HitColorOriginal() {
  RD->flash.a = 0;
}

void PlayerSkill07::Bind(Binder& bind) {
  BIND(Eff_hitSkill);
}

void PlayerSkill07::OnEnable() {
  SetVelocity(*object, object->Up(), 10);
  // A timer left from an earlier use would hide the new fireball too soon. Three seconds at speed
  // 10 carry it 30 units.
  CancelCall(&PlayerSkill07::SkillOff);
  CallAfter(3, &PlayerSkill07::SkillOff);
}

void PlayerSkill07::SkillOff() {
  object->Hide();
}

void PlayerSkill07::OnTriggerEnter(Collider& other) {
  if (!InPlay() || other.GetLayer() != kEnemyLayer || !IsHittable(*other.object)) {
    return;
  }
  // Keeps the enemy in its own Ref while the fireball is switched off, then uses it for the effect
  // and the blow.
  const Ref<Object> enemy = other.object;
  CancelCall(&PlayerSkill07::SkillOff);
  object->Hide();
  SpawnEffect(Eff_hitSkill, *enemy);
  GM->AS_playerExplosion->Play();
  SkillHit(*enemy, GM->NUM_playerAtk * NUM_SkillAtk);
}

void PlayerSkill07_FireFlame::Bind(Binder& bind) {
  BIND(OBJ_FireEffect, OBJ_damageColider, AS_Frie);
}

void PlayerSkill07_FireFlame::OnEnable() {
  RestartRoutine(&PlayerSkill07_FireFlame::Flame);
}

// Waits 3 s, then repeats 2 s of flame and 3 s of rest. Pause is checked only before a burst, in
// steps of a second, and stage clear only after the rest, so a burst under way finishes its cycle.
// The sound is stopped at the end of the rest, not with the flame.
Routine PlayerSkill07_FireFlame::Flame() {
  OBJ_FireEffect->Hide();
  OBJ_damageColider->Hide();
  co_await WaitForSeconds(3);
  for (;;) {
    while (GM->GS == GameState::Pause) {
      AS_Frie->Stop();
      co_await WaitForSecondsAndFrame(1);
    }
    if (GM->NUM_sfx == Sound_On) {
      AS_Frie->Play();
    }
    OBJ_FireEffect->Restart();
    OBJ_damageColider->Show();
    co_await WaitForSeconds(2);
    OBJ_damageColider->Hide();
    OBJ_FireEffect->Hide();
    co_await WaitForSeconds(3);
    AS_Frie->Stop();
    if (GM->OK_stageClear) {
      co_return;
    }
    co_await NextFrame();
  }
}

void PlayerSkill07_FireFlameDamage::Bind(Binder&) {}

// The re-arm repeats for as long as the collider lives; another enabling adds no second one.
void PlayerSkill07_FireFlameDamage::OnEnable() {
  if (!IsScheduled(&PlayerSkill07_FireFlameDamage::delayDamage)) {
    CallRepeating(3, 0.1f, &PlayerSkill07_FireFlameDamage::delayDamage);
  }
}

void PlayerSkill07_FireFlameDamage::delayDamage() {
  OK_damage = true;
}

void PlayerSkill07_FireFlameDamage::OnTriggerStay(Collider& other) {
  // The first enemy to pass spends the flag, so others in the flame wait for the next re-arm. At
  // one blow per 0.1 s, a two-second flame lands about 20 at most.
  if (OK_damage && object->GetLayer() == kPlayerFlameLayer && other.GetLayer() == kEnemyLayer &&
      IsHittable(*other.object)) {
    OK_damage = false;
    StrikeEnemy(*other.object, GM->NUM_playerExtraAtk);
  }
}

void PlayerSkill08::Bind(Binder& bind) {
  BIND(Eff_destroyBullet, Eff_destroyMissile, OBJ_FireShield);
}

void PlayerSkill08::OnEnable() {
  // An unfinished rise from an earlier use would pull on the star and call SkillOff too early. The
  // new one heads for height 20 in 15 s at an even pace.
  KillTweens(object);
  TweenY(object, 20, 15).With(Ease::Linear).OnComplete([this] { SkillOff(); });
  RestartRoutine(&PlayerSkill08::FireShield);
}

void PlayerSkill08::SkillOff() {
  object->Hide();
}

// Destroying the corona keeps one from being left behind at each use and lets its follow loop end.
void PlayerSkill08::OnDisable() {
  Destroy(OBJ_FireShieldTemp);
}

Routine PlayerSkill08::FireShield() {
  OBJ_FireShieldTemp = OBJ_FireShield.Instantiate();
  while (OBJ_FireShieldTemp) {
    OBJ_FireShieldTemp->SetPosition(object->Position());
    co_await WaitForSecondsAndFrame(0.1f);
  }
}

void PlayerSkill08::OnTriggerEnter(Collider& other) {
  // Like the blade, the star stays after a contact, so it can erase and strike many times on its
  // way up.
  if (!EraseShot(other, Eff_destroyBullet, Eff_destroyMissile)) {
    HitEnemy(other, NUM_SkillAtk);
  }
}

void LightningBoltScript::Bind(Binder& bind) {
  BIND(StartObject, Generations, ChaosFactor, AS_Frie);
  // Each pass doubles the segments, so the limit of 8 keeps a bolt to 256 segments; the default 6
  // makes 64.
  Generations = std::clamp(Generations, 0, 8);
}

void LightningBoltScript::OnEnable() {
  line_ = object->Get<Line>();
  line_->points.clear();
  RestartRoutine(&LightningBoltScript::Lightging_fire);
}

Routine LightningBoltScript::Lightging_fire() {
  int strikes = 0;
  // The sound is started once, muted, and later only muted or unmuted, so strikes don't restart
  // it.
  AS_Frie->Play();
  AS_Frie->mute = true;
  for (;;) {
    // Reached after the 31st strike, about 0.8 s into a burst. Stage clear is checked only here,
    // between bursts.
    if (strikes > 30) {
      AS_Frie->mute = true;
      strikes = 0;
      line_->points.clear();
      line_->SetEnabled(false);
      if (GM->OK_stageClear) {
        co_return;
      }
      co_await WaitForSecondsAndFrame(2);
      continue;
    }
    std::vector<Ref<Object>> candidates;
    for (const Ref<Object>& listed : GM->sortie->OBJ_EnemiesTarget) {
      if (listed && listed->IsActive()) {
        candidates.push_back(listed);
      }
    }
    // A list of gone enemies is no list: the lightning looks for live ones instead.
    if (candidates.empty()) {
      candidates = FindWithTag(kEnemyTag);
    }
    EndObject = candidates.empty() ? Ref<Object>() : Random::Pick(candidates);
    // Without a target, or in a pause, the bolt is hidden and tried again shortly. The strike
    // count is kept, so the burst resumes where it stopped.
    if (!EndObject || GM->GS == GameState::Pause) {
      AS_Frie->mute = true;
      line_->SetEnabled(false);
      co_await WaitForSecondsAndFrame(0.025f);
      continue;
    }
    line_->SetEnabled(true);
    // StartPosition is an offset from StartObject when there is one, otherwise the starting point
    // itself.
    const Vec3 from = StartObject ? StartObject->Position() + StartPosition : StartPosition;
    DrawBolt(from, EndObject->Position());
    StrikeEnemy(*EndObject, GM->NUM_playerExtraAtk);
    ++strikes;
    AS_Frie->mute = GM->NUM_sfx != Sound_On;
    co_await WaitForSecondsAndFrame(0.025f);
  }
}

// Splits the line at its midpoints, pushing each aside by half as much as the pass before.
void LightningBoltScript::DrawBolt(Vec3 from, Vec3 to) {
  std::vector<Vec3> points{from, to};
  // Longer bolts bend more: a distance of 10 with factor 0.15 allows a push of 1.5 in the first
  // pass, 0.75 in the second. Both ends stay exact.
  float offset = glm::distance(from, to) * ChaosFactor;
  for (int pass = 0; pass < Generations; ++pass) {
    std::vector<Vec3> next{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index) {
      const Vec3 a = points[index - 1];
      const Vec3 b = points[index];
      const Vec3 along = Normalized(b - a);
      // A quarter turn in the screen plane makes the push perpendicular to the segment. A draw of
      // 0.75 pushes by half the offset, 0.25 by as much the other way.
      const Vec3 side{-along.y, along.x, 0};
      const float push = (Random::Cosmetic() * 2 - 1) * offset;
      next.push_back((a + b) * 0.5f + side * push);
      next.push_back(b);
    }
    points = std::move(next);
    offset *= 0.5f;
  }
  line_->points = std::move(points);
}
