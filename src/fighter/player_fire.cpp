// The fighter's guns: main fire, the power-up shot, the eight ultimates and the drone's volleys.

#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "fighter/player.h"
#include "fighter/player_drone.h"
#include "fighter/sortie.h"
#include "settings/vibration.h"

namespace {

// One volley of a gun: the muzzles it fires from, those of them that are shifted sideways or
// turned at random, and the wait after it in units of the fire interval.
struct Volley {
  // A bit mask: bit n stands for muzzle n.
  std::uint8_t muzzles;
  std::uint8_t shifted = 0;
  // Added to the x of the muzzles in `shifted`; the others fire from their own place.
  float shift = 0;
  std::uint8_t turned = 0;
  float wait = 1;
  // Rests one frame longer than the timed wait.
  bool extraFrame = true;
  // The amplitude of the buzz, read by PowerupShot alone.
  int vibration = 30;
};

// With `b` present the two volleys alternate, a, b, a, b; without it `a` repeats.
struct Pattern {
  Volley a;
  std::optional<Volley> b;
};

// For example {0, 1, 4, 5} gives 1 + 2 + 16 + 32 = 51. Muzzles must lie within 0 to 7 to fit the
// byte.
constexpr std::uint8_t Muzzles(std::initializer_list<int> list) {
  std::uint8_t mask = 0;
  for (const int muzzle : list) {
    mask |= static_cast<std::uint8_t>(1 << muzzle);
  }
  return mask;
}

constexpr std::uint8_t kFirstFour = Muzzles({0, 1, 2, 3});
constexpr std::uint8_t kLastFour = Muzzles({4, 5, 6, 7});
constexpr std::uint8_t kFirstSix = Muzzles({0, 1, 2, 3, 4, 5});
constexpr std::uint8_t kAll = 0xff;

// Indexed by NUM_fighter, so the rows must keep the order of the fighters, as in kPowerFire.
const Pattern kMainFire[] = {
    {{kFirstFour}},
    {{kFirstFour}},
    {{kFirstSix}},
    {{.muzzles = kFirstFour, .extraFrame = false}},
    {{kFirstFour}},
    {{.muzzles = kFirstFour, .extraFrame = false},
     Volley{.muzzles = kLastFour, .turned = Muzzles({4, 7})}},
    {{.muzzles = kAll, .shifted = kLastFour, .shift = 0.2f, .extraFrame = false},
     Volley{.muzzles = kAll, .shifted = kFirstFour, .shift = -0.2f, .extraFrame = false}},
    {{.muzzles = Muzzles({0, 1, 4, 5}), .extraFrame = false},
     Volley{.muzzles = Muzzles({1, 2, 3, 4})}},
};

// A wait of 0.7 shortens the pause: a fire interval of 0.2 seconds becomes 0.14. Shifts and turns
// would have no effect in this table, as PowerupShot does not read them.
const Pattern kPowerFire[] = {
    {{.muzzles = kFirstFour, .wait = 0.7f}},
    {{.muzzles = kFirstFour, .wait = 0.7f}},
    {{.muzzles = kFirstSix, .wait = 0.7f}},
    {{.muzzles = kFirstFour, .wait = 0.7f}},
    {{.muzzles = kFirstFour, .wait = 0.7f}},
    {{.muzzles = kFirstFour, .extraFrame = false},
     Volley{.muzzles = kLastFour, .wait = 0.7f, .vibration = 50}},
    {{.muzzles = kAll, .wait = 0.7f}},
    {{.muzzles = Muzzles({0, 1, 4, 5}), .extraFrame = false},
     Volley{.muzzles = Muzzles({1, 2, 3, 4}), .wait = 0.7f}},
};

// The drone volleys: the base wait of each drone's cycle.
constexpr float kVolleyWaits[] = {1, 2, 1, 0.2f, 1.7f, 0.9f, 2, 1};

void Buzz(int milliseconds, int amplitude) {
  Vibration::CreateOneShot(milliseconds, amplitude);
}

// Call it right before a launch whose missile homes, because HommingMissile_Player chooses from
// this list when it is enabled.
void RefreshTargets() {
  GM->sortie->OBJ_EnemiesTarget = FindWithTag(kEnemyTag);
}

// The turn of a launch point with only its share about z kept.
Quat Flat(Quat rotation) {
  // With w set to 1 the resulting turn is twice the arctangent of z: z of 0.5 gives about 53
  // degrees, and z of 1 gives 90.
  return glm::normalize(Quat(1, 0, 0, rotation.z));
}

Quat FacingPoint(Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  // The 90 degrees are taken off because angle 0 points up: a target straight above gives 90 - 90
  // = 0, one directly to the right gives -90.
  return FromAngle(glm::degrees(std::atan2(d.y, d.x)) - 90);
}

}  // namespace

