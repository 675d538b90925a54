// The enemy guns that warn before they shoot: a bullet gun that first shows its aim as a running
// sight line or a bouncing path, and a beam that shows a thin warning line, then burns and hurts
// the fighter at most once per beam. The fighter's fire shields stop the beams.

#include <algorithm>

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/bullet.h"
#include "enemies/bullet_movers.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_lasers.h"
#include "fighter/player.h"

namespace {

// Checked at the top of each firing cycle; a gun at or below this height ends its firing routine,
// not merely the current burst.
constexpr float kBelowScreen = -6;

Vec2 Flat(Vec3 vector) {
  return {vector.x, vector.y};
}

Vec3 Flat3(Vec2 vector) {
  return {vector.x, vector.y, 0};
}

Vec2 UpOf(const Object& object) {
  const Vec2 up = Flat(object.Up());
  // An up axis pointing almost straight along z has no direction on the plane; zero is returned
  // because normalizing it would divide by a length near zero.
  return glm::length(up) < 0.00001f ? Vec2(0) : glm::normalize(up);
}

bool BelowScreen(const Object& gun) {
  return gun.Position().y <= kBelowScreen;
}

void ClearLine(Line& line) {
  std::ranges::fill(line.points, Vec3(0));
  line.points.clear();
}

void Restart(Object* effect) {
  if (effect != nullptr) {
    effect->Restart();
  }
}

bool FighterInPlay() {
  return GM->player && !GM->player->OK_Pdestroyed && GM->GS == GameState::Gameplay;
}

}  // namespace

// The drawn line begins at `start`, while the rays leave from `origin`, so a line can begin at the
// gun's body and still follow the muzzle's aim. There are at most three segments, hence at most
// four points.
std::vector<Vec3> BouncingPath(Vec3 start, Vec2 origin, Vec2 direction,
                               const std::vector<Layer>& layers, bool endAtFireShield) {
  std::vector<Vec3> points{start};
  // The length is shared by all segments: a first wall 30 units away leaves 70 for the rest.
  float remaining = 100;
  for (int bounce = 0; bounce < 3; ++bounce) {
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, remaining, layers);
    if (!hit) {
      points.push_back(Flat3(origin + remaining * direction));
      break;
    }
    points.push_back(Flat3(hit->point));
    if (endAtFireShield && hit->collider && hit->collider->GetLayer() == kFireShieldLayer) {
      break;
    }
    remaining -= glm::distance(origin, hit->point);
    // Mirrors the direction at the surface: (0.6, 0.8) against the normal (-1, 0) becomes (-0.6,
    // 0.8).
    direction = direction - 2 * glm::dot(direction, hit->normal) * hit->normal;
    // The small step off the surface keeps the next ray from hitting the point it has just left.
    origin = hit->point + direction * 0.001f;
  }
  return points;
}

// The three named difficulties replace the gun's own warning time altogether; `own` counts only
// for other values.
float BeamWarningTime(int difficulty, float own) {
  switch (difficulty) {
    case Difficulty_Easy:
      return 1.2f;
    case Difficulty_Normal:
      return 1.0f;
    case Difficulty_Hard:
      return 0.8f;
    default:
      return own;
  }
}

void EnemyFire_LaserLine::Bind(Binder& bind) {
  BIND(NUM_BulletType, OK_Missile, NUM_beginningTime, NUM_fireTime, SemiAutoShotTime, NUM_bullet,
       POS_firePosition, OK_homing, NUM_homingSpeed, OK_soundOff, NUM_shotOffTime, layerMask,
       NUM_BulletSpeed);
  bind.Choice("lineType", lineType, {"LaserLine", "LaserLineReflect"});
  BIND_OPTIONAL(AS, OBJ_fireEffect, OBJ_LaserLine);
  OPERATIONS(&EnemyFire_LaserLine::ShotOff);
}

