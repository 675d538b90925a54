/*
 * Prepares a weighted wheel, draws its winner and animates the turn to it. Setup numbers the
 * pieces and sums their chances, and a spin uses those sums to fix the winning piece and landing
 * angle before anything moves. From then on a turning routine and a timer run side by side: the
 * routine only changes the shown angle, while the timer ends the spin and hands the winner to the
 * caller's action. The spinning flag ties them together, turning away a second spin until the
 * first has landed.
 */
#include "rewards/roulette.h"

#include <cmath>
#include <utility>

#include "core/game_mnger.h"
#include "core/popup.h"
#include "rewards/random_box.h"

REGISTER_COMPONENT(Roulette);
REGISTER_COMPONENT(Roulette_Manager);

// Chances of 100, 0 and 50 become weights of 100, 101 and 151, so the second piece still owns one
// draw.
int AccumulateWeights(std::vector<RoulettePieceData>& pieces) {
  int total = 0;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    RoulettePieceData& piece = pieces[index];
    piece.index = static_cast<int>(index);
    piece.chance = std::max(piece.chance, 1);
    total += piece.chance;
    piece.weight = total;
  }
  return total;
}

int DividersPassed(float from, float to, float pieceAngle, float halfPieceAngle) {
  const auto dividersBelow = [&](float at) {
    return static_cast<int>(std::floor((at - halfPieceAngle) / pieceAngle));
  };
  return std::abs(dividersBelow(to) - dividersBelow(from));
}

// With weights of 100, 101 and 151, draw 99 gives piece 0, draw 100 piece 1 and draw 101 piece 2.
// The weights must rise from piece to piece, or an early match would hide later ones.
int PieceForDraw(const std::vector<RoulettePieceData>& pieces, int draw) {
  for (const RoulettePieceData& piece : pieces) {
    if (piece.weight > draw) {
      return piece.index;
    }
  }
  return 0;
}

void Roulette::Bind(Binder& bind) {
  BIND(spinDuration, spinningRoulette, OBJ_Indicator);
  bind.Each("piece", [this](Binder& piece) {
    RoulettePieceData& data = roulettePieceData.emplace_back();
    piece.Field("chance", data.chance);
  });
}

void Roulette::OnCreate() {
  const int count = std::max(static_cast<int>(roulettePieceData.size()), 1);
  // A whole number of degrees a piece.
  const int degrees = 360 / count;
  // Twelve pieces give 30 degrees each, a half of 15 and a padded half of 11.25, which keeps a
  // stop 3.75 degrees away from either divider.
  pieceAngle = static_cast<float>(degrees);
  halfPieceAngle = pieceAngle / 2;
  halfPieceAngleWithPaddings = 0.75f * halfPieceAngle;
  accumulatedWeight = AccumulateWeights(roulettePieceData);
}

void Roulette::Spin(std::function<void(const RoulettePieceData&)> action) {
  if (isSpinning) {
    return;
  }
  selectedIndex = PieceForDraw(roulettePieceData, Random::Int(0, accumulatedWeight));
  const float centre = pieceAngle * static_cast<float>(selectedIndex);
  const float left = std::fmod(centre - halfPieceAngleWithPaddings, 360.0f);
  const float right = std::fmod(centre + halfPieceAngleWithPaddings, 360.0f);
  // A duration in steps of half a second adds whole turns, as 5 seconds add 3600 degrees or ten
  // turns, so the drawn piece stays under the pointer.
  const float target = Random::Float(left, right) + spinDuration * 720;
  isSpinning = true;
  // Set, not turned to: the jump back to the start passes no divider.
  angle = 0;
  spinningRoulette->localRotation = FromAngle(0);
  landingAngle_ = target;
  landing_ = std::move(action);
  // Every paid spin starts from rest at angle 0. The turning only shows the draw: the spin lands
  // on time even when its page is hidden meanwhile and the turning stops.
  StartRoutine(&Roulette::Turn, 0.0f, target, spinDuration, Ease::OutQuart);
  CallAfter(spinDuration, &Roulette::Land);
}

void Roulette::Land() {
  StopRoutine(&Roulette::Turn);
  // Cleared before the final SetAngle, so the jump to the landing angle makes no ticks.
  isSpinning = false;
  SetAngle(landingAngle_);
  // The action is moved out before it runs, so it can start a new spin without its own stored
  // action being lost or run twice.
  if (const auto action = std::exchange(landing_, nullptr)) {
    action(roulettePieceData.at(selectedIndex));
  }
}

void Roulette::TurnBy(float degrees, float seconds) {
  StartRoutine(&Roulette::Turn, angle, angle + degrees, seconds, Ease::InOutQuart);
}

void Roulette::SetAngle(float degrees) {
  // A tick for each divider, half a piece past each piece's centre, that crosses the pointer: in
  // the fast opening of a spin several do in one frame.
  const int passed = isSpinning ? DividersPassed(angle, degrees, pieceAngle, halfPieceAngle) : 0;
  for (int tick = 0; tick < passed; ++tick) {
    GM->AS_click->PlayOneShot(GM->AS_click->clip);
  }
  if (passed > 0) {
    ticks += passed;
    KillTweens(OBJ_Indicator);
    ShakeRotationZ(OBJ_Indicator, 1, 10, 8, 0);
  }
  // Kept unwrapped, so that dividers are counted across full turns. Only the shown rotation is
  // wrapped.
  angle = degrees;
  spinningRoulette->localRotation = FromAngle(std::fmod(degrees, 360.0f));
}

Routine Roulette::Turn(float from, float to, float seconds, Ease ease) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The share is capped at 1, so a long last frame ends exactly on `to`.
    SetAngle(from + (to - from) * Eased(ease, std::min(elapsed / seconds, 1.0f)));
  }
}

void Roulette_Manager::Bind(Binder& bind) {
  BIND(roulette, Obj_RouletteChance);
  OPERATIONS(&Roulette_Manager::Open_RouletteChance, &Roulette_Manager::Close_RouletteChance);
}

void Roulette_Manager::Start_Spin() {
  roulette->Spin(
      [](const RoulettePieceData& piece) { GM->randomBox->Get_RouletteReward(piece.index); });
  GM->randomBox->Start_Roulette();
}

void Roulette_Manager::Open_RouletteChance() {
  GM->AS_click->Play();
  DropIn(Obj_RouletteChance);
}

void Roulette_Manager::Close_RouletteChance() {
  GM->AS_click->Play();
  Obj_RouletteChance->Hide();
}
