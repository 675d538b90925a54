/*
 * Drives the first stage's boss as a chain of routines polled at kPollSeconds. StartUp holds the
 * shield until weapon slots 1 and 2 are empty, BreakOpen exposes the HP bar, BossPage1 waits for
 * half HP, and BossDestroy clears the stage and drops the hull. They share hpSlider and
 * NUM_bossTargetHp, which StartUp fills after its first wait, so no later step may run before it.
 */
#include "bosses/stage1_boss.h"

#include <algorithm>
#include <utility>

#include "bosses/boss_kit.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "core/run_hud.h"
#include "enemies/enemy.h"
#include "enemies/enemy_fire.h"
#include "fighter/player.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(EnemyBoss01_level1);

void EnemyBoss01_level1::Bind(Binder& bind) {
  BIND(OBJ_mainWeapon, OBJ_weapon, OBJ_DestroySmoke, OBJ_DestroyEffect, DestroyEffPos,
       OBJ_DestroyMainGun, OBJ_BossHpBar);
}

void EnemyBoss01_level1::OnCreate() {
  enemy_ = object->Get<Enemy>();
  StartRoutine(&EnemyBoss01_level1::StartUp);
}

void EnemyBoss01_level1::OnDestroy() {
  Destroy(OBJ_BossHpBar);
}

void EnemyBoss01_level1::BossMoving1() {
  // The move is relative and loops as a yoyo, so the boss swings between its starting x and 1 unit
  // left of it, 4 s each way, until BossDestroy kills the tween.
  TweenX(object, -1, 4).Relative().With(Ease::InOutQuad).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

Routine EnemyBoss01_level1::StartUp() {
  co_await WaitForSeconds(1);
  hpSlider = enemy_->hpSlider;
  boss::PinBar(*OBJ_BossHpBar, *object);
  NUM_bossTargetHp = hpSlider->Max() * 0.5f;
  BossMoving1();
  while (true) {
    // Shield and hidden bar are set again on each tick, which overrides anything that changed them
    // since the last one.
    enemy_->OK_shield = true;
    hpSlider->object->Hide();
    // Tested before the single losses: if both slots empty within one tick, the boss opens at once
    // and neither gate reaction plays.
    if (!OBJ_weapon[1] && !OBJ_weapon[2]) {
      break;
    }
    // The exchange tests and sets the flag in one go, so each gate's loss is answered once.
    if (!OBJ_weapon[1] && !std::exchange(OK_weaponDestroy1, true)) {
      boss::GateLossReaction(*object);
    }
    if (!OBJ_weapon[2] && !std::exchange(OK_weaponDestroy2, true)) {
      boss::GateLossReaction(*object);
    }
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  BreakOpen();
  co_await WaitForSeconds(2);
  if (GM->NUM_currentDifficulty >= Difficulty_Normal) {
    OBJ_weapon[4]->Show();
    OBJ_weapon[5]->Show();
  }
}

void EnemyBoss01_level1::BreakOpen() {
  hpSlider->object->Show();
  boss::CameraShake(1, 0.5f, 10);
  boss::PhaseExplosion(OBJ_weapon[0]->Position());
  enemy_->OK_shield = false;
  OBJ_weapon[3]->Show();
  OBJ_mainWeapon[0]->Hide();
  OBJ_mainWeapon[1]->Show();
  OBJ_DestroySmoke[1]->Show();
  BlastAt(OBJ_DestroySmoke[1]->Position());
  StartRoutine(&EnemyBoss01_level1::BossPage1);
}

Routine EnemyBoss01_level1::BossPage1() {
  // The cap only lowers: an attack of 5 becomes 3, one of 2 stays 2. The old values are not kept.
  GM->NUM_playerAtk = std::min(GM->NUM_playerAtk, kFirstBossDamageCap);
  GM->NUM_playerAtkMissile = std::min(GM->NUM_playerAtkMissile, kFirstBossDamageCap);
  while (hpSlider->Value() > NUM_bossTargetHp) {
    co_await WaitForSecondsAndFrame(boss::kPollSeconds);
  }
  Vibration::CreateOneShot(20);
  if (GM->player) {
    GM->player->OK_shield = true;
  }
  boss::PlayExplosionSound();
  boss::PhaseExplosion(OBJ_weapon[0]->Position());
  OBJ_DestroySmoke[0]->Show();
  StartRoutine(&EnemyBoss01_level1::BossDestroy);
}

void EnemyBoss01_level1::Silence(int slot) {
  if (EnemyFire* gun = boss::GunOf(OBJ_weapon[slot])) {
    gun->ShotOff();
  }
}

void EnemyBoss01_level1::BlastAt(Vec3 at) {
  boss::Blast(*object, OBJ_DestroyEffect, at);
}

Routine EnemyBoss01_level1::BossDestroy() {
  hpSlider->object->Hide();
  if (GM->player) {
    GM->player->PlayerShotStop();
  }
  enemy_->OK_shield = true;
  // A hit that emptied the bar within the last poll tick has already paid the coins and the kill.
  if (!std::exchange(enemy_->Edestroyed, true)) {
    enemy_->CoinDrop();
    ++GM->NUM_destroyEnemies;
    ++GM->NUM_PlayerDestroyEnemies;
    GM->hud->Count_EnemyDestroy();
  }
  GM->runEnd->StageClear();
  boss::CameraShake(1.5f, 0.5f, 10);
  Silence(1);
  Silence(2);
  Silence(3);
  OBJ_weapon[0]->Hide();
  OBJ_DestroyMainGun->Show();
  OBJ_weapon[4]->Hide();
  OBJ_weapon[5]->Hide();
  co_await WaitForSeconds(1);

  // The sway loops forever on x, so it has to be killed before the fall takes over the position.
  KillTweens(object);
  TweenLocalPosition(object, {0, -20, 5}, 7).Relative().With(Ease::InQuad);
  TweenTurn(object, {0, -60, 0}, 7).With(Ease::InQuad);
  boss::CameraShake(1, 0.5f, 10);
  // Slot 0 is hidden by now but still has a position, read here after the 1 s wait.
  const Vec3 centre = OBJ_weapon[0]->Position();
  BlastAt({centre.x, centre.y, -2});
  co_await WaitForSeconds(1);
  static constexpr std::array<std::pair<int, float>, 6> kBlasts{
      {{0, 0.2f}, {1, 0.3f}, {3, 0.5f}, {2, 1}, {0, 0.3f}, {3, 0.5f}}};
  // Each marker's position is read as its blast fires. The waits add up to 2.8 s, so the last one
  // ends 3.8 s into the 7 s fall.
  for (const auto& [marker, wait] : kBlasts) {
    BlastAt(DestroyEffPos[marker]->Position());
    co_await WaitForSeconds(wait);
  }
}
