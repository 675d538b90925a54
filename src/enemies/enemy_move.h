#pragma once

#include "platform/platform.h"

// A wave member: an inactive holder that makes its enemy (or saw) as its first child when the
// wave is set up, and at launch flies it in along its negative up axis with optional turns and
// movement tweens. The fighter's bombs use it as a plain delayed launcher too.
class EnemyMove : public Component {
 public:
  float NUM_startTime = 0;

  // Velocity is -NUM_speed along the unit up axis.
  float NUM_speed = 0;
  bool OK_RotationOn = false;
  bool OK_Rotation2On = false;
  bool OK_RotationPing = false;
  bool OK_Xmove = false;
  float NUM_RSpeed = 0;
  float NUM_RDelay = 0;

  // The turn in degrees and the movement offset in world units.
  float Num_X = 0;
  float Num_Y = 0;
  float Num_Z = 0;
  float Num_mSpeed = 0;
  float Num_mDelay = 0;
  bool OK_XmoveYoyo = false;

  // Keep moveEase instead of each tween's own default easing.
  bool OK_Ease = false;
  Ease moveEase = Ease::Linear;

  // Turn toward the fighter once, at launch.
  bool OK_directHoming = false;
  Ref<Object> Target;
  Vec3 EnemyPos{0};
  Template OBJ_Enemy;

  // Makes the child, or places the one made ahead.
  void EnemyActive();

  // Makes the child's objects now, to be placed by EnemyActive: what it places is the same.
  void MakeAhead();

  // Launches after NUM_startTime.
  void EnemyStart();

  void Bind(Binder& bind) override;

 private:
  void EnemyStart2();
  void StartTurn();
  void StartMovement();
  Routine EMove();

  std::unique_ptr<Object> madeAhead_;
};

// The aim of the movers: the turn about z that points the up axis at `target`. An object turned
// exactly 0 about z keeps angle 0, so homing templates start at some other angle.
Quat MoverAim(const Object& self, Vec3 target);

// One steering step toward the aim, by frame time x rate.
void SteerToward(Object& self, Vec3 target, float rate);

// The launch speed of a member that does not turn: raised to the enemy's floor, or by 10 %.
float LaunchSpeed(float speed, float floor);
