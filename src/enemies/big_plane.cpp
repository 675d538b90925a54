// The big diving plane: it sinks out of reach (pushed back in depth, grey, untouchable and silent)
// and surfaces to be hit and to fire, 5 s of every 13 s. One kind has one gun, the other six.

#include "core/game_mnger.h"
#include "core/layers.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"

namespace {

constexpr Color kSurfaced = kWhite;
constexpr Color kSunk{0.627451f, 0.6666667f, 0.7058824f, 1};
constexpr float kSunkZ = 7;
constexpr float kDive = 6;

}  // namespace

class BigPlane : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(OBJ_weapone);
    BIND_OPTIONAL(Ren_boss);
  }

  void OnCreate() override {
    EN = object->Get<Enemy>();
    NUM_difficulty = GM->NUM_currentDifficulty;
    TweenLocalY(object, -12, 20).Relative().With(Ease::OutQuart);
    CallAfter(0.1f, &BigPlane::Moving_2);
    CallAfter(6, &BigPlane::Moving_1);
  }

  void Moving_1() { StartRoutine(&BigPlane::BossMoving); }

  void Moving_2() {
    Sink();
    Vec3 position = object->Position();
    position.z = kSunkZ;
    object->SetPosition(position);
    if (Ren_boss) {
      Ren_boss->color = kSunk;
    }
  }

  void Plane_Up() {
    TweenZ(object, -kDive, 5).Relative().With(Ease::InOutQuad);
    if (Ren_boss) {
      TweenField(Ren_boss, Ren_boss->color, kSurfaced, 5);
    }
  }

  void Plane_Down() {
    Sink();
    TweenZ(object, kDive, 5).Relative().With(Ease::InOutQuad);
    if (Ren_boss) {
      TweenField(Ren_boss, Ren_boss->color, kSunk, 5);
    }
  }

 protected:
  std::vector<Ref<EnemyFire>> OBJ_weapone;

 private:
  void Sink() {
    EN->OK_shield = true;
    object->SetLayer(kAirplaneObjLayer);
    object->tag = kUntagged;
    for (EnemyFire* gun : OBJ_weapone) {
      if (gun != nullptr) {
        gun->ShotOff();
      }
    }
  }

  Routine BossMoving() {
    while (true) {
      Plane_Up();
      co_await WaitForSeconds(2);
      EN->OK_shield = false;
      object->SetLayer(kEnemyLayer);
      object->tag = kEnemyTag;
      for (EnemyFire* gun : OBJ_weapone) {
        if (gun != nullptr) {
          gun->ShotOn();
        }
      }
      co_await WaitForSeconds(5);
      Plane_Down();
      co_await WaitForSeconds(6);
    }
  }

  Ref<Enemy> EN;
  int NUM_difficulty = 0;
  Ref<Image> Ren_boss;
};

// The one-gun plane.
class EnemyBig14 : public BigPlane {};

// The six-gun plane, whose guns 1 to 5 hold fire until it first surfaces.
class EnemyBig14_2 : public BigPlane {
 public:
  void OnCreate() override {
    BigPlane::OnCreate();
    for (std::size_t gun = 1; gun < OBJ_weapone.size(); ++gun) {
      if (OBJ_weapone[gun]) {
        OBJ_weapone[gun]->ShotOff();
      }
    }
  }
};

REGISTER_COMPONENT(EnemyBig14);
REGISTER_COMPONENT(EnemyBig14_2);