void EnemyFire_LaserLine::OnStart() {
  const int difficulty = GM->NUM_currentDifficulty;
  NUM_BulletSpeed = GunSpeedFactor(difficulty, NUM_BulletSpeed);
  pooledBullets = OK_Missile ? &GM->playField->ReturnMissileList(NUM_BulletType)
                             : &GM->playField->ReturnBulletList(NUM_BulletType);
  // The line may be absent: LaserWarning_Reflect then ends at once and the gun fires without a
  // drawn path.
  lr = object->TryGet<Line>();
  if (lineType == LaserLineType::LaserLine) {
    StartRoutine(&EnemyFire_LaserLine::Fire);
  } else {
    StartRoutine(&EnemyFire_LaserLine::Fire_Reflect);
  }
  if (NUM_shotOffTime > 0) {
    CallAfter(NUM_shotOffTime, &EnemyFire_LaserLine::ShotOff);
  }
  // This gun has its own scaling, without stages: difficulty 2 gives two more bullets and 0.8 of
  // both times.
  const float factor = 1 - 0.1f * static_cast<float>(difficulty);
  NUM_bullet += difficulty;
  NUM_fireTime *= factor;
  SemiAutoShotTime *= factor;
  MuteIfEffectsMuted(AS);
}

void EnemyFire_LaserLine::OnDisable() {
  ShotOff();
}

// Also takes down a sight line that is showing, so that none is left behind.
void EnemyFire_LaserLine::ShotOff() {
  StopRoutine(&EnemyFire_LaserLine::Fire);
  StopRoutine(&EnemyFire_LaserLine::Fire_Reflect);
  StopRoutine(&EnemyFire_LaserLine::LaserWarning_Reflect);
  // The sight line is a separate object, so stopping the routines would not hide it.
  if (OBJ_LaserLine) {
    OBJ_LaserLine->Hide();
  }
  if (lr) {
    ClearLine(*lr);
  }
}

Object* EnemyFire_LaserLine::GetPooledObject() {
  return pooledBullets->Take();
}

void EnemyFire_LaserLine::Shot() {
  Object* shot = GetPooledObject();
  if (shot == nullptr) {
    return;
  }
  if (auto* bullet = shot->TryGet<Bullet>()) {
    bullet->speed = bullet->EOriginSpeed * NUM_BulletSpeed;
  }
  shot->SetPosition(POS_firePosition->Position());
  shot->SetRotation(POS_firePosition->Rotation());
  shot->Show();
  if (AS && !OK_soundOff) {
    AS->Play();
  }
  Restart(OBJ_fireEffect);
  // Only a real shot counts. If the pool is empty at the start of a burst, the count stays 0 and
  // the next pass goes through the warning again.
  ++NUM_bulletCount;
}

void EnemyFire_LaserLine::Homing(bool on) {
  if (OK_homing) {
    SwitchRoutine(&EnemyFire_LaserLine::PlayerHoming, on);
  }
}

Routine EnemyFire_LaserLine::PlayerHoming() {
  co_await TurnTowardFighter(*object, Target, NUM_homingSpeed);
}

Routine EnemyFire_LaserLine::Fire() {
  co_await WaitForSeconds(NUM_beginningTime);
  while (!BelowScreen(*object)) {
    // Aiming and warning come once per burst: 1 s of turning, then 0.8 s with the sight line
    // before the first bullet. The later bullets follow at NUM_fireTime without a new warning.
    if (NUM_bulletCount == 0) {
      co_await UntilInView(POS_firePosition);
      Homing(true);
      co_await WaitForSeconds(1);
      ShowSightLine();
      co_await WaitForSeconds(0.8f);
      if (OBJ_LaserLine) {
        OBJ_LaserLine->Hide();
      }
    }
    Shot();
    if (NUM_bulletCount < NUM_bullet) {
      co_await WaitForSeconds(NUM_fireTime);
      continue;
    }
    NUM_bulletCount = 0;
    co_await WaitForSeconds(SemiAutoShotTime);
    co_await WaitForSeconds(NUM_fireTime);
  }
}

