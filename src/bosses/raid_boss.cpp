/*
 * Runs a boss whose lost HP is kept between runs, through a chain of routines that each wait for
 * the HP to fall to a threshold, swap weapons and start the next. StartUp subtracts the stored
 * damage and enters the chain at the link that fits the HP left; OnDestroy stores the damage
 * again. Beside the chain run the attack routines, which start one another in circles until a link
 * stops them. In the last part the boss sweeps sideways by tweens whose completion calls the next
 * move. Code that reads the HP needs hpSlider, which StartUp sets.
 */
#include "bosses/raid_boss.h"

#include <algorithm>

#include "bosses/boss_kit.h"
#include "core/game_mnger.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "modes/mode_prefs.h"
#include "modes/raid_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(EnemyBossRaid_01);

// The damage drains the top bar first, and the clamps keep the others full or empty. With max 1000
// and hp 550 the top is 300 - 450, cut to 0; the middle is 300 - 150 = 150; the low is 400 + 150,
// cut to 400. Together they make 550 again.
std::array<float, 3> RaidBarValues(float max, float hp) {
  const float top = max * 0.3f;
  const float middle = max * 0.3f;
  const float low = max * 0.4f;
  return {std::clamp(top - (max - hp), 0.0f, top),
          std::clamp(middle - (max - top - hp), 0.0f, middle),
          std::clamp(low - (max - top - middle - hp), 0.0f, low)};
}

void EnemyBossRaid_01::Bind(Binder& bind) {
  BIND(BossHpSlider, TXT_BossHpPhase, OBJ_BossHpBars, OBJ_weapon, OBJ_weaponType0, OBJ_weaponType1,
       OBJ_weaponType2, OBJ_weaponType3, OBJ_mainWeapon, OBJ_fireWeapon, OBJ_DestroyEffect,
       DestroyEffPos);
}

void EnemyBossRaid_01::OnCreate() {
  enemy_ = object->Get<Enemy>();
  StartRoutine(&EnemyBossRaid_01::StartUp);
}

void EnemyBossRaid_01::OnDestroy() {
  if (OBJ_BossHpBars && !OBJ_BossHpBars->IsWithin(object)) {
    Destroy(OBJ_BossHpBars);
  }
  // Removed before the stored damage was applied, it would overwrite the cycle's with its own.
  if (!applied_) {
    return;
  }
  // The raid keeps it only for the cycle that the run began in.
  if (GM != nullptr) {
    GM->raid->Store_BossDamage(Max() - Hp());
  }
}

// Usable once StartUp has taken the slider from the enemy; before that hpSlider is empty.
// OnDestroy's test of applied_ keeps to this too.
float EnemyBossRaid_01::Hp() const {
  return hpSlider->Value();
}
float EnemyBossRaid_01::Max() const {
  return hpSlider->Max();
}

