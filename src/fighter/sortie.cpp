/*
 * Drives one fighter and its drone through a run by moving, showing and hiding scene objects held
 * in GM. Prepare chooses the fighter and stores it in GM->OBJ_Player, which the later steps read,
 * so it has to run first. Launch then tweens the fighter in, and a routine hands over steering
 * once the flight has ended; Engage starts the shots. Revive puts the fighter back during a run,
 * and Withdraw cancels the routine and hides the pair with their effects.
 */
#include "fighter/sortie.h"

#include "core/game_mnger.h"
#include "core/run_hud.h"
#include "core/stage_rules.h"
#include "fighter/airplane_moving.h"
#include "fighter/pickups.h"
#include "fighter/player.h"

REGISTER_COMPONENT(Sortie);

namespace {

constexpr Vec3 kStartPosition{0, -10, 0};
constexpr Vec3 kContinuePosition{0, -2, 0};
constexpr float kEntryHeight = -5;

Object* FlownDrone() {
  return GM->OBJ_DroneGamePlay.at(GM->NUM_currentDrone);
}

// Hiding first makes Show a real change of state even when the effect is still visible from an
// earlier use, and the move happens while it is out of sight.
void Replay(Object* effect, Vec3 at) {
  effect->Hide();
  effect->SetPosition(at);
  effect->Show();
}

}  // namespace

void Sortie::Bind(Binder& bind) {
  BIND(Eff_shieldOn, Eff_shieldOff, Eff_HpItem, Eff_bombGet, Eff_playerExplosion,
       OBJ_PlayerDamageImg, OBJ_PlayerLowHpImg, OBJ_ScreenEff, OBJ_PowShotImg, fighterEffects_);
}

Player& Sortie::Flown() const {
  return *GM->OBJ_Player->Get<Player>();
}

void Sortie::SetSteering(bool on) const {
  GM->OBJ_Player->Get<AirplaneMoving>()->SetEnabled(on);
}

Object* Sortie::SkillButton() const {
  return GM->hud->OBJ_GameplayUI_Item->Child(0);
}

void Sortie::Prepare() {
  for (Object* fighter : GM->OBJ_AllPlayer) {
    fighter->Hide();
  }
  for (Object* drone : GM->OBJ_DroneGamePlay) {
    drone->Hide();
  }
  Object* fighter = GM->OBJ_AllPlayer.at(GM->NUM_currentPlayer);
  GM->OBJ_Player = fighter;
  GM->Target = fighter;
  AirplaneMoving& steering = *fighter->Get<AirplaneMoving>();
  // Steering goes off and old tweens are killed before the position is set, so that neither moves
  // the fighter away from its start.
  steering.SetEnabled(false);
  steering.OBJ_player->localRotation = kNoRotation;
  KillTweens(fighter);
  fighter->SetPosition(kStartPosition);
  fighter->SetRotation(kNoRotation);
  steering.MovePlayerReset();
  for (Object* effect : {Eff_shieldOn, Eff_shieldOff, Eff_HpItem, Eff_bombGet}) {
    effect->Hide();
  }
  fighterEffects_->SetParent(fighter, Vec3(0));
  OBJ_PlayerDamageImg->Hide();
  Player& player = *fighter->Get<Player>();
  for (Object* effect : player.OBJ_fireEffect) {
    effect->Hide();
  }
  player.ClearEffects();
  OBJ_EnemiesTarget.clear();
  GM->pickups->OK_textView = false;
}

void Sortie::Launch() {
  Object* fighter = GM->OBJ_Player;
  fighter->Show();
  // Delay and flight end after 0.2 + 1.6 = 1.8 s, before the routine's 2.5 s are up, so steering
  // does not cut the tween short.
  TweenY(fighter, kEntryHeight, 1.6f).With(Ease::OutCubic).Delay(0.2f);
  Object* drone = FlownDrone();
  drone->SetPosition({0, -10, -13});
  drone->Show();
  RestartRoutine(&Sortie::PlayerMovingAanimator_Stop);
}

Routine Sortie::PlayerMovingAanimator_Stop() {
  co_await WaitForSeconds(2.5f);
  KillTweens(GM->OBJ_Player);
  SetSteering(true);
}

void Sortie::Engage(bool shielded) {
  Player& player = Flown();
  player.HpSliderEffect();
  // A hidden fighter gets neither the shots nor the flag resets.
  if (GM->OBJ_Player->IsActive()) {
    player.MainShotStart();
    player.OK_Pdestroyed = false;
    player.OK_shield = false;
  }
  if (shielded) {
    player.OK_ItemShield = true;
    GM->AS_respwan->Play();
    Eff_shieldOn->Show();
  }
}

void Sortie::ResumeSteering() {
  AirplaneMoving& steering = *GM->OBJ_Player->Get<AirplaneMoving>();
  steering.NUN_ControlSensitivity = GM->Slider_ControlSensitivity->Value();
  steering.MovePlayerReset();
}

void Sortie::Revive() {
  Object* fighter = GM->OBJ_Player;
  Player& player = Flown();
  KillTweens(fighter);
  fighter->SetPosition(kContinuePosition);
  fighter->SetRotation(kNoRotation);
  fighter->Show();
  player.OK_Pdestroyed = false;
  player.OK_shield = true;
  Object* drone = FlownDrone();
  drone->SetPosition(kContinuePosition);
  drone->Show();
  Replay(Eff_playerExplosion[Blast_Revival], kContinuePosition);
  player.HpSliderEffect();
  player.PlayerRespwan_shield(3);
  player.OBJ_fireEffect.at(0)->Show();
  player.MainShotStart();
  SetSteering(true);
  fighter->Get<AirplaneMoving>()->MovePlayerReset();
}

void Sortie::CeaseFire() {
  if (GM->OBJ_Player) {
    Flown().PlayerShotStop();
  }
}

void Sortie::FlyAway() {
  Object* fighter = GM->OBJ_Player;
  SetSteering(false);
  fighter->SetRotation(kNoRotation);
  // Relative adds 30 to the current local height: from -2 the fighter ends at 28. InBack dips
  // slightly the other way before it climbs.
  TweenLocalY(fighter, 30, 1.4f).Relative().With(Ease::InBack);
}

void Sortie::Withdraw() {
  // A run that ends within 2.5 s of Launch still has the routine waiting; left alone, it would
  // turn steering on again for a withdrawn fighter.
  StopRoutine(&Sortie::PlayerMovingAanimator_Stop);
  if (GM->OBJ_Player) {
    Flown().ClearEffects();
    KillTweens(GM->OBJ_Player);
    GM->OBJ_Player->Hide();
  }
  FlownDrone()->Hide();
  for (Object* effect : {Eff_shieldOn, Eff_shieldOff, Eff_HpItem, Eff_bombGet}) {
    effect->Hide();
  }
  OBJ_PlayerDamageImg->Hide();
  OBJ_PlayerLowHpImg->object->Hide();
  OBJ_ScreenEff->Hide();
  OBJ_PowShotImg->Hide();
}

void Sortie::CoinPercent() {
  GM->hud->Count_Coins();
}