// An angle, when given, replaces the muzzle's own rotation instead of adding to it. Shots are put
// on the z = 0 plane whatever the depth of the muzzle.
Object* Player::Fire(const Template& shot, int muzzle, Vec3 shift, std::optional<float> angle) {
  Object* point = POS_firePosition.at(muzzle);
  Vec3 at = point->Position() + shift;
  at.z = 0;
  return GM->playField->PlayerShotPool(shot).Spawn(at,
                                                   angle ? FromAngle(*angle) : point->Rotation());
}

Object* Player::FireFromSkillPoint(int point) {
  Object* from = POS_fireSkillPosition.at(point);
  Vec3 at = from->Position();
  at.z = 0;
  return GM->playField->PlayerShotPool(skillTemplate).Spawn(at, from->Rotation());
}

// Turns the missile after it is shown. The form without a rotation leaves it turned as it came
// from the pool.
Object* Player::FireMissile(int point, Quat rotation) {
  Object* missile = FireMissile(point);
  missile->SetRotation(rotation);
  return missile;
}

Object* Player::FireMissile(int point) {
  Vec3 at = POS_missilePosition.at(point)->Position();
  at.z = 0;
  Object* missile = GM->playField->PlayerShotPool(missileTemplate).Take();
  // Placed before Show, so that whatever runs on enabling finds the missile at its launch point.
  missile->SetPosition(at);
  missile->Show();
  return missile;
}

void Player::SetShotVolume(float volume) {
  GM->AS_playerShot->volume = volume;
}

void Player::ShowGlow(bool shown) {
  // The glow is the optional second effect; a fighter with only the first entry goes without.
  if (OBJ_fireEffect.size() > 1) {
    OBJ_fireEffect[1]->SetActive(shown);
  }
}

void Player::MainShotStart() {
  GM->sortie->SkillButton()->Show();
  SetShotVolume(0.3f);
  // Stopping first keeps a single volley routine when the main fire is started again after a
  // power-up.
  MissileShotStop();
  MissileShotStart();
  // These are the three fighters whose ultimate raises OK_SkillFire.
  if (NUM_fighter == Fighter1 || NUM_fighter == Fighter5 || NUM_fighter == Fighter7) {
    OK_SkillFire = false;
  }
  StartRoutine(&Player::MainShot);
  ShowGlow(false);
}

void Player::MainShotStop() {
  OBJ_fireEffect.at(0)->Hide();
  StopRoutine(&Player::MainShot);
  StopBobbing();
}

// The bob loops forever, so it ends only by being killed. Going back to zero makes the next bob
// start from rest and not from wherever this one stopped.
void Player::StopBobbing() {
  if (bobbingObject) {
    KillTweens(bobbingObject);
    bobbingObject->localPosition = Vec3(0);
  }
}

// Both guns wait one fire interval before the muzzle effect and the first volley, so restarting a
// gun costs that pause.
Routine Player::ReadyGun(float bobDepth, float bobSeconds) {
  StopBobbing();
  co_await WaitForSeconds(NUM_fireTime);
  OBJ_fireEffect.at(0)->Show();
  if (bobbingObject) {
    TweenLocalY(bobbingObject, bobDepth, bobSeconds)
        .With(Ease::Linear)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
  }
}

Routine Player::RestAfterVolley(float seconds, bool extraFrame) {
  if (extraFrame) {
    co_await WaitForSecondsAndFrame(seconds);
  } else {
    co_await WaitForSeconds(seconds);
  }
}

