// Two warned, lethal strikes: a rocket whose red aiming line fades in (following the fighter
// sideways if it is set to) before the rocket fires along it, and a rocket-laser whose line widens
// before a beam burns for 1 s. Both kill the fighter on contact unless it is shielded.

#include <algorithm>

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/rockets.h"
#include "fighter/player.h"
#include "fighter/skill_objects.h"
#include "settings/vibration.h"

float RocketSpeed(bool endless, int stage, int difficulty) {
  if (endless) {
    return 26;
  }
  // The difficulty's share stops growing at 4, from difficulty 2 on. Stage 50 at difficulty 1
  // gives 2 + 20 = 22; stage 121 at difficulty 2 gives 4 + 32 = 36.
  const auto base = static_cast<float>(std::min(2 * difficulty, 4));
  if (stage <= 20) {
    return base + 14;
  }
  if (stage <= 40) {
    return base + 17;
  }
  if (stage <= 80) {
    return base + 20;
  }
  if (stage <= 100) {
    return base + 24;
  }
  return base + (stage <= 120 ? 28 : 32);
}

namespace {

constexpr float kScreenHalfWidth = 6;

// A line object without an Image is left as it is.
void SetLineAlpha(Object* line, float alpha) {
  if (auto* image = line->TryGet<Image>()) {
    image->color = Color::FromBytes(255, 0, 0).WithAlpha(alpha);
  }
}

}  // namespace

class BulletRocket : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(OBJ_laserImg, OBJ_rocket, OK_MovingRocket, OK_SideMove);
    BIND_OPTIONAL(OBJ_icon, OBJ_WarningIcon);
  }

  void OnCreate() override { StartRoutine(&BulletRocket::Strike); }

 private:
  Routine Strike() {
    if (OK_SideMove && OBJ_WarningIcon) {
      Vec3 at = OBJ_WarningIcon->Position();
      // The icon's x is turned into a share of a 12-unit width, held between 5% and 95%, and
      // turned back. An x of 7 gives a share of 1.08, held to 0.95, and so lands at 5.4.
      const float share =
          std::clamp((at.x + kScreenHalfWidth) / (2 * kScreenHalfWidth), 0.05f, 0.95f);
      at.x = share * 2 * kScreenHalfWidth - kScreenHalfWidth;
      OBJ_WarningIcon->SetPosition(at);
    }
    // The sideways chase runs beside the fade below and moves the whole object, until Strike stops
    // it.
    if (OK_MovingRocket) {
      StartRoutine(&BulletRocket::MovingRocket);
    }
    if (GM->AS_Rocket) {
      GM->AS_Rocket->Play();
    }
    float alpha = 0;
    // The line gains 0.05 every 0.1 s, so the warning lasts about two seconds.
    do {
      alpha += 0.05f;
      SetLineAlpha(OBJ_laserImg, alpha);
      co_await WaitForSecondsAndFrame(0.1f);
    } while (alpha < 1);

    // The chase must end before the launch, or the object would go on sliding sideways after the
    // rocket's direction is set.
    StopRoutine(&BulletRocket::MovingRocket);
    NUM_Speed = RocketSpeed(GM->NUM_infinityMode != Infinity_None, GM->NUM_currentLevel,
                            GM->NUM_currentDifficulty);
    Vibration::CreateOneShot_Level1(20, 50);
    OBJ_rocket->Show();
    // The rocket leaves against the object's up axis. Normalizing keeps its pace at NUM_Speed
    // whatever the length of that axis.
    OBJ_rocket->Get<Body>()->velocity = -NUM_Speed * Vec2(Normalized(object->Up()));
    float width = 1.2f;
    OBJ_laserImg->localScale = {width, 60, 0};

    // About ten steps of 0.05 s fade the line out in half a second, while its width shrinks from
    // 1.2 to about 0.5.
    while (alpha > 0) {
      alpha -= 0.1f;
      width -= 0.07f;
      SetLineAlpha(OBJ_laserImg, alpha);
      OBJ_laserImg->localScale = {width, 60, 0};
      co_await WaitForSecondsAndFrame(0.05f);
    }
    if (OBJ_icon) {
      OBJ_icon->Hide();
    }
  }

  // Endless by design: Strike ends it. Only x closes in on the fighter, by at most 3 units a
  // second, and without a target the object holds its place.
  Routine MovingRocket() {
    while (true) {
      if (GM->Target) {
        const Vec3 at = object->Position();
        object->SetPosition(
            MoveTowards(at, {GM->Target->Position().x, at.y, at.z}, 3 * Time::Delta()));
      }
      co_await NextFrame();
    }
  }

  Ref<Object> OBJ_laserImg;
  Ref<Object> OBJ_rocket;
  Ref<Object> OBJ_icon;
  float NUM_Speed = 0;
  bool OK_MovingRocket = false;
  bool OK_SideMove = false;
  Ref<Object> OBJ_WarningIcon;
};

