#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>

// What one frame of the game does, as the pacer orders and times it: the real window and
// engine, or a model of a display that measures the pacer.
class FrameWork {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~FrameWork() = default;

  virtual Clock::time_point Now() = 0;
  virtual void SleepUntil(Clock::time_point until) = 0;
  virtual void PollInput() = 0;
  // One step of 1/60 s. `blended` asks the engine to keep where things were before it, since
  // the picture is drawn between this step and the one before.
  virtual void Step(bool blended) = 0;
  // Makes the frame's picture, `blend` of the way from the state before the last step to the
  // state after it. Returns whether the picture is to be shown.
  virtual bool Draw(float blend) = 0;
  // Sets the rasteriser to work on the picture drawn.
  virtual void Submit() = 0;
  // Makes pictures for later frames until then, if that leaves time.
  virtual void Prepare(Clock::time_point until) = 0;
  // Swaps the picture onto the display, which may wait for the display's refresh.
  virtual void Present() = 0;
};

// Decides, frame by frame, how many steps of 1/60 s to run, which moment between the last two
// to draw, and when the picture goes up.
//
// Where the swap is not paced, the game keeps its own 60 Hz clock: it wakes at each step's time,
// steps, and shows each picture at the same point of its frame. Where the display paces the swap,
// the picture goes up as soon as it is drawn and the display sets the pace: the game follows the
// display's refreshes, steps as far as the refresh that will show the picture, and draws the
// moment that refresh stands for, between the last two steps, so that the world moves by the
// same game time each refresh at any rate.
//
// Which of the two it is shows in the first pictures, shown as soon as they are drawn: a display
// that paces returns from its swaps on a grid of its refreshes, and holds the swap back.
class FramePacer {
 public:
  using Clock = FrameWork::Clock;

  static constexpr Clock::duration kStep =
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000) / 60);
  // After a longer stall the game slows down rather than leaping ahead under the player's finger.
  static constexpr int kMostStepsInAFrame = 5;
  // The pictures shown as soon as they are drawn, to learn whether the display paces.
  static constexpr int kTrialPictures = 12;

  enum class Mode : std::uint8_t { Trying, Unpaced, Paced };

  struct Options {
    // Off (a window without vsync, or none), the game keeps its own clock from the start.
    bool swapMayBePaced = false;
    // What the system says of the display's rate, 0 where it says nothing.
    double refreshHint = 0;
  };

  struct Frame {
    // When the frame's own work began, leaving out the wait for its picture's turn.
    Clock::time_point workStart;
    int steps = 0;
    float blend = 1;
    bool shown = false;
  };

  // A swap, from its call to its return.
  struct Swap {
    Clock::time_point called;
    Clock::time_point returned;
  };

  FramePacer(Clock::time_point start, Options options);

  Frame Run(FrameWork& work);

  Mode CurrentMode() const { return mode_; }
  // The display's refresh as learnt, once it paces.
  Clock::duration Refresh() const;

  // The refresh that these swaps, shown one after another as soon as drawn, were paced by; zero
  // where they were not paced.
  static Clock::duration PacedRefresh(std::span<const Swap> swaps, double refreshHint);

 private:
  int PlanUnpaced(Clock::time_point now);
  int PlanPaced(Clock::time_point now, float& blend);
  void Learn(const Swap& swap);
  void LearnTrial(const Swap& swap);
  void FollowRefresh(const Swap& swap);
  Clock::time_point WakeAt(Clock::time_point now) const;

  Options options_;
  Mode mode_;
  // The game's own clock: when the next step is due.
  Clock::time_point due_;
  bool shownOnce_ = false;
  bool shownLast_ = false;

  std::array<Swap, kTrialPictures> trial_{};
  int trialSwaps_ = 0;

  // Following a paced display: the refresh, and the last refresh as seen from the swaps' returns.
  double refresh_ = 0;
  double lastRefreshAt_ = 0;
  // The refresh that the picture being drawn is counted on for.
  double shownAt_ = 0;
  // How long a frame's work takes, up to its swap: the longer of the last two.
  double work_[2] = {0, 0};
  // The moment that the last step's state stands for, and the blend last drawn.
  double lastStepAt_ = 0;
  float lastBlend_ = 0.5f;
  // Swaps that came back sooner than the display's refresh: it no longer paces.
  int quickSwaps_ = 0;
  int swapsCounted_ = 0;
  Clock::time_point origin_;
};
