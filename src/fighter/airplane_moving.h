#pragma once

#include "platform/platform.h"

// Steers the fighter in play, under the scheme of the options: a relative drag that multiplies
// the finger's travel by the sensitivity, or a follow that keeps the fighter one unit above the
// finger. Keeps it on screen and banks its model toward the drag.
class AirplaneMoving : public Component {
 public:
  // The model that banks; the own object when the scene leaves it empty.
  Ref<Object> OBJ_player;
  float NUN_ControlSensitivity = 1;
  float speed = 1;

  // Forgets the drag, so that the next touch starts a fresh one.
  void MovePlayerReset();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FreeMove();
  void FingerMove();
  void ClampToScreen();
  void Bank();

  Vec3 m_vStartPosition{0};
  Vec2 startPointer_{0};
  bool OK_PlayerMove = false;
  Quat Right = kNoRotation;
};