Routine Player::MainShot() {
  const Pattern& pattern = kMainFire[NUM_fighter];
  co_await ReadyGun(-0.15f, 0.12f);
  // `second` flips after each volley only if the pattern has a `b`; otherwise it stays false and
  // the first volley repeats.
  for (bool second = false;; second = pattern.b && !second) {
    const Volley& volley = second && pattern.b ? *pattern.b : pattern.a;
    for (int muzzle = 0; muzzle < kMuzzles; ++muzzle) {
      if ((volley.muzzles & (1 << muzzle)) == 0) {
        continue;
      }
      const float shift = (volley.shifted & (1 << muzzle)) != 0 ? volley.shift : 0;
      std::optional<float> angle;
      if ((volley.turned & (1 << muzzle)) != 0) {
        // In the table only muzzles 4 and 7 are turned: 4 by 4 to 6.1 degrees, 7 by the same way
        // round to the other side, -6 to -4.
        angle = muzzle == 4 ? Random::Float(4, 6.1f) : Random::Float(-6, -4);
      }
      Fire(bulletTemplate, muzzle, {shift, 0, 0}, angle);
    }
    GM->AS_playerShot->Play();
    co_await RestAfterVolley(NUM_fireTime * volley.wait, volley.extraFrame);
  }
}

// Alternates volleys as MainShot does, with the power-up template and a buzz for each volley.
Routine Player::PowerupShot() {
  const Pattern& pattern = kPowerFire[NUM_fighter];
  co_await ReadyGun(-0.19f, 0.1f);
  for (bool second = false;; second = pattern.b && !second) {
    const Volley& volley = second && pattern.b ? *pattern.b : pattern.a;
    Buzz(10, volley.vibration);
    for (int muzzle = 0; muzzle < kMuzzles; ++muzzle) {
      if ((volley.muzzles & (1 << muzzle)) != 0) {
        Fire(powerTemplate, muzzle);
      }
    }
    GM->AS_playerShot->Play();
    co_await RestAfterVolley(NUM_fireTime * volley.wait, volley.extraFrame);
  }
}

void Player::PowerupShotStart() {
  OK_PowerupShot = true;
  // A running ultimate is ended first, which gives Fighter5 its attack back. UltimateShotStop also
  // restarts the main gun for some fighters and starts the closing screen effect, so the stops
  // further down must come after it.
  if (OK_SkillFire) {
    UltimateShotStop();
    // The ultimate's own timed end would otherwise arrive during the power-up and start the main
    // gun beside it.
    CancelCall(&Player::UltimateShotStop);
  }
  // A second pick-up starts the five seconds afresh, with one routine and one pending end.
  CancelCall(&Player::PowerupShotStop);
  StopRoutine(&Player::PowerupShot);
  SetShotVolume(0.6f);
  GM->AS_respwan->Play();
  MainShotStop();
  CallAfter(5, &Player::PowerupShotStop);
  ShowGlow(true);
  GM->sortie->SkillButton()->Hide();
  StartRoutine(&Player::PowerupShot);
  // Either screen routine may still be running, and both drive the same tint, so both stop before
  // one starts anew.
  StopRoutine(&Player::ScreenEffect_Start);
  StopRoutine(&Player::ScreenEffect_End);
  GM->sortie->OBJ_ScreenEff->Hide();
  StartRoutine(&Player::ScreenEffect_Start);
}

void Player::PowerupShotStop() {
  OK_PowerupShot = false;
  // The fighter may be gone by the time the delayed call arrives.
  if (!GM->OBJ_Player) {
    return;
  }
  SetShotVolume(0.3f);
  OK_SkillFire = false;
  StopRoutine(&Player::PowerupShot);
  // Also shows the skill button again, which PowerupShotStart hid, and restarts the drone's
  // volleys.
  MainShotStart();
  ShowGlow(false);
  RestartRoutine(&Player::ScreenEffect_End);
}

void Player::ShieldOn() {
  OK_shield = true;
  GM->AS_respwan->Play();
  GM->sortie->Eff_shieldOn->Show();
}

