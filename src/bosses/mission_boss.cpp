/*
 * Runs a boss on a fixed cycle of rising, fighting and diving, in which depth, tint, guns and the
 * ability to be hit change together. OnCreate starts the entry and hands the bar to the game mode;
 * Moving_2 puts the boss into its lowered state 0.1 s later, and Moving_1 begins the endless
 * BossMoving loop once the first sideways move ends at 5 s. BossDestroy leaves the ending to
 * boss::Destruction.
 */
#include "bosses/mission_boss.h"

#include "bosses/boss_kit.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "modes/game_mode.h"

REGISTER_COMPONENT(EnemyBossMode_01);

namespace {

// The grey of the boss while it is down.
constexpr Color kDown{160 / 255.0f, 170 / 255.0f, 180 / 255.0f, 1};
constexpr float kDepth = 7;

}  // namespace

void EnemyBossMode_01::Bind(Binder& bind) {
  BIND(OBJ_weapone, slider_bossHp, OBJ_DestroyEffect, DestroyEffPos, Ren_boss);
}

void EnemyBossMode_01::OnCreate() {
  EN = object->Get<Enemy>();
  NUM_difficulty = GM->NUM_currentDifficulty;
  GM->gameMode->slider_Mode1BossHp = slider_bossHp;
  GM->gameMode->OBJ_Mode1Boss = object;
  // Started after the bar and the boss are handed over, so that the check does not begin without
  // them.
  GM->gameMode->StartRoutine(&GameMode::Mode1_BossHpCheck);
  EN->NUM_destroyTime = 20;
  TweenLocalY(object, -12, 20).Relative().With(Ease::OutQuart);
  // First 3 toward negative x, then Moving_1 swings 6 the other way and back, so the sway runs
  // from -3 to +3 around the start.
  TweenX(object, -3, 5).Relative().With(Ease::InOutQuad).OnComplete([this] { Moving_1(); });
  // The 21 s delay lets the 20 s entry, which moves the same axis, finish first.
  TweenY(object, -5, 10)
      .Relative()
      .With(Ease::InOutQuad)
      .Delay(21)
      .Loops(Tween::kForever, Tween::Loop::Yoyo);
  CallAfter(0.1f, &EnemyBossMode_01::Moving_2);
}

void EnemyBossMode_01::Guns(int entry, bool firing) {
  for (EnemyFire* gun : OBJ_weapone[entry]->FindAll<EnemyFire>()) {
    if (firing) {
      gun->StartRoutine(&EnemyFire::SemiAutoFire);
    } else {
      gun->ShotOff();
    }
  }
}

void EnemyBossMode_01::Tint(Color colour, float seconds) {
  for (Image* image : object->FindAll<Image>()) {
    // Images in the Danger band keep their colour, up or down.
    if (image->object->band != DrawBand::Danger) {
      TweenField(image, image->color, colour, seconds);
    }
  }
}

// Down, the boss is out of reach of shots, missiles and the bomb alike.
void EnemyBossMode_01::SetOpen(bool open) {
  EN->OK_shield = !open;
  object->SetLayer(open ? kEnemyLayer : kAirplaneObjLayer);
  object->tag = open ? kEnemyTag : kUntagged;
}

void EnemyBossMode_01::OnDestroy() {
  // Once pinned, the bar hangs outside the boss and has to be destroyed separately.
  if (slider_bossHp && !slider_bossHp->object->IsWithin(object)) {
    Destroy(slider_bossHp->object);
  }
}

void EnemyBossMode_01::Moving_2() {
  if (slider_bossHp->object->IsWithin(object)) {
    boss::PinBar(*slider_bossHp->object, *object);
  }
  SetOpen(false);
  Guns(0, false);
  // Called on every difficulty: on 0 the second weapon is silenced here and never started, which
  // is why the later calls skip it.
  Guns(1, false);
  // Zero seconds puts the boss at depth 7 at once. Plane_Up and Plane_Down move by relative
  // amounts and count on this start: 7 - 7 = 0 when up, 0 + 7 = 7 when down.
  TweenZ(object, kDepth, 0).With(Ease::Linear);
  Tint(kDown, 0);
}

void EnemyBossMode_01::Moving_1() {
  TweenX(object, 6, 10).Relative().With(Ease::InOutQuad).Loops(Tween::kForever, Tween::Loop::Yoyo);
  StartRoutine(&EnemyBossMode_01::BossMoving);
}

void EnemyBossMode_01::Plane_Up() {
  TweenZ(object, -kDepth, 5).Relative().With(Ease::InOutQuad);
  Tint(kWhite, 5);
}

void EnemyBossMode_01::Plane_Down() {
  // Closed and silenced as the dive begins, not when it reaches the bottom.
  SetOpen(false);
  Guns(0, false);
  if (NUM_difficulty > 0) {
    Guns(1, false);
  }
  TweenZ(object, kDepth, 5).Relative().With(Ease::InOutQuad);
  Tint(kDown, 5);
}

Routine EnemyBossMode_01::BossMoving() {
  while (true) {
    Plane_Up();
    // The rise takes 5 s, but the boss opens after 2, still on its way up. It fights for 13 s, and
    // the last 15 s hold 5 s of sinking and 10 s below: 2 + 13 + 15 = 30.
    co_await WaitForSeconds(2);
    SetOpen(true);
    Guns(0, true);
    if (NUM_difficulty > 0) {
      Guns(1, true);
    }
    co_await WaitForSeconds(13);
    Plane_Down();
    co_await WaitForSeconds(15);
  }
}

Routine EnemyBossMode_01::BossDestroy() {
  co_await boss::Destruction({
      .boss = object,
      .bar = slider_bossHp->object,
      .blast = OBJ_DestroyEffect,
      .markers = DestroyEffPos,
      .first =
          [this] {
            Guns(0, false);
            if (NUM_difficulty > 0) {
              Guns(1, false);
            }
          },
      .blastCentre = [this] { return OBJ_weapone[0]->Position(); },
      .endPlace =
          [this] {
            // Worked out when Destruction asks for it, so it follows weapon 0 to where it is by
            // then.
            return OBJ_weapone[0]->Position() + Vec3{0, -1, -1};
          },
  });
}