void EnemyFire_LaserLine::ShowSightLine() {
  const Vec3 muzzle = POS_firePosition->Position();
  const std::optional<RayHit> hit =
      Physics::Raycast(Flat(muzzle), UpOf(*POS_firePosition), 20, layerMask);
  // The sight line appears only when the ray meets a wall within 20 units. Otherwise the turning
  // is not stopped here either, and the gun goes on following the fighter.
  if (!hit || !hit->collider || hit->collider->object->tag != kWallTag || !OBJ_LaserLine) {
    return;
  }
  OBJ_LaserLine->SetPosition(muzzle);
  // Clearing the trail after the move and before showing keeps it from drawing a streak from the
  // last place it was used.
  if (auto* trail = OBJ_LaserLine->TryGet<Trail>()) {
    trail->Clear();
  }
  OBJ_LaserLine->Show();
  // The factor scales from the world origin, not from the muzzle: a hit at (2, 5) gives an end at
  // (2.4, 6), beyond the wall.
  OBJ_LaserLine->Get<BulletLaserLine>()->EndPosition = Flat3(hit->point * 1.2f);
  // Turning stops once the line is shown, so the gun does not swing away from the aim it has
  // announced.
  Homing(false);
}

Routine EnemyFire_LaserLine::Fire_Reflect() {
  co_await WaitForSeconds(NUM_beginningTime);
  while (!BelowScreen(*object)) {
    if (NUM_bulletCount == 0) {
      co_await UntilInView(POS_firePosition);
      Homing(true);
      co_await WaitForSeconds(1);
      StartRoutine(&EnemyFire_LaserLine::LaserWarning_Reflect);
      // The gun stops turning as the path appears, but the path is still recomputed each frame, so
      // it follows a gun carried along by its enemy.
      Homing(false);
      co_await WaitForSeconds(1.3f);
      // The routine must stop before the line is cleared, or its next frame would draw the path
      // again.
      StopRoutine(&EnemyFire_LaserLine::LaserWarning_Reflect);
      if (lr) {
        ClearLine(*lr);
      }
    }
    Shot();
    if (NUM_bulletCount < NUM_bullet) {
      co_await WaitForSeconds(NUM_fireTime);
      continue;
    }
    NUM_bulletCount = 0;
    co_await WaitForSeconds(SemiAutoShotTime);
    co_await NextFrame();
    co_await WaitForSeconds(NUM_fireTime);
  }
}

Routine EnemyFire_LaserLine::LaserWarning_Reflect() {
  while (lr) {
    lr->points = BouncingPath(object->Position(), Flat(POS_firePosition->Position()),
                              UpOf(*POS_firePosition), layerMask, false);
    co_await NextFrame();
  }
}

void EnemyFire_LaserShot::Bind(Binder& bind) {
  BIND(POS_firePosition, NUM_beginningTime, NUM_fireTime, NUM_duration, NUM_WarningTime, OK_homing,
       NUM_homingSpeed, OK_soundOff, NUM_shotOffTime, layerMask, Shot_layerMask, laserShot_lr,
       LaserSize, AtkPow);
  bind.Choice("AttackType", AttackType, {"LaserShot", "LaserShotReflect"});
  BIND_OPTIONAL(AS, OBJ_fireEffect, OBJ_endEffect);
  OPERATIONS(&EnemyFire_LaserShot::ShotOff);
}

void EnemyFire_LaserShot::OnStart() {
  const int difficulty = GM->NUM_currentDifficulty;
  NUM_WarningTime = BeamWarningTime(difficulty, NUM_WarningTime);
  // Two lines are in use: this one, on the gun itself, draws the warning, and laserShot_lr draws
  // the beam.
  lr = object->Get<Line>();
  if (AttackType == LaserShotType::LaserShot) {
    StartRoutine(&EnemyFire_LaserShot::Fire_Laser);
  } else {
    StartRoutine(&EnemyFire_LaserShot::Fire_LaserReflect);
  }
  if (NUM_shotOffTime > 0) {
    CallAfter(NUM_shotOffTime, &EnemyFire_LaserShot::ShotOff);
  }
  // Only the rest between beams shrinks with difficulty here; the warning time has been set from
  // its own table above.
  NUM_fireTime *= 1 - 0.1f * static_cast<float>(difficulty);
  MuteIfEffectsMuted(AS);
}