// The rocket itself: only fire during the fighter's ultimate, after its first 0.5 s, or a skill
// shot at any time brings it down.
class BulletRocket_Hit : public Component {
 public:
  void OnCreate() override { CallAfter(0.5f, &BulletRocket_Hit::ShieldOff); }

  void OnTriggerEnter(Collider& other) override {
    const Layer layer = other.GetLayer();
    if (layer == kPlayerBulletLayer) {
      // While the shield is up, or outside the ultimate, the bullet is neither used up nor does
      // any harm to the rocket.
      if (shield || !GM->player || !GM->player->OK_SkillFire) {
        return;
      }
      // Raising the shield again makes later bullets return early, so bullets set off one
      // explosion at most.
      shield = true;
      other.object->Hide();
      RocketDestroy();
    } else if (layer == kPlayerSkillLayer) {
      RocketDestroy();
      ShowBlowOnDrone(*other.object);
    }
  }

 private:
  void ShieldOff() { shield = false; }

  void RocketDestroy() {
    // Read before hiding, so that the explosion appears where the rocket was hit.
    const Vec3 at = object->Position();
    object->Hide();
    if (GM->AS_playerExplosion) {
      GM->AS_playerExplosion->Play();
    }
    GM->playField->GetEnemyExplosion(ExplosionMedium, at);
  }

  // Starts raised; the call set in OnCreate lowers it after 0.5 s.
  bool shield = true;
};

class BulletRocket_Laser : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(OBJ_laserImg, OBJ_laser, OBJ_laser2, OK_playerFollow);
    BIND_OPTIONAL(AS_Rocket, OBJ_icon, OBJ_startEffect, OBJ_endEffect);
  }

  void OnCreate() override { StartRoutine(&BulletRocket_Laser::Strike); }

 private:
  // Accepts null, because several of the effects passed to it are optional in the scene.
  static void Show(Object* shown, bool on) {
    if (shown != nullptr) {
      shown->SetActive(on);
    }
  }

  Routine Strike() {
    // The column is picked once, when the strike begins; the beam does not follow the fighter
    // afterwards.
    if (OK_playerFollow && GM->Target) {
      Vec3 at = object->Position();
      at.x = GM->Target->Position().x;
      object->SetPosition(at);
    }
    if (GM->AS_Rocket) {
      GM->AS_Rocket->Play();
    }
    OBJ_laserImg->localScale = {0.1f, 70, 0};
    float width = 0.4f;
    // The width is shown before it is tested, so the steps run 0.4, 0.7 and so on to 2.2, with 0.1
    // s at each: about 0.7 s. With the two waits below, the beam comes at least 1.3 s after the
    // warning starts.
    while (true) {
      OBJ_laserImg->localScale = {width, 70, 0};
      co_await WaitForSecondsAndFrame(0.1f);
      if (width >= 2) {
        break;
      }
      width += 0.3f;
    }
    co_await WaitForSeconds(0.5f);
    Vibration::CreateOneShot_Level1(30, 100);
    Show(OBJ_startEffect, true);
    co_await WaitForSeconds(0.1f);

    PlayField::CameraShaking(0.5f, 0.15f, 10, 60);
    // This is the component's own sound source, for the beam; the one of the same name in GM has
    // already played for the warning.
    if (AS_Rocket && GM->NUM_sfx != 1) {
      AS_Rocket->Play();
    }
    Show(OBJ_laser, true);
    Show(OBJ_laser2, true);
    Show(OBJ_icon, false);
    Show(OBJ_laserImg, false);
    co_await WaitForSeconds(1);

    Show(OBJ_laser, false);
    Show(OBJ_laser2, false);
    Show(OBJ_endEffect, true);
    co_await WaitForSeconds(0.1f);
    // The beam's core flickers out, thinner each time.
    for (const float flicker : {0.25f, 0.1f}) {
      // Only the x scale changes, to a quarter and then a tenth, with 0.1 s lit and 0.1 s dark
      // each time.
      OBJ_laser2->localScale = {flicker, 1, 1};
      Show(OBJ_laser2, true);
      co_await WaitForSeconds(0.1f);
      Show(OBJ_laser2, false);
      co_await WaitForSeconds(0.1f);
    }
  }

  Ref<SoundSource> AS_Rocket;
  Ref<Object> OBJ_laserImg;
  Ref<Object> OBJ_laser;
  Ref<Object> OBJ_laser2;
  Ref<Object> OBJ_icon;
  Ref<Object> OBJ_startEffect;
  Ref<Object> OBJ_endEffect;
  bool OK_playerFollow = false;
};

REGISTER_COMPONENT(BulletRocket);
REGISTER_COMPONENT(BulletRocket_Hit);
REGISTER_COMPONENT(BulletRocket_Laser);