void Player::ShieldEnd() {
  // At grade A or below the ultimate raised no shield, so there is none to lower, and a shield
  // from another source is left alone.
  if (Grade() <= GradeA) {
    return;
  }
  OK_shield = false;
  // Both shields share one visual. While the item shield is still held, it stays on screen.
  if (!OK_ItemShield) {
    GM->sortie->Eff_shieldOn->Hide();
    GM->sortie->Eff_shieldOff->Restart();
  }
}

// Fighters 1, 5 and 7 fire for a set time: they raise OK_SkillFire and schedule UltimateShotStop.
// The others start a routine that ends by itself and needs no stop.
void Player::UltimateShotStart() {
  switch (NUM_fighter) {
    case Fighter1:
      OK_SkillFire = true;
      // Only the firing routine is halted; UltimateShotStop starts it again.
      StopRoutine(&Player::MainShot);
      CallAfter(5, &Player::UltimateShotStop);
      if (Grade() > GradeA) {
        ShieldOn();
      }
      StartRoutine(&Player::Barrage, 6, true);
      ShowGlow(true);
      RestartRoutine(&Player::ScreenEffect_Start);
      break;
    case Fighter3:
      StartRoutine(&Player::UltimateShot03);
      break;
    case Fighter4:
      StartRoutine(&Player::UltimateShot04);
      RestartRoutine(&Player::ScreenEffect_Start);
      break;
    case Fighter5:
      // Kept so that UltimateShotStop can restore it exactly. It must be read before the next line
      // changes the attack.
      baseAtk = GM->NUM_playerAtk;
      // Each lance hits at 0.75 of the attack: 100 becomes 75, and from grade A a tenth more,
      // 82.5.
      GM->NUM_playerAtk = GM->NUM_playerAtk * 0.5f * 1.5f;
      if (Grade() >= GradeA) {
        GM->NUM_playerAtk += GM->NUM_playerAtk * 0.1f;
      }
      OK_SkillFire = true;
      StopRoutine(&Player::MainShot);
      CallAfter(5, &Player::UltimateShotStop);
      StartRoutine(&Player::Barrage, 8, false);
      ShowGlow(true);
      OBJ_fireEffect.at(0)->Hide();
      RestartRoutine(&Player::ScreenEffect_Start);
      break;
    case Fighter7:
      // MainShot is not stopped here, so the main gun fires on beside the fireballs, and
      // UltimateShotStop has no gun to restart.
      StartRoutine(&Player::UltimateShot07);
      OK_SkillFire = true;
      CallAfter(Grade() >= GradeA ? 5.2f : 4, &Player::UltimateShotStop);
      RestartRoutine(&Player::ScreenEffect_Start);
      break;
    default:
      StartRoutine(&Player::UltimateShot08);
      break;
  }
}

void Player::UltimateShotStop() {
  if (!GM->OBJ_Player) {
    return;
  }
  SetShotVolume(0.3f);
  // Each case undoes what the same fighter's case in UltimateShotStart set up; the glow and screen
  // effect are closed for all.
  switch (NUM_fighter) {
    case Fighter7:
      StopRoutine(&Player::UltimateShot07);
      OK_SkillFire = false;
      ShieldEnd();
      break;
    case Fighter5:
      OK_SkillFire = false;
      GM->NUM_playerAtk = baseAtk;
      StartRoutine(&Player::MainShot);
      StopRoutine(&Player::Barrage);
      break;
    case Fighter1:
      OK_SkillFire = false;
      StartRoutine(&Player::MainShot);
      StopRoutine(&Player::Barrage);
      ShieldEnd();
      break;
    default:
      break;
  }
  ShowGlow(false);
  RestartRoutine(&Player::ScreenEffect_End);
}