void EnemyFire_LaserShot::OnDisable() {
  ShotOff();
}

// Also puts out a warning or a beam that is showing, so that neither burns on for good.
void EnemyFire_LaserShot::ShotOff() {
  // The warning, attack and width routines are started separately from the firing routine, so each
  // has to be stopped by name.
  StopRoutine(&EnemyFire_LaserShot::Fire_Laser);
  StopRoutine(&EnemyFire_LaserShot::Fire_LaserReflect);
  StopRoutine(&EnemyFire_LaserShot::LaserWarning);
  StopRoutine(&EnemyFire_LaserShot::LaserWarning_Reflect);
  StopRoutine(&EnemyFire_LaserShot::LaserAttack);
  StopRoutine(&EnemyFire_LaserShot::LaserAttck_Reflect);
  StopRoutine(&EnemyFire_LaserShot::LineRender_SizeAni);
  if (lr) {
    ClearLine(*lr);
  }
  BeamOn(false);
  for (Object* effect : {OBJ_fireEffect.Get(), OBJ_endEffect.Get()}) {
    if (effect != nullptr) {
      effect->Hide();
    }
  }
}

// Does nothing for a gun without OK_homing, so the firing routines can call it unconditionally.
void EnemyFire_LaserShot::Homing(bool on) {
  if (OK_homing) {
    SwitchRoutine(&EnemyFire_LaserShot::PlayerHoming, on);
  }
}

Routine EnemyFire_LaserShot::PlayerHoming() {
  co_await TurnTowardFighter(*object, Target, NUM_homingSpeed);
}

void EnemyFire_LaserShot::BeamOn(bool on) {
  if (laserShot_lr) {
    laserShot_lr->object->SetActive(on);
  }
}

void EnemyFire_LaserShot::BeamWidth(float width) {
  // Unlike BeamOn, this needs laserShot_lr to be set.
  laserShot_lr->thickness = {width, width};
}

void EnemyFire_LaserShot::PlaceEndEffect(Vec2 at, bool shown) {
  if (!OBJ_endEffect) {
    return;
  }
  if (shown) {
    OBJ_endEffect->SetPosition(Flat3(at));
    OBJ_endEffect->Show();
  } else {
    OBJ_endEffect->Hide();
  }
}

void EnemyFire_LaserShot::AimWarning() {
  const Vec2 muzzle = Flat(POS_firePosition->Position());
  const Vec2 up = UpOf(*POS_firePosition);
  const std::optional<RayHit> hit = Physics::Raycast(muzzle, up, 50, layerMask);
  lr->points = {object->Position(), Flat3(hit ? hit->point : muzzle + 50.0f * up)};
  // Hit is kept for Fire_Laser, which draws the beam's first frame to it. A miss stores the far
  // end of the 50-unit ray, so the point is usable either way.
  Hit = hit.value_or(RayHit{.point = muzzle + 50.0f * up});
}

Routine EnemyFire_LaserShot::LaserWarning() {
  while (true) {
    AimWarning();
    co_await NextFrame();
  }
}