void EnemyBossRaid_01::BossMoving1() {
  TweenX(object, -1, 4).Relative().With(Ease::InOutQuad).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

// Both ends are included. A list shorter than the range and entries that are gone are passed over,
// so callers may name the full range.
void EnemyBossRaid_01::Group(std::vector<Ref<Object>>& group, int from, int to, bool on) {
  for (int entry = from; entry <= to && entry < static_cast<int>(group.size()); ++entry) {
    if (group[entry]) {
      group[entry]->SetActive(on);
    }
  }
}

// One bar is enough: while the HP is in its band, the bars above are already empty and those below
// still full.
void EnemyBossRaid_01::ShowBars(int bar, const char* label) {
  BossHpSlider[bar]->SetValue(RaidBarValues(Max(), Hp())[bar]);
  TXT_BossHpPhase->SetText(label);
}

void EnemyBossRaid_01::NextWeapon() {
  boss::CameraShake(1, 0.5f, 10);
  boss::PlayExplosionSound();
  boss::PhaseExplosion(OBJ_mainWeapon[0]->Position());
}

Routine EnemyBossRaid_01::StartUp() {
  co_await WaitForSeconds(0.1f);
  enemy_->NUM_destroyTime = 20;
  BossMoving1();
  hpSlider = enemy_->hpSlider;
  boss::PinBar(*OBJ_BossHpBars, *object);
  OBJ_BossHpBars->Show();
  const float max = Max();
  NUM_bossTargetHp1 = max * 0.9f;
  NUM_bossTargetHp1_2 = max * 0.8f;
  NUM_bossTargetHp2 = max * 0.7f;
  NUM_bossTargetHp3 = max * 0.4f;
  NUM_bossTargetHp3_2 = max * 0.2f;
  const std::array<float, 3> shares{0.3f, 0.3f, 0.4f};
  for (int bar = 0; bar < 3; ++bar) {
    BossHpSlider[bar]->SetMax(max * shares[bar]);
  }
  const float damage = kRaidBossDamagePref.Get(0);
  applied_ = true;
  // Stored damage equal to the whole pool begins a new fight: the three bars are filled, the HP
  // slider is left as it came, and the chain starts at its first link.
  if (max - damage == 0) {
    for (int bar = 0; bar < 3; ++bar) {
      BossHpSlider[bar]->SetValue(max * shares[bar]);
    }
    TXT_BossHpPhase->SetText("X3");
    StartRoutine(&EnemyBossRaid_01::MainShot_01);
    co_return;
  }
  hpSlider->SetValue(max - damage);
  for (int bar = 0; bar < 3; ++bar) {
    BossHpSlider[bar]->SetValue(RaidBarValues(max, Hp())[bar]);
  }
  TXT_BossHpPhase->SetText(Hp() > NUM_bossTargetHp2 ? "X3" : Hp() > NUM_bossTargetHp3 ? "X2" : "");
  const float hp = Hp();
  if (hp <= NUM_bossTargetHp1) {
    // Resumed below the first threshold, the first weapons stay off.
    Group(OBJ_weaponType0, 0, 3, false);
  }
  // Tested from the lowest threshold up, since a low HP would pass the higher tests as well. With
  // max 1000 and 350 stored, hp is 650: above 400 but not above 700, so the flames start and
  // MainShot_02 is entered with its wait already over.
  if (hp <= NUM_bossTargetHp3_2) {
    FireShotMoving();
    StartRoutine(&EnemyBossRaid_01::MainShot_03_2, false);
  } else if (hp <= NUM_bossTargetHp3) {
    StartRoutine(&EnemyBossRaid_01::MainShot_03, false);
  } else if (hp <= NUM_bossTargetHp2) {
    Group(OBJ_weaponType1, 0, 3, false);
    StartRoutine(&EnemyBossRaid_01::FireShot_01);
    StartRoutine(&EnemyBossRaid_01::MainShot_02, false);
  } else if (hp <= NUM_bossTargetHp1_2) {
    Group(OBJ_weaponType1, 0, 3, true);
    StartRoutine(&EnemyBossRaid_01::FireShot_01);
    StartRoutine(&EnemyBossRaid_01::MainShot_02, true);
  } else if (hp <= NUM_bossTargetHp1) {
    Group(OBJ_weaponType1, 0, 3, true);
    StartRoutine(&EnemyBossRaid_01::MainShot_01_2, true);
  } else {
    StartRoutine(&EnemyBossRaid_01::MainShot_01);
  }
}

Routine EnemyBossRaid_01::MainShot_01() {
  AttackPhase = 1;
  // The bar is redrawn before the test, so the frame that ends the wait shows its result too. The
  // later links wait in the same way: falling from 720 to 690 of 1000, MainShot_02 still sets the
  // top bar to 0 before it leaves.
  while (ShowBars(0, "X3"), Hp() > NUM_bossTargetHp1) {
    co_await NextFrame();
  }
  Group(OBJ_weaponType0, 0, 3, false);
  Group(OBJ_weaponType1, 0, 3, true);
  NextWeapon();
  StartRoutine(&EnemyBossRaid_01::MainShot_01_2, true);
}

Routine EnemyBossRaid_01::MainShot_01_2(bool next) {
  AttackPhase = 1;
  while (ShowBars(0, "X3"), Hp() > NUM_bossTargetHp1_2) {
    co_await NextFrame();
  }
  Group(OBJ_weaponType0, 0, 3, false);
  // The flag tells a threshold crossed in play from one already passed when the run was resumed;
  // the latter gets no shake, sound or explosion.
  if (next) {
    NextWeapon();
  }
  StartRoutine(&EnemyBossRaid_01::FireShot_01);
  StartRoutine(&EnemyBossRaid_01::MainShot_02, true);
}

Routine EnemyBossRaid_01::MainShot_02(bool next) {
  AttackPhase = 2;
  while (ShowBars(0, "X3"), Hp() > NUM_bossTargetHp2) {
    co_await NextFrame();
  }
  if (next) {
    NextWeapon();
  }
  Group(OBJ_weaponType1, 0, 3, false);
  // From here two routines run side by side: MainShot_03 watches for the next threshold while this
  // one goes on to bring in the next weapons 2 s later.
  StartRoutine(&EnemyBossRaid_01::MainShot_03, true);
  co_await WaitForSeconds(2);
  // Past its band by now, the tail would start weapons that nothing stops.
  if (Hp() <= NUM_bossTargetHp3) {
    co_return;
  }
  StartRoutine(&EnemyBossRaid_01::PlayerHoming);
  OBJ_mainWeapon[1]->Show();
  Group(OBJ_weaponType2, 0, 2, true);
  StartRoutine(&EnemyBossRaid_01::SubFire1_L);
}

Routine EnemyBossRaid_01::MainShot_03(bool next) {
  AttackPhase = 3;
  while (ShowBars(1, "X2"), Hp() > NUM_bossTargetHp3) {
    co_await NextFrame();
  }
  StartRoutine(&EnemyBossRaid_01::MainShot_03_2, true);
  if (next) {
    NextWeapon();
  }
  Group(OBJ_weaponType1, 0, 3, false);
  Group(OBJ_weaponType2, 0, 2, false);
  // The two fans and the missile salvo start one another in turn, so whichever of the three is
  // running now, all have to be stopped to break the circle.
  StopRoutine(&EnemyBossRaid_01::SubFire1_L);
  StopRoutine(&EnemyBossRaid_01::SubFire1_R);
  StopRoutine(&EnemyBossRaid_01::MissileFire1);
  StopRoutine(&EnemyBossRaid_01::PlayerHoming);
  OBJ_mainWeapon[1]->Hide();
  StopRoutine(&EnemyBossRaid_01::FireShot_01);
  StopRoutine(&EnemyBossRaid_01::FireShot_L);
  StopRoutine(&EnemyBossRaid_01::FireShot_R);
  co_await WaitForSeconds(2);
  // The HP can go from the threshold to 0 within these 2 s. Without this test the sweep would
  // begin again in the middle of the destruction.
  if (destroying_) {
    co_return;
  }
  FireShotMoving();
}

Routine EnemyBossRaid_01::MainShot_03_2(bool next) {
  AttackPhase = 3;
  while (ShowBars(2, ""), Hp() > NUM_bossTargetHp3_2) {
    co_await NextFrame();
  }
  // Started with HP still left; BossDestroy does its own waiting for the end.
  StartRoutine(&EnemyBossRaid_01::BossDestroy);
  if (next) {
    NextWeapon();
  }
  Group(OBJ_weaponType3, 2, 3, true);
}

Routine EnemyBossRaid_01::BossDestroy() {
  // The test is for exactly 0, so the slider has to come to rest there.
  while (ShowBars(2, ""), Hp() != 0) {
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  // Set before the destruction starts, for the tail of MainShot_03 to see.
  destroying_ = true;
  co_await boss::Destruction({
      .boss = object,
      .bar = OBJ_BossHpBars,
      .blast = OBJ_DestroyEffect,
      .markers = DestroyEffPos,
      .first =
          [this] {
            GM->raid->OK_bossDestroy = true;
            Group(OBJ_weaponType3, 0, 3, false);
            StopRoutine(&EnemyBossRaid_01::FireShot_L);
            StopRoutine(&EnemyBossRaid_01::FireShot_R);
            StopRoutine(&EnemyBossRaid_01::PlayerHoming);
            StopRoutine(&EnemyBossRaid_01::MissileFire2);
            for (const Ref<Object>& flame : OBJ_fireWeapon) {
              flame->Hide();
            }
          },
      .blastCentre = [this] { return OBJ_weapon[0]->Position(); },
      .endPlace =
          [this] {
            return OBJ_mainWeapon[0]->Position() + Vec3{0, -1, -1};
          },
      .vibrator = [this](bool on) { SwitchRoutine(&EnemyBossRaid_01::BossDestroyVibrator, on); },
  });
}

Routine EnemyBossRaid_01::BossDestroyVibrator() {
  // Has no end of its own: Destruction starts and stops it through the vibrator hook.
  while (true) {
    Vibration::CreateOneShot(3);
    co_await WaitForSeconds(0.05f);
    co_await NextFrame();
  }
}

// The sides take turns every 7 s. A flame lasts 2 + 4 = 6 s, or 8 s in phase 3, when one side's
// last second overlaps the other's opening wait.
Routine EnemyBossRaid_01::FireShot_01() {
  while (true) {
    StartRoutine(&EnemyBossRaid_01::FireShot_L);
    co_await WaitForSeconds(7);
    StartRoutine(&EnemyBossRaid_01::FireShot_R);
    co_await WaitForSeconds(7);
    co_await NextFrame();
  }
}

// A routine for each side, so that each can be stopped by its own name.
Routine EnemyBossRaid_01::FireShot_L() {
  co_await Flame(0);
}
Routine EnemyBossRaid_01::FireShot_R() {
  co_await Flame(1);
}

Routine EnemyBossRaid_01::Flame(int side) {
  if (AttackPhase == 3) {
    co_await WaitForSeconds(2);
  }
  // Nothing hides the flame when it ends, so it is hidden here first and Show turns it on afresh.
  OBJ_fireWeapon[side]->Hide();
  OBJ_fireWeapon[side]->Show();
  co_await WaitForSeconds(2);
  if (GM->AS_FireGun) {
    GM->AS_FireGun->Play();
  }
  co_await WaitForSeconds(4);
  if (GM->AS_FireGun) {
    GM->AS_FireGun->Stop();
  }
}

Routine EnemyBossRaid_01::SubFire1_L() {
  co_await Fan(2, 120, false);
  StartRoutine(&EnemyBossRaid_01::SubFire1_R);
}

Routine EnemyBossRaid_01::SubFire1_R() {
  co_await Fan(3, 240, true);
  // Three left and right pairs, then a salvo: the count reaches 3 on the third pass and returns to
  // 0. MissileFire1 leads back to the left fan.
  if (++SubWeaponCount > 2) {
    SubWeaponCount = 0;
    StartRoutine(&EnemyBossRaid_01::MissileFire1);
  } else {
    StartRoutine(&EnemyBossRaid_01::SubFire1_L);
  }
}

Routine EnemyBossRaid_01::Fan(int slot, float startAngle, bool clockwise) {
  Object* gunObject = OBJ_weapon[slot];
  EnemyFire* gun = boss::GunOf(gunObject);
  const int shots = gun->NUM_bullet;
  const float interval = gun->NUM_fireTime;
  const float step = boss::FanStep(shots);
  co_await WaitForSeconds(0.5f);
  co_await UntilInView(gun->POS_firePosition);
  // The test comes after the shot, so at least one is fired even for a count of 0, and no interval
  // follows the last.
  for (int shot = 0;; ++shot) {
    // Turned before firing, because the shot copies the muzzle's rotation. With 7 shots the step
    // is 17: the left fan runs from 120 to 222 degrees, the right from 240 down to 138.
    gunObject->SetRotation(
        FromAngle(startAngle + (clockwise ? -step : step) * static_cast<float>(shot)));
    boss::FireFromMuzzle(*gun, false);
    boss::PlayShotSound(*gun);
    if (shot + 1 >= shots) {
      break;
    }
    co_await WaitForSeconds(interval);
  }
}

Routine EnemyBossRaid_01::Salvo() {
  Object* pair = OBJ_mainWeapon[1];
  EnemyFire* a = pair->Child(0)->Get<EnemyFire>();
  EnemyFire* b = pair->Child(1)->Get<EnemyFire>();
  // The first gun sets the count and the interval for both.
  const int volleys = a->NUM_bullet;
  const float interval = a->NUM_fireTime;
  // The guns' own bursts are stopped, so that this loop alone times their missiles.
  a->ShotOff();
  b->ShotOff();
  co_await WaitForSeconds(1);
  co_await UntilInView(a->POS_firePosition);
  co_await UntilInView(b->POS_firePosition);
  for (int volley = 0;; ++volley) {
    for (EnemyFire* gun : {a, b}) {
      boss::FireFromMuzzle(*gun, true);
    }
    // Two missiles leave together, but the sound is played once.
    boss::PlayShotSound(*a);
    if (volley + 1 >= volleys) {
      break;
    }
    co_await WaitForSeconds(interval);
  }
}

Routine EnemyBossRaid_01::MissileFire1() {
  co_await Salvo();
  StartRoutine(&EnemyBossRaid_01::SubFire1_L);
}

Routine EnemyBossRaid_01::MissileFire2() {
  co_await Salvo();
  // The way back into the sweep: FireShotMovingR finds its count at 0 and two new round trips
  // begin.
  TweenX(object, -2, 2).With(Ease::Linear).OnComplete([this] { FireShotMovingR(); });
}

Routine EnemyBossRaid_01::PlayerHoming() {
  const Ref<Object> target = GM->Target;
  // Tested again each frame, so the turning ends when the target is gone.
  while (target) {
    TurnToward(*OBJ_mainWeapon[0], target->Position(), 3);
    co_await NextFrame();
  }
  co_await NextFrame();
}

void EnemyBossRaid_01::FireShotMoving() {
  Group(OBJ_weaponType3, 0, 1, true);
  // Ends the endless sway from BossMoving1, which would go on pulling at the same x.
  KillTweens(object);
  TweenX(object, -2.25f, 2).With(Ease::Linear).OnComplete([this] { FireShotMovingR(); });
}

void EnemyBossRaid_01::FireShotMovingR() {
  // Counts the passes to the right. The first two go out to 4.5 and back to -4.5, with a left
  // flame on the way out and a right one on the way back; the third call resets the count and
  // brings the boss to the middle for the missiles.
  if (FireWeapon2Count > 1) {
    FireWeapon2Count = 0;
    TweenX(object, 0, 3).With(Ease::Linear).OnComplete([this] { FireShotMoving_type2(); });
    return;
  }
  TweenX(object, 4.5f, 6.5f).With(Ease::Linear).OnComplete([this] { FireShotMovingL(); });
  StartRoutine(&EnemyBossRaid_01::FireShot_L);
  ++FireWeapon2Count;
}

void EnemyBossRaid_01::FireShotMovingL() {
  TweenX(object, -4.5f, 6.5f).With(Ease::Linear).OnComplete([this] { FireShotMovingR(); });
  StartRoutine(&EnemyBossRaid_01::FireShot_R);
}

// Reached at x 0 with no further move queued, so the boss holds still there until MissileFire2 has
// fired its salvo and sends it off again.
void EnemyBossRaid_01::FireShotMoving_type2() {
  StartRoutine(&EnemyBossRaid_01::PlayerHoming);
  OBJ_mainWeapon[1]->Show();
  StartRoutine(&EnemyBossRaid_01::MissileFire2);
}
