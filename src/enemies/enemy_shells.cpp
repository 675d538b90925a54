// Enemy shots that do more than fly straight: a shell that splits, a slow bomb that bursts into
// two rings where the fighter was, a mine that drifts there and explodes, a mine that creeps
// toward a fighter that comes close, a bomb that homes in after a boost, and a bullet that bounces
// off the walls. Each starts afresh at every activation.

#include <algorithm>

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/bullet.h"
#include "enemies/enemy_bomb.h"
#include "enemies/enemy_shells.h"
#include "enemies/homing.h"
#include "fighter/player.h"

namespace {

Pool& BulletPool(int kind) {
  return GM->playField->ReturnBulletList(kind);
}

void FireRing(Pool& pool, Vec3 at, int count) {
  for (const int angle : RingAngles(count)) {
    Object* bullet = pool.Take();
    if (bullet == nullptr) {
      return;
    }
    bullet->SetPosition(at);
    bullet->SetAngle(static_cast<float>(angle));
    bullet->Show();
  }
}

}  // namespace

BombRingKinds BulletBombKinds(int difficulty) {
  return {difficulty == Difficulty_Easy ? 1 : 7, difficulty <= Difficulty_Normal ? 10 : 9};
}

// Splits into bullets from its three or four muzzle points after `fireTime`.
class Bullet3Shot : public Component {
 public:
  void Bind(Binder& bind) override { BIND(POS_firePosition, NUM_BulletType, fireTime); }

  void OnEnable() override {
    pooledBullets = &BulletPool(NUM_BulletType);
    StartRoutine(&Bullet3Shot::BulletShoot);
  }

  void Fire() {
    const std::size_t count = POS_firePosition.size() == 4 ? 4 : 3;
    for (std::size_t point = 0; point < count && point < POS_firePosition.size(); ++point) {
      Object* bullet = pooledBullets->Take();
      if (bullet == nullptr) {
        break;
      }
      bullet->SetPosition(POS_firePosition[point]->Position());
      bullet->SetRotation(POS_firePosition[point]->Rotation());
      bullet->Show();
    }
    object->Hide();
  }

 private:
  Routine BulletShoot() {
    co_await WaitForSeconds(fireTime);
    Fire();
  }

  std::vector<Ref<Object>> POS_firePosition;
  Pool* pooledBullets = nullptr;
  int NUM_BulletType = 23;
  float fireTime = 1.5f;
};

// Creeps to where the fighter was, frozen outside play, and bursts there into 8 and then 6.
class BulletBomb : public Component {
 public:
  void Bind(Binder& bind) override { BIND(Num_mSpeed); }

  void OnEnable() override {
    POS_Target = GM->Target ? GM->Target->Position() : object->Position();
    StartRoutine(&BulletBomb::BulletMove);
  }

  void BombFire(int NUM_bullet) {
    const BombRingKinds kinds = BulletBombKinds(GM->NUM_currentDifficulty);
    FireRing(BulletPool(kinds.first), object->Position(), NUM_bullet);
    BombFire2(6);
  }

  void BombFire2(int NUM_bullet) {
    FireRing(BulletPool(BulletBombKinds(GM->NUM_currentDifficulty).second), object->Position(),
             NUM_bullet);
  }

 private:
  Routine BulletMove() {
    while (true) {
      if (GM->GS == GameState::Gameplay) {
        object->SetPosition(MoveTowards(object->Position(), POS_Target, Num_mSpeed));
        const Vec3 left = object->Position() - POS_Target;
        if (glm::dot(left, left) < 1e-10f) {
          Bomb();
          co_return;
        }
      }
      co_await NextFrame();
    }
  }

  void Bomb() {
    if (GM->AS_enemyMissileDamage) {
      GM->AS_enemyMissileDamage->Play();
    }
    object->Hide();
    BombFire(8);
  }

  Vec3 POS_Target{0};
  float Num_mSpeed = 0.1f;
};

// Drifts to where the fighter was, slowing near the end, lingers armed and explodes.
class BulletMine : public Component {
 public:
  void Bind(Binder& bind) override { BIND(Num_mSpeed, Num_Life); }

  void OnEnable() override {
    POS_Target = GM->Target ? GM->Target->Position() : object->Position();
    collider_ = object->Get<Collider>();
    collider_->radius = 0.2f;
    StartRoutine(&BulletMine::Start_moving);
  }

  void MineDestroy() {
    NUM_ExplosionType = ExplosionSmall;
    GM->playField->GetEnemyExplosion(ExplosionSmall, object->Position());
    if (GM->AS_playerExplosion) {
      GM->AS_playerExplosion->Play();
    }
  }

 private:
  Routine Start_moving() {
    float speed = Num_mSpeed;
    while (true) {
      object->SetPosition(MoveTowards(object->Position(), POS_Target, speed * Time::Delta()));
      const float left = glm::distance(object->Position(), POS_Target);
      if (left <= 0.1f || speed <= 0) {
        break;
      }
      if (left <= 2) {
        speed = speed > 0 ? speed - 0.2f : 0;
      }
      co_await NextFrame();
    }
    collider_->radius = 0.5f;
    co_await WaitForSeconds(Num_Life);
    MineDestroy();
    object->Hide();
  }