// Stops both guns, the drone's volleys and the two timed ultimates, and hides the screen effect at
// once without its fade.
void Player::PlayerShotStop() {
  OBJ_fireEffect.at(0)->Hide();
  MainShotStop();
  MissileShotStop();
  StopRoutine(&Player::PowerupShot);
  OK_PowerupShot = false;
  StopRoutine(&Player::UltimateShot07);
  StopRoutine(&Player::Barrage);
  ShowGlow(false);
  StopRoutine(&Player::ScreenEffect_Start);
  StopRoutine(&Player::ScreenEffect_End);
  GM->sortie->OBJ_PowShotImg->Hide();
  GM->sortie->OBJ_ScreenEff->Hide();
  // Drops all pending calls on the fighter, not just those of the guns: a late PowerupShotStop or
  // UltimateShotStop would start the main gun again, and a waiting ShieldOff goes too.
  CancelAllCalls();
}

// Fighter1's six-way barrage of heavy bolts at its rate of fire, shielded from grade S, and
// Fighter5's eight lances every tenth of a second, at a share of the attack: a volley from each of
// the first `points` skill points until stopped.
Routine Player::Barrage(int points, bool atFireRate) {
  SetShotVolume(0.6f);
  GM->AS_respwan->Play();
  // Has no end of its own: UltimateShotStop or PlayerShotStop must stop it.
  for (;;) {
    Buzz(10, 50);
    for (int point = 0; point < points; ++point) {
      FireFromSkillPoint(point);
    }
    GM->AS_playerShot->Play();
    co_await WaitForSecondsAndFrame(atFireRate ? NUM_fireTime : 0.1f);
  }
}

// Fighters 2, 6 and 8 launch one skill object: a gun drone, a shield drone or a rising star.
Routine Player::UltimateShot08() {
  co_await WaitForSeconds(0.1f);
  GM->AS_respwan->Play();
  Vibration::CreateWaveform({0, 5, 50, 10});
  Object* point = POS_fireSkillPosition.at(0);
  Vec3 at = point->Position();
  // Keeps the launch from starting too low: a point at y = -6.2 launches from -5.
  at.y = std::max(at.y, -5.0f);
  at.z = 0;
  // Only w and z are kept and normalized again, so any tilt about x or y is dropped.
  const Quat turn = point->Rotation();
  GM->playField->PlayerShotPool(skillTemplate)
      .Spawn(at, glm::normalize(Quat(turn.w, 0, 0, turn.z)));
}

// Fighter3: three piercing blades.
Routine Player::UltimateShot03() {
  co_await WaitForSeconds(0.1f);
  Vibration::CreateWaveform({0, 5, 50, 10});
  GM->AS_playerSkillFire->Play();
  for (int point = 0; point < 3; ++point) {
    FireFromSkillPoint(point);
  }
}

// Fighter4: salvos of six homing missiles, saws first.
Routine Player::UltimateShot04() {
  // Goes from the outer indices inward, alternating ends: 0, 5, 1, 4, 2, 3.
  constexpr int kOrder[] = {0, 5, 1, 4, 2, 3};
  // Three salvos make 18 missiles, four from grade A make 24.
  const int salvos = Grade() >= GradeA ? 4 : 3;
  for (int salvo = 0; salvo < salvos; ++salvo) {
    for (int shot = 0; shot < 6; ++shot) {
      Buzz(10, 50);
      // Looked up anew for each missile, as targets can appear or vanish between shots. While one
      // saw exists, the list holds saws only; otherwise it holds the enemies.
      std::vector<Ref<Object>> saws = FindWithTag(kSawTag);
      GM->sortie->OBJ_EnemiesTarget = saws.empty() ? FindWithTag(kEnemyTag) : std::move(saws);
      Object* from = POS_fireSkillPosition.at(kOrder[shot]);
      Vec3 at = from->Position();
      at.y = std::max(at.y, -7.5f);
      at.z = 0;
      GM->playField->PlayerShotPool(skillTemplate).Spawn(at, from->Rotation());
      GM->AS_playerSkillFire->Play();
      // The sixth shot skips this wait, because the pause between salvos follows directly.
      if (shot < 5) {
        co_await WaitForSeconds(0.1f);
      }
    }
    co_await WaitForSecondsAndFrame(0.1f);
  }
  // During a power-up shot the screen effect belongs to that shot, whose own end will close it.
  if (!OK_PowerupShot) {
    RestartRoutine(&Player::ScreenEffect_End);
  }
}

