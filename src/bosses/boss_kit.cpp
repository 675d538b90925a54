#include "bosses/boss_kit.h"

#include <algorithm>
#include <cmath>

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "settings/vibration.h"

namespace boss {

namespace {

constexpr int kShakeRandomness = 30;

// Across the top of the play field, under the fighter's own bar.
constexpr Vec3 kBarPlace{0, 11.55f, 0};

// The break-open and page explosion, and the one that ends a boss.
const Template& PhaseTemplate() {
  static const Template phase("templates/bosses/phase_explosion");
  return phase;
}

const Template& EndTemplate() {
  static const Template end("templates/bosses/end_explosion");
  return end;
}

}  // namespace

void CameraShake(float seconds, float strength, int vibrato) {
  PlayField::CameraShaking(seconds, strength, vibrato, kShakeRandomness);
}

void GateLossReaction(Object& boss) {
  if (Object* holder = boss.Parent()) {
    boss.SetPosition(holder->Position());
  }
  ShakePosition(&boss, 0.5f, 0.25f, 10, kShakeRandomness);
}

void PlayExplosionSound() {
  if (GM->AS_playerExplosion) {
    GM->AS_playerExplosion->Play();
  }
}

void Blast(Object& boss, const Template& effect, Vec3 at) {
  Vibration::CreateOneShot(5);
  PlayExplosionSound();
  if (!effect) {
    return;
  }
  Object* blast = effect.InstantiateInactive(&boss);
  blast->SetPosition(at);
  blast->Show();
}

void PhaseExplosion(Vec3 at) {
  GM->playField->EffectPool(PhaseTemplate()).Spawn(at);
}

void EndExplosion(Vec3 at) {
  GM->playField->EffectPool(EndTemplate()).Spawn(at);
}

Vec3 PlaceOf(const Object* piece, const Object& boss) {
  return piece != nullptr ? piece->Position() : boss.Position();
}

Enemy* EnemyOf(Object* piece) {
  if (piece == nullptr) {
    return nullptr;
  }
  if (auto* enemy = piece->TryGet<Enemy>()) {
    return enemy;
  }
  for (const auto& child : piece->Children()) {
    if (auto* enemy = child->TryGet<Enemy>()) {
      return enemy;
    }
  }
  return nullptr;
}

EnemyFire* GunOf(Object* piece) {
  if (piece == nullptr) {
    return nullptr;
  }
  if (auto* gun = piece->TryGet<EnemyFire>()) {
    return gun;
  }
  const std::vector<EnemyFire*> guns = piece->FindAll<EnemyFire>();
  return guns.empty() ? nullptr : guns.front();
}

void TurnToward(Object& turret, Vec3 target, float rate) {
  const Vec3 from = turret.Position();
  const float aim = std::atan2(target.y - from.y, target.x - from.x) * 57.29578f - 90;
  turret.SetRotation(
      Slerp(turret.Rotation(), FromAngle(aim), std::min(Time::Delta() * rate, 1.0f)));
}

void PinBar(Object& bar, const Object& boss) {
  Object* holder = boss.Parent();
  bar.SetParent(holder != nullptr ? holder->Parent() : nullptr);
  bar.SetPosition(kBarPlace);
}

float FanStep(int shots) {
  return shots > 0 ? static_cast<float>(120 / shots) : 0;
}

}  // namespace boss
