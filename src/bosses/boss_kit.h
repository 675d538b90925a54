#pragma once

#include <functional>
#include <vector>

#include "platform/platform.h"

class Enemy;
class EnemyFire;

// What every boss does the same way: its shakes and blasts, its turrets' turn, and how it reads
// and works the pieces it is built from. A piece that has been shot down reads as gone.
namespace boss {

// Waits are game time; a poll tick is 0.1 s and one more frame.
inline constexpr float kPollSeconds = 0.1f;

// Camera shakes and boss shakes alike use randomness 30 and fade out.
void CameraShake(float seconds, float strength, int vibrato);

// A gate fell: the boss snaps back onto its holder and shudders.
void GateLossReaction(Object& boss);

// One blast of a destruction: a short vibration, the explosion sound, and a new copy of the blast
// made a child of the boss at that place, so that it travels and vanishes with it.
void Blast(Object& boss, const Template& effect, Vec3 at);

// The explosion of a break-open or a page change, and the large one of a destruction.
void PhaseExplosion(Vec3 at);
void EndExplosion(Vec3 at);

void PlayExplosionSound();

// The end of a destruction: a last blast, and the boss's pictures, cut loose from its guns and hit
// boxes, sink away and fade as a wreck of their own, which then goes. The boss itself is hidden
// at once, as before; only its picture lingers.
void LeaveWreck(Object& boss);

// Where a piece is in the world, or the boss's own place once the piece is gone.
Vec3 PlaceOf(const Object* piece, const Object& boss);

// The enemy of a piece: on its own object, or on its first child that has one.
Enemy* EnemyOf(Object* piece);
EnemyFire* GunOf(Object* piece);

// Moves the boss's bar off the boss, to the top of the play field, where it stays whatever the
// boss does. The boss removes it when it goes.
void PinBar(Object& bar, const Object& boss);

// The destruction that every boss but the first stage's plays once its HP is gone: slow motion,
// shots cleared, blasts at its markers, the stage clear at the fifth blast, and at the end the
// time scale back at 1, the wreck left to sink and the boss hidden. The hooks hold what each boss
// does its own way.
struct Ruin {
  Object* boss = nullptr;
  Ref<Object> bar;
  Template blast;
  std::vector<Ref<Object>> markers;
  bool keepsMoving = false;
  int lastVibration = 20;

  // At the first step, once the field is cleared: the boss's own weapons go.
  std::function<void()> first;
  std::function<Vec3()> blastCentre;
  std::function<Vec3()> endPlace;

  // Started at the fourth step and stopped at the seventh, when there is one.
  std::function<void(bool on)> vibrator;

  // Just before the boss is hidden: its achievement.
  std::function<void()> last;
};

Routine Destruction(Ruin ruin);

// The angle step of a fan of `shots` over 120 degrees, in whole degrees; 0 shots step 0.
float FanStep(int shots);

// A shot of the gun's pool, or a missile of its missile pool, sent off from its muzzle as the
// muzzle is turned; and the gun's shot sound, unless the gun is set to fire silently.
void FireFromMuzzle(EnemyFire& gun, bool missile);
void PlayShotSound(const EnemyFire& gun);

}  // namespace boss
