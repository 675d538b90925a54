/*
 * Runs a stage boss from a BossTable: the routines supply the timing, and the table's step lists
 * say what is shown, hidden, started or stopped at each turn. Control passes from StartUp, through
 * SecondGateStep when there is a first pair, to Page and then BossDestroy, while fans, turrets,
 * spawners, timetables and risers run beside them. Run feeds each list to Do in order, and pieces
 * are looked up afresh through PieceAt, since they can vanish between ticks. StartUp must fill
 * hpSlider and NUM_bossTargetHp before the later routines read them.
 */
#include "bosses/stage_boss.h"

#include "bosses/boss_kit.h"
#include "core/game_mnger.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "online/social_mnger.h"
#include "settings/vibration.h"

void StageBoss::Bind(Binder& bind) {
  BIND(OBJ_DestroyEffect, DestroyEffPos, OBJ_BossHpBar, OBJ_Enemy, OBJ_EnemyRocket, OBJ_EnemyLaser);
  // These differ from boss to boss. A rack left empty is harmless to look up, because PieceAt
  // answers null for an index outside it.
  BIND_OPTIONAL(OBJ_weapon, OBJ_weaponMain, OBJ_weaponPhase1, OBJ_weaponPhase2, OBJ_weaponPhase3,
                OBJ_weaponCenter, OBJ_MainWeapon, OBJ_MainFakeWeapon, OBJ_EnemyBomb, OBJ_Roket,
                OBJ_Laser, OBJ_wreck);
}

void StageBoss::OnCreate() {
  enemy_ = object->Get<Enemy>();
  StartRoutine(&StageBoss::StartUp);
}

void StageBoss::OnDestroy() {
  Destroy(OBJ_BossHpBar);
}

// A new Rack value needs a case of its own, since the range check below reads through rack.
Object* StageBoss::PieceAt(Piece piece) const {
  const std::vector<Ref<Object>>* rack = nullptr;
  switch (piece.rack) {
    case Rack::Weapon:
      rack = &OBJ_weapon;
      break;
    case Rack::Main:
      rack = &OBJ_weaponMain;
      break;
    case Rack::Phase1:
      rack = &OBJ_weaponPhase1;
      break;
    case Rack::Phase2:
      rack = &OBJ_weaponPhase2;
      break;
    case Rack::Phase3:
      rack = &OBJ_weaponPhase3;
      break;
    case Rack::Center:
      rack = &OBJ_weaponCenter;
      break;
    case Rack::RealMain:
      return OBJ_MainWeapon;
    case Rack::FakeMain:
      return OBJ_MainFakeWeapon;
    case Rack::Bomb:
      rack = &OBJ_EnemyBomb;
      break;
    case Rack::Rocket:
      rack = &OBJ_Roket;
      break;
    case Rack::Laser:
      rack = &OBJ_Laser;
      break;
  }
  if (piece.index < 0 || piece.index >= static_cast<int>(rack->size())) {
    return nullptr;
  }
  return (*rack)[piece.index];
}

float StageBoss::Hp() const {
  return hpSlider->Value();
}

Vec3 StageBoss::PlaceOf(Piece piece) const {
  return boss::PlaceOf(PieceAt(piece), *object);
}

// A hidden piece still exists and counts as standing; only a null one is gone. An empty list
// counts as all gone, so an empty opensWhenGone would open the boss on the first tick.
bool StageBoss::AllGone(const std::vector<Piece>& pieces) const {
  for (const Piece piece : pieces) {
    if (PieceAt(piece) != nullptr) {
      return false;
    }
  }
  return true;
}

