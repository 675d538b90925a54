/*
 * Shared helpers with which bosses shake, explode, fire and find the parts they are built from,
 * and the timed destruction that strings several of them together. Destruction is a routine: it
 * takes the boss, its markers and its hooks in a Ruin, and between waits it calls Blast,
 * EndExplosion and CameraShake while it slows the game and brings it back to full speed. The
 * helpers keep no state but two effect templates; sounds, the player and the effect pools are
 * reached through GM.
 */
#include "bosses/boss_kit.h"

#include "core/game_mnger.h"
#include "core/play_field.h"
#include "core/run_end.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "fighter/player.h"
#include "settings/vibration.h"

namespace boss {

namespace {

constexpr int kShakeRandomness = 30;

// Across the top of the play field, under the fighter's own bar.
constexpr Vec3 kBarPlace{0, 10.5f, 0};

// The break-open and page explosion, and the one that ends a boss.
const Template& PhaseTemplate() {
  // Built on the first call and kept, so later explosions reach the pool with the same template.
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
    // Put back before the shake starts, so that the shudder begins at the holder's place and not
    // where a move had carried the boss.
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
  // Without a blast template the vibration and the sound still come; just the picture is left out.
  if (!effect) {
    return;
  }
  // Made inactive and placed before it is shown, so that it never appears at the template's own
  // place.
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
  // One level down and no further: an enemy on a grandchild is not found.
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

void PinBar(Object& bar, const Object& boss) {
  // The new parent is two levels above the boss, so moves of the boss or its holder no longer
  // carry the bar. The place is set after the change of parent.
  Object* holder = boss.Parent();
  bar.SetParent(holder != nullptr ? holder->Parent() : nullptr);
  bar.SetPosition(kBarPlace);
}

Routine Destruction(Ruin ruin) {
  // The Ruin came by value and lives in the routine's frame, so hooks and markers outlast the
  // waits. The boss is a plain pointer and must outlive the routine.
  Object& boss = *ruin.boss;
  Time::SetScale(0.6f);
  if (!ruin.keepsMoving) {
    KillTweens(&boss);
  }
  GM->OK_backLock = true;
  if (GM->OBJ_GamePlayCanvas) {
    GM->OBJ_GamePlayCanvas->Hide();
  }
  if (GM->player) {
    GM->player->PlayerShotStop();
  }
  if (auto* enemy = boss.TryGet<Enemy>()) {
    enemy->OK_shield = true;
  }
  GM->playField->BulletDestroy();
  if (ruin.bar) {
    ruin.bar->Hide();
  }
  GM->playField->BulletDestroy_Player();
  if (ruin.first) {
    ruin.first();
  }
  CameraShake(1, 0.5f, 10);
  // This hook and endPlace are called untested and must be set; first, vibrator and last may be
  // empty.
  const Vec3 centre = ruin.blastCentre();
  Blast(boss, ruin.blast, {centre.x, centre.y, -2});
  co_await WaitForSeconds(1);
  // Four markers are needed, since at() throws on a missing one. They go off in the order 0, 1, 3,
  // 2.
  Blast(boss, ruin.blast, ruin.markers.at(0)->Position());
  co_await WaitForSeconds(0.2f);
  Blast(boss, ruin.blast, ruin.markers.at(1)->Position());
  co_await WaitForSeconds(0.5f);
  if (ruin.vibrator) {
    ruin.vibrator(true);
  }
  // The waits so far, 1.7 s, ran at 0.6 and the next 1.8 s run at 0.8: about 2.8 + 2.3 = 5.1 s of
  // real time.
  Time::SetScale(0.8f);
  if (boss.Parent() != nullptr) {
    // The holder's moves end here whatever keepsMoving says; that flag spares the boss's own.
    KillTweens(boss.Parent());
  }
  CameraShake(1.5f, 0.4f, 20);
  EndExplosion(ruin.endPlace());
  if (GM->AS_Evolve) {
    GM->AS_Evolve->Play();
  }
  co_await WaitForSeconds(0.3f);
  Blast(boss, ruin.blast, ruin.markers.at(3)->Position());
  co_await WaitForSeconds(0.5f);
  GM->runEnd->StageClear();
  Blast(boss, ruin.blast, ruin.markers.at(2)->Position());
  co_await WaitForSeconds(0.5f);
  if (ruin.vibrator) {
    ruin.vibrator(false);
  }
  co_await WaitForSeconds(0.5f);
  Vibration::CreateOneShot(ruin.lastVibration);
  Time::SetScale(1);
  PlayExplosionSound();
  CameraShake(1.5f, 0.5f, 10);
  if (GM->AS_Evolve) {
    GM->AS_Evolve->Stop();
  }
  if (ruin.last) {
    ruin.last();
  }
  // Hidden last, because the blasts are its children and vanish with it.
  boss.Hide();
}

// For 7 shots the step is 120 / 7 = 17, so the last shot leaves 6 x 17 = 102 degrees from the
// first. The test for 0 keeps the division from failing.
float FanStep(int shots) {
  if (shots <= 0) {
    return 0;
  }
  // Whole degrees: the fan's spread is cut, not shared out exactly.
  const int degrees = 120 / shots;
  return static_cast<float>(degrees);
}

void FireFromMuzzle(EnemyFire& gun, bool missile) {
  Object* projectile = missile ? gun.GetPooledObject_Missile() : gun.GetPooledObject();
  // When the pool hands out nothing, this shot is skipped.
  if (projectile == nullptr) {
    return;
  }
  projectile->SetPosition(gun.POS_firePosition->Position());
  projectile->SetRotation(gun.POS_firePosition->Rotation());
  projectile->Show();
}

void PlayShotSound(const EnemyFire& gun) {
  if (gun.AS && !gun.OK_soundOff) {
    gun.AS->Play();
  }
}

}  // namespace boss
