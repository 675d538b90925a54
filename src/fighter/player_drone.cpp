/*
 * Equips the fighter with the enabled drone's missiles and keeps the drone trailing it, and steers
 * the missiles that home. Enabling a drone overwrites the launch data on Player and the hit
 * effects on the play field, so the drone enabled last is the one in force. The volleys themselves
 * are fired by Player, which fills the sortie's target list; a homing missile picks from that list
 * as it is enabled, so the list must be filled before the launch.
 */
#include "fighter/player_drone.h"

#include <algorithm>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/enemy_fire.h"
#include "fighter/player.h"
#include "fighter/sortie.h"

REGISTER_COMPONENT(PlayerDrone);
REGISTER_COMPONENT(HommingMissile_Player);

void PlayerDrone::Bind(Binder& bind) {
  BIND(NUM_drone, OBJ_bullet, OBJ_DroneHitEffect, NUM_atkDrone, POS_missilePosition);
}

void PlayerDrone::OnEnable() {
  Player& player = *GM->OBJ_Player->Get<Player>();
  for (int point = 0; point < kLaunchPoints; ++point) {
    player.POS_missilePosition.at(point) = POS_missilePosition.at(point);
  }
  player.NUM_atkMissile = NUM_atkDrone;
  player.missileTemplate = OBJ_bullet;
  DroneHitEffectSetting();
  RestartRoutine(&PlayerDrone::StartPlayerDron);
}

void PlayerDrone::DroneHitEffectSetting() {
  PlayField& field = *GM->playField;
  // The effects are made once and kept; later enables only install them again.
  if (pooled_DroneHitEff.empty()) {
    const PlayField::HitEffects made = field.MakeHitEffects(OBJ_DroneHitEffect);
    pooled_DroneHitEff.assign(made.begin(), made.end());
  }
  std::ranges::copy(pooled_DroneHitEff, field.pooled_missileHitEff.begin());
}

// Closes the share 10 x frame time of the gap to the fighter each frame.
Routine PlayerDrone::StartPlayerDron() {
  const Ref<Object> followed = GM->Target;
  while (followed) {
    const Vec3 to = followed->Position();
    const Vec3 from = object->Position();
    const float distance = glm::distance(from, to);
    // At 0.016 seconds a frame this covers 16 percent of the gap. From 0.1 seconds up the step
    // would pass the fighter, so the drone lands on it instead.
    const float step = distance * 10 * Time::Delta();
    object->SetPosition(step >= distance ? to : MoveTowards(from, to, step));
    co_await NextFrame();
  }
}

void HommingMissile_Player::Bind(Binder& bind) {
  BIND(NUM_speed, NUM_homingSpeed);
}

void HommingMissile_Player::OnEnable() {
  const std::vector<Ref<Object>>& targets = GM->sortie->OBJ_EnemiesTarget;
  // With nothing to aim at, the missile puts itself away as soon as it is enabled.
  if (targets.empty()) {
    object->Hide();
    return;
  }
  Target = Random::Pick(targets);
  RestartRoutine(&HommingMissile_Player::Homing);
}

void HommingMissile_Player::Stop_Homing() {
  StopRoutine(&HommingMissile_Player::Homing);
}

Routine HommingMissile_Player::Homing() {
  Body& body = *object->Get<Body>();
  for (;;) {
    // The missile flies along its own down axis, flattened to x and y. A heading of almost no
    // length gives zero velocity, since normalizing it would divide by zero.
    const Vec3 down = -object->Up();
    const Vec2 heading{down.x, down.y};
    body.velocity = glm::length(heading) <= 1e-5f ? Vec2{0} : glm::normalize(heading) * NUM_speed;
    // Tested after the velocity is set, so a missile that loses its target flies straight on.
    if (!Target) {
      co_return;
    }
    TurnToward(*object, Target->Position(), NUM_homingSpeed);
    co_await NextFrame();
  }
}
