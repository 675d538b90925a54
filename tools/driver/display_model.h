#pragma once

#include <cstdint>

#include "platform/engine/frame_pacer.h"

// A display modelled on a clock of its own, whose swap holds the caller until its next refresh,
// with the game's frame loop pacing itself on it (FramePacer, as the game runs it) and a frame
// that takes the time given to step and draw: what an input's way to the screen and the world's
// pace come to there, in the model's time, so that the figures do not depend on the machine.
struct DisplayModel {
  double refreshHz = 60;
  // A swap comes back up to this long after the refresh that showed its picture, as a thread
  // wakes late; sleeps overrun by a tenth of it.
  double jitterMs = 0.5;
  // A frame's drawing, within 5 % either way, and each step.
  double drawMs = 1;
  double stepMs = 0.3;
  // Off, the swap returns once the rasteriser has drawn the picture, this long after it was
  // submitted, and the picture goes up at the next refresh.
  bool paced = true;
  double rasterMs = 10;
  // Off, the loop keeps the game's own clock from the start, as where swaps are not paced.
  bool followsDisplay = true;
  double minutes = 10;
  std::uint32_t seed = 1;
};

struct PacingFigures {
  FramePacer::Mode mode = FramePacer::Mode::Trying;
  double refreshLearntMs = 0;
  // From an input's poll to the refresh that first shows a picture of the step that took it.
  double medianMs = 0;
  double p99Ms = 0;
  // The same from an input that comes at any moment, before it is polled.
  double medianFromInputMs = 0;
  // A minute: refreshes that showed the picture before again, pictures that carried two steps or
  // more, pictures that carried none, and the one or the other that the two rates force.
  double repeated = 0;
  double doubled = 0;
  double stepless = 0;
  double forced = 0;
  // The most that one refresh's advance of the world shown strays from the mean, in per cent.
  double unevenPercent = 0;
  // The median of the last minute less that of the first (of the last and first quarters, in a
  // run shorter than four minutes).
  double driftMs = 0;
};

PacingFigures MeasurePacing(const DisplayModel& model);