// One cycle is: wait for the view, turn for 0.5 s, warn while still turning, burn for NUM_duration
// with the turning stopped, fade, then rest for NUM_fireTime. The delay at the beginning is served
// only once.
Routine EnemyFire_LaserShot::Fire_Laser() {
  BeamOn(false);
  co_await WaitForSeconds(NUM_beginningTime);
  while (!BelowScreen(*object)) {
    co_await UntilInView(POS_firePosition);
    Homing(true);
    co_await WaitForSeconds(0.5f);
    // Called directly as well, so that the line and Hit are fresh from this moment, whenever the
    // routine first runs.
    AimWarning();
    StartRoutine(&EnemyFire_LaserShot::LaserWarning);
    co_await WaitForSeconds(NUM_WarningTime);

    StopRoutine(&EnemyFire_LaserShot::LaserWarning);
    ClearLine(*lr);
    Homing(false);
    BeamOn(true);
    BeamWidth(LaserSize);
    // Without these points the beam could appear for a moment where the previous one ended, until
    // LaserAttack places it.
    laserShot_lr->points = {POS_firePosition->Position(), Flat3(Hit.point)};
    if (AS && !OK_soundOff) {
      AS->Play();
    }
    if (OBJ_fireEffect) {
      OBJ_fireEffect->Show();
    }
    StartRoutine(&EnemyFire_LaserShot::LaserAttack);
    co_await WaitForSeconds(NUM_duration);

    BeamOn(false);
    // The damage ends here: the two flashes below only redraw the beam at a half and a quarter of
    // its width, and take 0.2 s in all.
    StopRoutine(&EnemyFire_LaserShot::LaserAttack);
    for (const float share : {0.5f, 0.25f}) {
      co_await WaitForSeconds(0.05f);
      BeamWidth(LaserSize * share);
      BeamOn(true);
      co_await WaitForSeconds(0.05f);
      BeamOn(false);
    }
    // The width is restored while the beam is hidden, so the thin fading width is not left on the
    // line.
    BeamWidth(LaserSize);
    if (OBJ_fireEffect) {
      OBJ_fireEffect->Hide();
    }
    PlaceEndEffect({}, false);
    co_await WaitForSeconds(NUM_fireTime);
  }
}

Routine EnemyFire_LaserShot::LaserAttack() {
  // Local to one run of the routine, and each beam starts a new run, so every beam may hurt once
  // however many frames it touches the fighter.
  bool hurt = false;
  while (true) {
    const Vec2 muzzle = Flat(POS_firePosition->Position());
    const Vec2 up = UpOf(*POS_firePosition);
    // The beam has its own layer mask, so it can meet things that the warning ray ignores.
    const std::optional<RayHit> hit = Physics::Raycast(muzzle, up, 50, Shot_layerMask);
    Vec2 end = muzzle + 50.0f * up;
    const Layer layer = hit && hit->collider ? hit->collider->GetLayer() : Layer{};
    if (hit && layer == kPlayerLayer && FighterInPlay()) {
      Player& fighter = *GM->player;
      // A shielded fighter neither shortens the beam nor takes damage. The item shield is used up
      // only when OK_shield is not already protecting the fighter.
      if (fighter.OK_shield || fighter.OK_ItemShield) {
        if (!fighter.OK_shield) {
          fighter.ShieldItemOff();
        }
      } else {
        end = hit->point;
        PlaceEndEffect(end, true);
        if (!std::exchange(hurt, true)) {
          fighter.DamageCheck(AtkPow);
        }
      }
    } else if (hit && layer == kFireShieldLayer) {
      end = hit->point;
      PlaceEndEffect(end, true);
    } else {
      // Hits on anything else do not stop this beam; it is drawn at its full 50 units.
      PlaceEndEffect(end, false);
    }
    laserShot_lr->points = {Flat3(muzzle), Flat3(end)};
    co_await NextFrame();
  }
}

Routine EnemyFire_LaserShot::Fire_LaserReflect() {
  BeamOn(false);
  co_await WaitForSeconds(NUM_beginningTime);
  while (!BelowScreen(*object)) {
    co_await UntilInView(POS_firePosition);
    if (OK_homing) {
      // PlayerHoming reads this member afresh each frame, so changing it steers the running
      // routine: a quick turn for 0.1 s, then a slow drift until the beam fires. The value bound
      // in the editor is overwritten.
      NUM_homingSpeed = 3;
      Homing(true);
    }
    co_await WaitForSeconds(0.1f);
    NUM_homingSpeed = 0.1f;
    co_await WaitForSeconds(0.3f);
    StartRoutine(&EnemyFire_LaserShot::LaserWarning_Reflect);
    co_await WaitForSeconds(NUM_WarningTime);

    StopRoutine(&EnemyFire_LaserShot::LaserWarning_Reflect);
    ClearLine(*lr);
    Homing(false);
    StartRoutine(&EnemyFire_LaserShot::LaserAttck_Reflect);
    StartRoutine(&EnemyFire_LaserShot::LineRender_SizeAni);
    // The bouncing beam burns for a fixed 0.5 s; NUM_duration plays no part in it.
    co_await WaitForSeconds(0.5f);

    BeamOn(false);
    StopRoutine(&EnemyFire_LaserShot::LaserAttck_Reflect);
    StopRoutine(&EnemyFire_LaserShot::LineRender_SizeAni);
    if (OBJ_fireEffect) {
      OBJ_fireEffect->Hide();
    }
    PlaceEndEffect({}, false);
    co_await WaitForSeconds(NUM_fireTime);
  }
}