Routine StageBoss::StartUp() {
  co_await WaitForSeconds(0.1f);
  hpSlider = enemy_->hpSlider;
  boss::PinBar(*OBJ_BossHpBar, *object);
  // With a maximum of 1000 and a pageShare of 0.6, the page turns at 600 HP.
  NUM_bossTargetHp = hpSlider->Max() * table_.pageShare;
  enemy_->NUM_destroyTime = 20;
  BossMoving1();
  Run(table_.startUp);
  // Sized before the loop because GateReactions indexes it by gate.
  OK_weaponDestroy.assign(table_.gates.size(), false);
  OK_moving = false;
  while (true) {
    Shield();
    // With a first pair the shield opens in two steps: this loop ends when the pair is gone, and
    // SecondGateStep waits for the rest. Gates lost after that get no reaction.
    if (!table_.firstPair.empty()) {
      if (AllGone(table_.firstPair)) {
        boss::CameraShake(1, 0.3f, 10);
        Run(table_.firstBreak);
        StartRoutine(&StageBoss::SecondGateStep);
        co_return;
      }
    } else if (AllGone(table_.opensWhenGone)) {
      // With a late drop there is only a shake here; Page calls BreakOpen after its 1 s wait, and
      // the shield stays up until then.
      if (table_.shieldDropsLate) {
        boss::CameraShake(1, 0.3f, 10);
      } else {
        BreakOpen();
      }
      StartRoutine(&StageBoss::Page);
      co_return;
    }
    // An empty list has to be ruled out first, as AllGone would accept it. Boss 13 shows C(1)
    // here; C(1) is also in its opensWhenGone, so it held the shield even while hidden and must
    // now be destroyed too.
    if (!table_.revealWhenGone.empty() && !OK_moving && AllGone(table_.revealWhenGone)) {
      OK_moving = true;
      Run(table_.reveal);
    }
    GateReactions();
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
}

void StageBoss::Shield() {
  enemy_->OK_shield = true;
  hpSlider->object->Hide();
  if (table_.hasRider) {
    if (Enemy* rider = boss::EnemyOf(PieceAt(table_.rider))) {
      rider->OK_shield = true;
      rider->hpSlider->object->Hide();
    }
  }
}

void StageBoss::GateReactions() {
  // Reached only if the shield did not open this tick, so the loss that completes the set skips
  // its reaction and gateLoss. Two gates lost in one tick otherwise get a reaction each.
  for (std::size_t gate = 0; gate < table_.gates.size(); ++gate) {
    if (PieceAt(table_.gates[gate]) == nullptr && !OK_weaponDestroy[gate]) {
      OK_weaponDestroy[gate] = true;
      boss::GateLossReaction(*object);
      Run(table_.gateLoss);
    }
  }
}

Routine StageBoss::SecondGateStep() {
  co_await WaitForSeconds(1);
  while (!AllGone(table_.opensWhenGone)) {
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  BreakOpen();
  StartRoutine(&StageBoss::Page);
}

void StageBoss::BreakOpen() {
  enemy_->OK_shield = false;
  hpSlider->object->Show();
  if (table_.hasRider) {
    // The rider has its own Enemy and bar, switched along with the boss's. It is skipped if its
    // piece no longer yields an Enemy.
    if (Enemy* rider = boss::EnemyOf(PieceAt(table_.rider))) {
      rider->OK_shield = false;
      rider->hpSlider->object->Show();
    }
  }
  boss::CameraShake(1, 0.3f, 10);
  Run(table_.breakOpen);
}

Routine StageBoss::Page() {
  co_await WaitForSeconds(1);
  if (table_.shieldDropsLate) {
    BreakOpen();
  }
  // HP may fall past the target, even to 0, within one tick. The page still plays in full, and
  // BossDestroy then goes on without waiting.
  while (Hp() > NUM_bossTargetHp) {
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  boss::CameraShake(1, 0.5f, 10);
  if (table_.pageVibrates) {
    Vibration::CreateOneShot(20);
  }
  boss::PlayExplosionSound();
  boss::PhaseExplosion(PlaceOf(table_.pageCentre));
  Run(table_.page);
  if (OBJ_wreck) {
    OBJ_wreck->Show();
  }
  StartRoutine(&StageBoss::BossDestroy);
}

Routine StageBoss::BossDestroy() {
  while (Hp() != 0) {
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  // The places are passed as functions, so they are worked out when called and follow a boss that
  // is still moving.
  co_await boss::Destruction({
      .boss = object,
      .bar = hpSlider->object,
      .blast = OBJ_DestroyEffect,
      .markers = DestroyEffPos,
      .keepsMoving = table_.keepsMoving,
      .lastVibration = table_.lastVibration,
      .first = [this] { Run(table_.ruin); },
      .blastCentre = [this] { return PlaceOf(table_.blastCentre); },
      .endPlace = [this] { return PlaceOf(table_.endCentre) + table_.endOffset; },
      .vibrator = [this](bool on) { SwitchRoutine(&StageBoss::BossDestroyVibrator, on); },
      .last = [this] { GM->social->SetAchievement(AchievementIdentifier(table_.achievement)); },
  });
}

// Never ends by itself; the vibrator callback in BossDestroy switches it on and off.
Routine StageBoss::BossDestroyVibrator() {
  while (true) {
    Vibration::CreateOneShot(3);
    co_await WaitForSeconds(0.05f);
    co_await NextFrame();
  }
}

// Fires one sweep, then starts the fan named by next, so a chain such as 0, 1, 0 runs until
// StopFans. A missing gun or muzzle ends the chain.
Routine StageBoss::Fan(int index) {
  const FanSpec& fan = table_.fans.at(index);
  Object* gunObject = PieceAt(fan.gun);
  EnemyFire* gun = boss::GunOf(gunObject);
  if (gun == nullptr || !gun->POS_firePosition) {
    co_return;
  }
  // The gun's settings as they stand when the fan begins; changes take effect at the next fan.
  const int shots = gun->NUM_bullet - (fan.oneFewer ? 1 : 0);
  const float interval = gun->NUM_fireTime;
  const float pause = gun->SemiAutoShotTime;
  const float step = boss::FanStep(shots);
  float firstWait = 0;
  // For example, FireTimes with a factor of 2 and a fire time of 0.1 s waits 0.2 s before the
  // first shot.
  switch (fan.firstWait) {
    case FanSpec::FirstWait::Pause:
      firstWait = pause * fan.firstFactor;
      break;
    case FanSpec::FirstWait::HalfPause:
      firstWait = pause * 0.5f;
      break;
    case FanSpec::FirstWait::FireTimes:
      firstWait = interval * fan.firstFactor;
      break;
    case FanSpec::FirstWait::Fixed:
      firstWait = fan.firstFactor;
      break;
  }
  co_await WaitForSeconds(firstWait);
  co_await UntilInView(gun->POS_firePosition);
  for (int shot = 0;; ++shot) {
    // Clockwise subtracts the step: from 240 with a step of 10, the shots go at 240, 230, 220.
    const float angle = fan.startAngle + (fan.clockwise ? -step : step) * static_cast<float>(shot);
    Object* muzzle = gun->POS_firePosition;
    (fan.turnsGun ? gunObject : muzzle)->SetRotation(FromAngle(angle));
    if (fan.turnsGun) {
      if (auto* sound = gunObject->TryGet<SoundSource>(); sound != nullptr && GM->NUM_sfx == 0) {
        sound->Play();
      }
    }
    boss::FireFromMuzzle(*gun, fan.missiles);
    boss::PlayShotSound(*gun);
    // Tested after firing, so there is no interval behind the last shot, and a count of 1 or less
    // still fires once.
    if (shot + 1 >= shots) {
      break;
    }
    co_await WaitForSeconds(interval);
  }
  if (fan.pausesAfter) {
    co_await WaitForSeconds(pause);
  }
  StartRoutine(&StageBoss::Fan, fan.next);
}

Routine StageBoss::Turret(Piece piece, float rate) {
  // The turret follows the fighter it first saw; each step aims where the fighter in play is.
  const Ref<Object> target = GM->Target;
  // With no target at the start the loop never runs, and this turret stays still. A missing turret
  // piece only skips the frame.
  while (target) {
    if (Object* turret = PieceAt(piece)) {
      const Object* aim = GM->Target ? GM->Target.Get() : target.Get();
      TurnToward(*turret, aim->Position(), rate);
    }
    co_await NextFrame();
  }
}

Routine StageBoss::Spawner(int index) {
  const SpawnerSpec& spawner = table_.spawners.at(index);
  const int difficulty = GM->NUM_currentDifficulty;
  // A difficulty outside 0 to 2 falls back to the first beat.
  const float beat = spawner.beat.at(difficulty >= 0 && difficulty <= 2 ? difficulty : 0);
  const Template& source = spawner.kind == SpawnerSpec::Kind::Escort   ? OBJ_Enemy
                           : spawner.kind == SpawnerSpec::Kind::Rocket ? OBJ_EnemyRocket
                                                                       : OBJ_EnemyLaser;
  co_await WaitForSeconds(spawner.firstWait);
  while (true) {
    for (const SpawnerSpec::Row& row : spawner.rows) {
      Enemy_Instantiate(row.at, source);
      // Boss 13's second escort row at difficulty 1 waits 1 x 1.5 + 1 = 2.5 s. These are the
      // loop's only waits, so a spawner needs at least one row.
      co_await WaitForSeconds(row.beats * beat + row.extra);
    }
  }
}

void StageBoss::Enemy_Instantiate(Vec3 EnemyPos, const Template& source) {
  if (!source || object->Parent() == nullptr) {
    return;
  }
  // Each copy has a holder of its own, which is what an escort's death removes.
  Object* holder = object->Parent()->Parent()->AddChild(source.Name());
  // The holder hangs beside the boss's own parent, so neither the boss's moves nor HolderSink
  // carry the copy along. The copy is made inactive and placed before it is shown, so it never
  // appears at the wrong spot.
  Object* copy = source.InstantiateInactive(holder);
  copy->localPosition = EnemyPos;
  copy->Show();
}

Routine StageBoss::Timetable(int index) {
  for (const TimetableSpec::Row& row : table_.timetables.at(index).rows) {
    // Builds an On step for each piece of the row and runs them together. A row without pieces is
    // a plain delay: boss 12 waits 1 s, shows bomb 0, then bomb 1 at 5 s and bomb 2 at 9 s.
    Run([&row] {
      std::vector<Step> shown;
      shown.reserve(row.shown.size());
      for (const Piece piece : row.shown) {
        shown.push_back({Verb::On, piece});
      }
      return shown;
    }());
    if (row.wait > 0) {
      co_await WaitForSeconds(row.wait);
    }
  }
}

Routine StageBoss::Riser(Piece piece) {
  co_await WaitForSeconds(3);
  while (true) {
    // Up 5 units in 5 s, then back down in 5 s with 1 s of rest, an 11 s cycle that returns to its
    // starting height. The piece is looked up before each move, and the routine ends once it is
    // gone.
    for (const float rise : {5.0f, -5.0f}) {
      Object* rider = PieceAt(piece);
      if (rider == nullptr) {
        co_return;
      }
      TweenLocalY(rider, rise, 5).Relative().With(Ease::InOutBack);
      co_await WaitForSeconds(rise > 0 ? 5 : 6);
    }
    co_await NextFrame();
  }
}

void StageBoss::BossMoving1() {
  if (table_.sway != 0) {
    TweenX(object, table_.sway, 4)
        .Relative()
        .With(Ease::InOutQuad)
        .Loops(Tween::kForever, Tween::Loop::Yoyo);
  }
}

void StageBoss::BossMoving2() {
  // Ends the endless sway before x is moved again. It kills the boss's other tweens too, so a
  // table must list Drift before Sink, as boss 02 does.
  KillTweens(object);
  TweenX(object, -1.5f, 6).Relative().With(Ease::InOutQuad).OnComplete([this] { BossMoving3(); });
}

void StageBoss::BossMoving3() {
  // Not relative, unlike the other moves: the boss swings between where the drift left it and x =
  // 3.
  TweenX(object, 3, 10).With(Ease::InOutQuad).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void StageBoss::Run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    Do(step);
  }
}

void StageBoss::Do(const Step& step) {
  Object* piece = PieceAt(step.piece);
  switch (step.verb) {
    case Verb::On:
      if (piece != nullptr) {
        piece->Show();
      }
      break;
    case Verb::Off:
    case Verb::OffIfThere:
      if (piece != nullptr) {
        piece->Hide();
      }
      break;
    case Verb::Silence:
      if (EnemyFire* gun = boss::GunOf(piece)) {
        gun->ShotOff();
      }
      break;
    case Verb::ShootDown:
      if (Enemy* part = boss::EnemyOf(piece)) {
        part->EnemyDestroy(1);
      }
      break;
    case Verb::GunOn:
    case Verb::GunOff:
      if (EnemyFire* gun = boss::GunOf(piece)) {
        gun->SetEnabled(step.verb == Verb::GunOn);
      }
      break;
    case Verb::ParentOffIfThere:
      if (piece != nullptr && piece->Parent() != nullptr) {
        piece->Parent()->Hide();
      }
      break;
    case Verb::Follow:
      // Both pieces must exist, otherwise the parent stays as it was.
      if (Object* leader = PieceAt(step.other); piece != nullptr && leader != nullptr) {
        piece->SetParent(leader);
      }
      break;
    case Verb::StartFan:
      StartRoutine(&StageBoss::Fan, step.count);
      break;
    case Verb::StopFans:
      // Stops by routine, not by index, so whichever fan is running ends. A list that replaces
      // fans must put StopFans before the new StartFan, as boss 06's page does; the spawner and
      // timetable stops work the same way.
      StopRoutine(&StageBoss::Fan);
      break;
    case Verb::StartTurret:
      // Hands over the piece's rack and index rather than the object, which lets the routine look
      // it up each frame.
      StartRoutine(&StageBoss::Turret, step.piece, step.amount);
      break;
    case Verb::StartSpawner:
      StartRoutine(&StageBoss::Spawner, step.count);
      break;
    case Verb::StopSpawners:
      StopRoutine(&StageBoss::Spawner);
      break;
    case Verb::StartTimetable:
      StartRoutine(&StageBoss::Timetable, step.count);
      break;
    case Verb::StopTimetables:
      StopRoutine(&StageBoss::Timetable);
      break;
    case Verb::StartRiser:
      StartRoutine(&StageBoss::Riser, step.piece);
      break;
    case Verb::Slide:
      if (piece != nullptr) {
        TweenLocalX(piece, step.amount, step.seconds)
            .Relative()
            .With(Ease::InOutQuad)
            .Loops(Tween::kForever, Tween::Loop::Yoyo);
      }
      break;
    case Verb::Bob:
      // Bob and Sink move the boss itself and ignore the step's piece.
      TweenLocalY(object, step.amount, step.seconds)
          .Relative()
          .With(Ease::InOutQuad)
          .Loops(Tween::kForever, Tween::Loop::Yoyo);
      break;
    case Verb::Sink:
      TweenLocalY(object, step.amount, step.seconds).Relative().With(Ease::OutQuart);
      break;
    case Verb::HolderSink:
      // Moves the parent instead of the boss, so it adds to the boss's own local tweens rather
      // than competing with them.
      if (object->Parent() != nullptr) {
        TweenLocalY(object->Parent(), step.amount, step.seconds).Relative().With(Ease::OutQuart);
      }
      break;
    case Verb::Drift:
      BossMoving2();
      break;
    case Verb::Vibrate:
      Vibration::CreateOneShot(step.count);
      break;
  }
}