  Vec3 POS_Target{0};
  float Num_mSpeed = 6;
  float Num_Life = 4;
  Ref<Collider> collider_;
  int NUM_ExplosionType = ExplosionSmall;
};

// Sits still until the fighter comes within MagnetMeter, then creeps after it, faster and faster.
class MineHoming : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(MagnetMeter, Speed);
    BIND_OPTIONAL(OBJ_Trail);
  }

  void OnLoaded() override { restSpeed_ = Speed; }
  void OnEnable() override { StartRoutine(&MineHoming::Start2); }

 private:
  Routine Start2() {
    Target = GM->Target;
    while (true) {
      if (GM->GS != GameState::Pause && Target) {
        const bool near = glm::distance(object->Position(), Target->Position()) <= MagnetMeter;
        if (OBJ_Trail) {
          OBJ_Trail->SetActive(near);
        }
        if (near) {
          if (Speed <= 4) {
            Speed += 0.05f;
          }
          object->SetPosition(
              MoveTowards(object->Position(), Target->Position(), Speed * Time::Delta()));
        } else {
          Speed = restSpeed_;
        }
      }
      co_await NextFrame();
    }
  }

  Ref<Object> Target;
  float MagnetMeter = 5;
  float Speed = 2.5f;
  Ref<Object> OBJ_Trail;
  float restSpeed_ = 2.5f;
};

// Flies straight for 4 s, lights its booster, doubles its speed and homes in.
class Homing_Bomb : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(NUM_speed, NUM_homingSpeed, GuideOffDistance);
    BIND_OPTIONAL(OBJ_boosterEff);
  }

  void OnEnable() override {
    Target = GM->Target;
    if (OBJ_boosterEff) {
      OBJ_boosterEff->Hide();
    }
    StartRoutine(&Homing_Bomb::Homing);
  }

  void Move(Vec2 direction) { object->Get<Body>()->velocity = direction * NUM_speed; }

 private:
  Routine Homing() {
    StartRoutine(&Homing_Bomb::EMove);
    co_await WaitForSeconds(4);
    if (OBJ_boosterEff) {
      OBJ_boosterEff->Show();
    }
    StopRoutine(&Homing_Bomb::EMove);
    flightSpeed_ = NUM_speed * 2;
    co_await HomeIn(*object, Target, flightSpeed_, NUM_homingSpeed, GuideOffDistance);
  }

  Routine EMove() {
    while (true) {
      SteerAlongUp(*object, -NUM_speed);
      co_await NextFrame();
    }
  }

  float NUM_speed = -3;
  float NUM_homingSpeed = 3;
  Ref<Object> Target;
  float GuideOffDistance = 2;
  Ref<Object> OBJ_boosterEff;

  // Each flight doubles a copy of the stored speed, so reuse from the pool never compounds it.
  float flightSpeed_ = 0;
};

// Bounces off the walls twice and is gone at the third.
class BulletReflect : public Component {
 public:
  void Bind(Binder& bind) override { BIND(speed); }

  void OnEnable() override {
    rb = object->Get<Body>();
    NewDir = Normalized(object->Up());
    rb->velocity = Vec2(NewDir) * speed;
    bounceCnt = 3;
  }

  void OnCollisionEnter(Collider& other, Vec2 normal) override {
    if (other.object->tag == kWallTag) {
      if (--bounceCnt >= 1) {
        NewDir = Vec3(ReflectOff(Vec2(NewDir), normal), 0);
        rb->velocity = Vec2(NewDir) * speed;
        return;
      }
    } else if (other.object->tag == kPlayerTag) {
      HitFighter();
    }
    object->Hide();
  }

 private:
  void HitFighter() const {
    Player* fighter = GM->player;
    if (fighter == nullptr || fighter->OK_Pdestroyed || GM->GS != GameState::Gameplay) {
      return;
    }
    if (fighter->OK_ItemShield) {
      if (!fighter->OK_shield) {
        fighter->ShieldItemOff();
      }
    } else if (!fighter->OK_shield) {
      fighter->DamageCheck(object->Get<Bullet>()->Atk);
    }
  }

  Ref<Body> rb;
  Vec3 NewDir{0};
  float speed = 5;
  int bounceCnt = 3;
};

Vec2 ReflectOff(Vec2 direction, Vec2 normal) {
  return direction - 2 * glm::dot(direction, normal) * normal;
}

REGISTER_COMPONENT(Bullet3Shot);
REGISTER_COMPONENT(BulletBomb);
REGISTER_COMPONENT(BulletMine);
REGISTER_COMPONENT(MineHoming);
REGISTER_COMPONENT(Homing_Bomb);
REGISTER_COMPONENT(BulletReflect);
