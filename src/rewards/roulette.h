#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/platform.h"

// One piece of the wheel: its relative chance, and after the wheel starts its place and the sum of
// the chances up to and including it.
struct RoulettePieceData {
  int chance = 100;
  int index = 0;
  int weight = 0;
};

// Prepares the pieces as the wheel does when it starts: a chance below 1 counts as 1.
int AccumulateWeights(std::vector<RoulettePieceData>& pieces);
// How many dividers, half a piece past each piece's centre, a turn from one angle to another
// passes.
int DividersPassed(float from, float to, float pieceAngle, float halfPieceAngle);
// The first piece whose weight is above `draw` (0 <= draw < total), or piece 0.
int PieceForDraw(const std::vector<RoulettePieceData>& pieces, int draw);

// The lucky wheel: the winning piece is drawn by weight before the wheel turns, and the turning
// only shows it. A positive angle turns the wheel anticlockwise, so the angle i * pieceAngle
// brings piece i, which lies i * pieceAngle clockwise of the top, under the pointer.
class Roulette : public Component {
 public:
  void Spin(std::function<void(const RoulettePieceData&)> action);
  // Turns the wheel by that much more in `seconds`, with a tick at each divider.
  void TurnBy(float degrees, float seconds);

  void Bind(Binder& bind) override;
  void OnCreate() override;

  std::vector<RoulettePieceData> roulettePieceData;
  float spinDuration = 5;
  float pieceAngle = 30;
  float halfPieceAngle = 15;
  float halfPieceAngleWithPaddings = 11.25f;
  int accumulatedWeight = 0;
  bool isSpinning = false;
  int selectedIndex = 0;
  float angle = 0;
  // Dividers that have passed the pointer while the wheel turned, since it was made.
  int ticks = 0;

 private:
  Routine Turn(float from, float to, float seconds, Ease ease);
  void Land();
  void SetAngle(float degrees);

  float landingAngle_ = 0;
  std::function<void(const RoulettePieceData&)> landing_;

  Ref<Object> spinningRoulette;
  Ref<Object> OBJ_Indicator;
};

// The wheel's spin button and odds panel, and the hand-off to the random box.
class Roulette_Manager : public Component {
 public:
  // A spin that an advertisement has paid for.
  void Start_Spin();
  void Open_RouletteChance();
  void Close_RouletteChance();
  void HideOdds() { Obj_RouletteChance->Hide(); }

  void Bind(Binder& bind) override;

 private:
  Ref<Roulette> roulette;
  Ref<Object> Obj_RouletteChance;
};
