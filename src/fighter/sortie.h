#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

class Player;

// Takes the flown fighter and its drone through the stations of a run, and holds the scene objects
// that only the fighter uses: its shield and pick-up effects, its blasts, the screen overlays and
// the list its homing weapons choose from.
class Sortie : public Component {
 public:
  enum Blast : int { Blast_Death, Blast_Missile, Blast_Revival, kBlastCount };

  // Behind the black: puts the fighter at its start, unsteerable and without leftover effects.
  void Prepare();

  // Flies the fighter and the drone in; steering follows 2.5 s later.
  void Launch();

  // Computes the run's stats, shows the controls and opens fire.
  void Engage(bool shielded);

  // After a pause: takes the sensitivity again and forgets the drag.
  void ResumeSteering();

  // After a continue: back on the field, whole, shielded and firing.
  void Revive();

  void CeaseFire();

  // Off the top of the screen, after a clear.
  void FlyAway();

  // Hides the fighter and the drone at a run's end.
  void Withdraw();

  // The coin share of the run, and its bonus mission's mark.
  void CoinPercent();

  // The skill button, hidden while the power-up shot runs.
  Object* SkillButton() const;

  void Bind(Binder& bind) override;

  std::vector<Ref<Object>> OBJ_EnemiesTarget;

  Ref<Object> Eff_shieldOn;
  Ref<Object> Eff_shieldOff;
  Ref<Object> Eff_HpItem;
  Ref<Object> Eff_bombGet;
  std::array<Ref<Object>, kBlastCount> Eff_playerExplosion;
  // The red of a hit: strips along the screen's edges that fade together with their object.
  Ref<Object> OBJ_PlayerDamageImg;
  Ref<Image> OBJ_PlayerLowHpImg;
  Ref<Object> OBJ_ScreenEff;
  Ref<Object> OBJ_PowShotImg;

 private:
  Routine PlayerMovingAanimator_Stop();
  Player& Flown() const;
  void SetSteering(bool on) const;

  Ref<Object> fighterEffects_;
};