Routine EnemyFire_LaserShot::LaserWarning_Reflect() {
  while (true) {
    lr->points = BouncingPath(object->Position(), Flat(POS_firePosition->Position()),
                              UpOf(*POS_firePosition), layerMask, true);
    co_await NextFrame();
  }
}

// Traces the beam anew every frame with the same 100 units, three segments and mirror rule as
// BouncingPath, adding damage and the end effect on the way. The whole point list is rebuilt, so
// bends that are no longer there vanish.
Routine EnemyFire_LaserShot::LaserAttck_Reflect() {
  // Shared by all segments and frames, so a fighter struck again after a bounce is not hurt twice
  // by one beam.
  bool hurt = false;
  if (AS && !OK_soundOff) {
    AS->Play();
  }
  if (OBJ_fireEffect) {
    OBJ_fireEffect->Show();
  }
  if (OBJ_endEffect) {
    OBJ_endEffect->Show();
  }
  BeamOn(true);
  while (true) {
    std::vector<Vec3> points{object->Position()};
    Vec2 origin = Flat(POS_firePosition->Position());
    Vec2 direction = UpOf(*POS_firePosition);
    float remaining = 100;
    for (int segment = 0; segment < 3; ++segment) {
      std::optional<RayHit> hit = Physics::Raycast(origin, direction, remaining, Shot_layerMask);
      if (!hit) {
        points.push_back(Flat3(origin + remaining * direction));
        break;
      }
      const Layer layer = hit->collider ? hit->collider->GetLayer() : Layer{};
      if (FighterInPlay() && layer == kPlayerLayer) {
        // The beam goes on past the fighter: the same ray is cast again with the warning's mask,
        // and that hit, not the fighter, becomes the next bend. With no hit, the beam runs out its
        // remaining length.
        hit = Physics::Raycast(origin, direction, remaining, layerMask);
        Player& fighter = *GM->player;
        if (!fighter.OK_shield) {
          if (fighter.OK_ItemShield) {
            fighter.ShieldItemOff();
          } else if (!std::exchange(hurt, true)) {
            fighter.DamageCheck(AtkPow);
          }
        }
        if (!hit) {
          points.push_back(Flat3(origin + remaining * direction));
          break;
        }
      } else if (FighterInPlay() && layer == kFireShieldLayer) {
        points.push_back(Flat3(hit->point));
        PlaceEndEffect(hit->point, true);
        break;
      }
      points.push_back(Flat3(hit->point));
      // Moved at every bend, so the effect ends the frame at the last surface struck, even if a
      // further segment runs out into the open.
      PlaceEndEffect(hit->point, true);
      remaining -= glm::distance(origin, hit->point);
      direction = direction - 2 * glm::dot(direction, hit->normal) * hit->normal;
      origin = hit->point + direction * 0.001f;
    }
    laserShot_lr->points = std::move(points);
    co_await NextFrame();
  }
}

// Makes the beam flicker between full and 0.7 width every 0.02 s. It starts with the full width,
// so a run stopped while thin does not affect the next beam.
Routine EnemyFire_LaserShot::LineRender_SizeAni() {
  while (true) {
    BeamWidth(LaserSize);
    co_await WaitForSeconds(0.02f);
    BeamWidth(LaserSize * 0.7f);
    co_await WaitForSeconds(0.02f);
  }
}

REGISTER_COMPONENT(EnemyFire_LaserLine);
REGISTER_COMPONENT(EnemyFire_LaserShot);
