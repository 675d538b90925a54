/*
 * Turns the pointer into the fighter's position once per frame while the game is in play. Each
 * update runs one of the two steering schemes, then clamps the result to the screen, then tilts
 * the model, so neither scheme needs to know the borders. The relative scheme keeps an anchor
 * pair, the fighter's and the finger's starting points, which holds until the touch ends or the
 * drag is reset.
 */
#include "fighter/airplane_moving.h"

#include "core/game_mnger.h"

REGISTER_COMPONENT(AirplaneMoving);

namespace {

constexpr float kBankDegrees = 30;
constexpr float kBankRate = 5;
constexpr float kLevelRate = 10;

Vec3 PointerInWorld() {
  return Camera::CanvasToWorld(Input::Position());
}

}  // namespace

void AirplaneMoving::Bind(Binder& bind) {
  BIND_OPTIONAL(OBJ_player);
}

void AirplaneMoving::OnEnable() {
  if (!OBJ_player) {
    OBJ_player = object;
  }
  // Read only on enabling; without a slider the current value stays.
  if (GM->Slider_ControlSensitivity) {
    NUN_ControlSensitivity = GM->Slider_ControlSensitivity->Value();
  }
}

void AirplaneMoving::MovePlayerReset() {
  OK_PlayerMove = false;
}

void AirplaneMoving::OnUpdate() {
  if (GM->GS != GameState::Gameplay) {
    return;
  }
  if (GM->NUM_controlFinger == MoveMode_FreeMove) {
    FreeMove();
  } else {
    FingerMove();
  }
  ClampToScreen();
  Bank();
}

// The fighter travels as far as the finger, times the sensitivity, from where it was when the
// finger went down; so the finger never hides it.
void AirplaneMoving::FreeMove() {
  // The second condition starts a drag for a finger that is already down, as after MovePlayerReset
  // or when the press fell outside gameplay. Without it the old anchors would make the fighter
  // jump.
  if (Input::Pressed() || (Input::Held() && !OK_PlayerMove)) {
    OK_PlayerMove = true;
    m_vStartPosition = object->Position();
    const Vec3 pointer = PointerInWorld();
    startPointer_ = {pointer.x, pointer.y};
  }
  if (Input::Released() || !Input::Held()) {
    OK_PlayerMove = false;
    return;
  }
  const Vec3 pointer = PointerInWorld();
  const Vec2 travel = (Vec2{pointer.x, pointer.y} - startPointer_) * NUN_ControlSensitivity;
  object->SetPosition({m_vStartPosition.x + travel.x, m_vStartPosition.y + travel.y, 0});
}

// One unit above the finger: at once when near, else a share of the gap each frame.
void AirplaneMoving::FingerMove() {
  if (GM->OK_FingerMovingLock || !Input::Held()) {
    return;
  }
  const Vec3 pointer = PointerInWorld();
  const Vec3 target{pointer.x, pointer.y + 1, 0};
  const Vec3 position = object->Position();
  // A gap of 5 units closes by 1.5 this frame; within 1 unit the factor 1 lands exactly on the
  // target.
  speed = glm::distance(position, target) <= 1 ? 1 : 0.3f;
  object->SetPosition(position + (target - position) * speed);
}

void AirplaneMoving::ClampToScreen() {
  Vec2 viewport = Camera::WorldToViewport(object->Position());
  viewport.x = std::clamp(viewport.x, 0.05f, 0.95f);
  viewport.y = std::clamp(viewport.y, 0.03f, 0.95f);
  Vec3 position = Camera::ViewportToWorld(viewport);
  // A second limit in world units, for views whose 5% to 95% span reaches beyond 6 units from the
  // centre.
  position.x = std::clamp(position.x, -6.0f, 6.0f);
  object->SetPosition(position);
}

void AirplaneMoving::Bank() {
  float degrees = 0;
  float rate = kLevelRate;
  // A finger that is up or moving only vertically leaves the target level, reached at twice the
  // banking rate.
  if (Input::Held()) {
    const float motion = Input::Motion().x;
    if (motion < 0) {
      degrees = kBankDegrees;
      rate = kBankRate;
    } else if (motion > 0) {
      degrees = -kBankDegrees;
      rate = kBankRate;
    }
  }
  Right = FromEuler({0, degrees, 0});
  OBJ_player->localRotation =
      Slerp(OBJ_player->localRotation, Right, std::min(1.0f, Time::Delta() * rate));
}