// Fighter7: fireballs rise from below the screen, three at a time.
Routine Player::UltimateShot07() {
  GM->AS_respwan->Play();
  if (Grade() >= GradeS) {
    ShieldOn();
  }
  // Ranges of x for the left, the right and the middle, taken in that order. A round of three
  // takes about 0.6 seconds.
  const std::pair<float, float> kLanes[] = {{-4, -0.5f}, {0.5f, 4}, {-1.5f, 1.5f}};
  // Tested once per round, so a round under way when the stage is cleared still fires all three.
  while (!GM->OK_stageClear) {
    for (const auto& [from, to] : kLanes) {
      Buzz(10, 50);
      GM->playField->PlayerShotPool(skillTemplate).Spawn({Random::Float(from, to), -8, 0});
      co_await WaitForSeconds(0.2f);
    }
    co_await NextFrame();
  }
}

void Player::MissileShotStart() {
  const int drone = GM->NUM_currentDrone;
  // The index picks the wait in kVolleyWaits, so a number out of range starts no volleys.
  if (drone >= 0 && drone < kCraftCount) {
    StartRoutine(&Player::MissileShot, drone);
  }
}

void Player::MissileShotStop() {
  StopRoutine(&Player::MissileShot);
}

Routine Player::MissileShot(int drone) {
  const float base = kVolleyWaits[drone];
  // The upgrade takes off a share of the base: 2 seconds with a share of 0.25 leaves 1.5.
  const float wait = base - base * edit_fireMissileTime;
  auto rotation = [this](int point) { return POS_missilePosition.at(point)->Rotation(); };
  auto aimed = [this](int point, const Ref<Object>& target) {
    FireMissile(point, FacingPoint(POS_missilePosition.at(point)->Position(), target->Position()));
  };
  auto firstEnemy = [] {
    std::vector<Ref<Object>> enemies = FindWithTag(kEnemyTag);
    // An empty reference means no enemy, and the callers then skip their missiles but still wait
    // out the cycle.
    return enemies.empty() ? Ref<Object>() : enemies.front();
  };
  co_await WaitForSeconds(0.5f);
  for (;;) {
    switch (drone) {
      case 0:
        RefreshTargets();
        FireMissile(0, Flat(rotation(0)));
        // Waits here and again after the switch, so the two launch points take turns at an even
        // pace.
        co_await WaitForSeconds(wait);
        RefreshTargets();
        FireMissile(1, Flat(rotation(1)));
        break;
      case 1:
        FireMissile(0);
        FireMissile(1);
        break;
      case 2:
        RefreshTargets();
        FireMissile(0, Flat(rotation(0)));
        FireMissile(1, Flat(rotation(1)));
        break;
      case 3:
        if (const Ref<Object> target = firstEnemy()) {
          aimed(0, target);
          aimed(1, target);
        }
        break;
      case 4:
        FireMissile(0, rotation(0));
        FireMissile(1, rotation(1));
        co_await WaitForSeconds(0.3f);
        FireMissile(2, rotation(2));
        FireMissile(3, rotation(3));
        break;
      case 5:
        if (const Ref<Object> target = firstEnemy()) {
          aimed(0, target);
          aimed(1, target);
        }
        co_await WaitForSeconds(0.1f);
        // Searched again because the first target may be gone after the 0.1 seconds.
        if (const Ref<Object> target = firstEnemy()) {
          aimed(2, target);
          aimed(3, target);
        }
        break;
      case 6:
        for (int point = 0; point < 4; ++point) {
          const Quat own = rotation(point);
          FireMissile(point, glm::normalize(Quat(rotation(0).w, 0, 0, own.z)));
        }
        break;
      default:
        for (const auto& [left, right] : {std::pair{0, 5}, std::pair{1, 4}, std::pair{2, 3}}) {
          // Refreshed for each pair, since the enemies can change during the short waits between
          // pairs.
          RefreshTargets();
          FireMissile(left, rotation(left));
          FireMissile(right, rotation(right));
          // The last pair needs no wait of its own, as the cycle's wait comes next.
          if (left < 2) {
            co_await WaitForSeconds(0.1f);
          }
        }
        break;
    }
    co_await WaitForSecondsAndFrame(wait);
  }
}
