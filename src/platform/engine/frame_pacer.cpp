#include "platform/engine/frame_pacer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

constexpr double kStepSeconds = 1.0 / 60;

// Today's own clock: half a frame of slack, so that a display at about 60 Hz gets exactly one
// step a picture; each picture goes up 1.5 ms before the next step is due, and what is left of the
// frame, less a margin for the wake-up, makes pictures for later.
constexpr auto kShowingMargin = std::chrono::microseconds(1500);
constexpr auto kPreparingMargin = std::chrono::milliseconds(1);
constexpr auto kSpareMargin = std::chrono::milliseconds(3);

// Following a display: what a frame's work is allowed beyond its own estimate before its
// picture is counted on for the refresh after, and what pictures made for later leave before it.
constexpr double kWorkMargin = 0.001;
constexpr double kPreparedBeforeRefresh = 0.002;
// How quickly the refresh learnt follows the swaps' returns: the phase, and the length.
constexpr double kPhaseGain = 0.1;
constexpr double kLengthGain = 0.003;
// A return further than this share of a refresh from where one was due starts the count anew.
constexpr double kLostShare = 0.25;
// Within this share of the step's length a display counts as one of 60 Hz, whose small
// wanderings must not make a picture take two steps, or none: the blend may then stray this far
// past either state before the step count changes.
constexpr double kNearStepShare = 0.01;
constexpr double kSteadiness = 0.05;
// Of the last swaps counted, this many coming back sooner than half a refresh mean that the
// display no longer paces (a window hidden, a compositor changed).
constexpr int kSwapsCounted = 16;
constexpr int kMostQuickSwaps = 8;

// What a trial needs to see: swaps returning on a grid of refreshes, most of them, and held back
// at least this share of a refresh.
constexpr double kGridTolerance = 0.2;
constexpr double kOnGridShare = 0.8;
constexpr double kHeldShare = 0.05;
constexpr double kShortestRefresh = 1.0 / 400;
constexpr double kLongestRefresh = 1.0 / 20;
constexpr std::array<std::chrono::microseconds, 3> kTrialDelays = {
    std::chrono::microseconds(0), std::chrono::microseconds(3000), std::chrono::microseconds(7000)};

double SecondsOf(Clock::duration duration) {
  return std::chrono::duration_cast<Seconds>(duration).count();
}

Clock::duration DurationOf(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

FramePacer::FramePacer(Clock::time_point start, Options options)
    : options_(options),
      mode_(options.swapMayBePaced ? Mode::Trying : Mode::Unpaced),
      due_(start),
      lastStepAt_(-kStepSeconds / 2),
      origin_(start) {}

Clock::duration FramePacer::Refresh() const {
  return DurationOf(refresh_);
}

Clock::time_point FramePacer::WakeAt(Clock::time_point now) const {
  if (mode_ == Mode::Unpaced) {
    return due_;
  }
  if (shownLast_) {
    return now;
  }
  // Nothing was swapped to hold the loop back: it waits for the next refresh, or step.
  const double at = SecondsOf(now - origin_);
  if (mode_ == Mode::Paced) {
    return origin_ +
           DurationOf(lastRefreshAt_ + std::ceil((at - lastRefreshAt_) / refresh_) * refresh_);
  }
  return origin_ + DurationOf(lastStepAt_ + kStepSeconds);
}

int FramePacer::PlanUnpaced(Clock::time_point now) {
  due_ = std::max(due_, now - kMostStepsInAFrame * kStep);
  int steps = 0;
  do {
    ++steps;
    due_ += kStep;
  } while (due_ + kStep / 2 < now);
  return steps;
}

int FramePacer::PlanPaced(Clock::time_point now, float& blend) {
  const double at = SecondsOf(now - origin_);
  // The moment that the picture drawn now stands for: the refresh that will show it, or, on
  // trial, now.
  double shownAt = at;
  double steadiness = 0;
  if (mode_ == Mode::Paced) {
    const double sinceRefresh = at - lastRefreshAt_;
    const double refreshAt =
        lastRefreshAt_ + std::floor(sinceRefresh / refresh_ + kLostShare) * refresh_;
    const double work = std::max(work_[0], work_[1]);
    const double refreshes =
        std::max(1.0, std::ceil((at - refreshAt + work + kWorkMargin) / refresh_));
    shownAt = refreshAt + refreshes * refresh_;
    shownAt_ = shownAt;
    if (std::abs(refresh_ - kStepSeconds) < kNearStepShare * kStepSeconds) {
      steadiness = kSteadiness;
    }
  }
  // The fewest steps that bring the last one to that moment or past it.
  int steps = static_cast<int>(std::max(0.0, std::ceil((shownAt - lastStepAt_) / kStepSeconds)));
  if (steps > kMostStepsInAFrame) {
    lastStepAt_ = shownAt - kMostStepsInAFrame * kStepSeconds;
    steps = kMostStepsInAFrame;
  }
  const auto blendAfter = [&](int count) {
    return static_cast<float>(1 - (lastStepAt_ + count * kStepSeconds - shownAt) / kStepSeconds);
  };
  if (steadiness > 0) {
    // Of the counts whose blend strays little past either state, the one that keeps the blend
    // nearest to the last.
    int chosen = steps;
    for (const int count : {steps - 1, steps + 1}) {
      const float candidate = blendAfter(count);
      if (count >= 0 && candidate >= -steadiness && candidate <= 1 + steadiness &&
          std::abs(candidate - lastBlend_) < std::abs(blendAfter(chosen) - lastBlend_)) {
        chosen = count;
      }
    }
    steps = chosen;
  }
  const float unclamped = blendAfter(steps);
  lastStepAt_ += steps * kStepSeconds;
  lastBlend_ = unclamped;
  blend = mode_ == Mode::Paced ? std::clamp(unclamped, 0.0f, 1.0f) : 1.0f;
  return steps;
}

FramePacer::Frame FramePacer::Run(FrameWork& work) {
  work.SleepUntil(WakeAt(work.Now()));
  if (mode_ == Mode::Trying && shownOnce_) {
    // The trial's frames begin a little late, by different amounts: a display that paces still
    // returns their swaps on its refreshes, where a swap that is not paced returns as late.
    work.SleepUntil(work.Now() + kTrialDelays[trialSwaps_ % kTrialDelays.size()]);
  }
  Frame frame;
  Clock::time_point now;
  if (mode_ == Mode::Unpaced) {
    // Every frame steps, so the input is read first, as it always was.
    work.PollInput();
    now = work.Now();
    frame.steps = PlanUnpaced(now);
  } else {
    now = work.Now();
    frame.steps = PlanPaced(now, frame.blend);
    // Input read in a frame that does not step would wait for a later one all the same.
    if (frame.steps > 0) {
      work.PollInput();
    }
  }
  const bool blended = mode_ == Mode::Paced;
  for (int step = 0; step < frame.steps; ++step) {
    work.Step(blended);
  }
  frame.shown = work.Draw(frame.blend);
  Clock::duration waited{};
  if (frame.shown) {
    work.Submit();
    work_[1] = work_[0];
    work_[0] = SecondsOf(work.Now() - now);
    if (shownOnce_ && mode_ == Mode::Unpaced) {
      // Each picture goes up at the same point of its frame, however long the rasteriser took
      // over it, so that they follow one another at an even pace; the first as soon as it can.
      const Clock::time_point shownAt = due_ - kShowingMargin;
      work.Prepare(shownAt - kPreparingMargin);
      const Clock::time_point waitStart = work.Now();
      work.SleepUntil(shownAt);
      waited = std::max(work.Now() - waitStart, Clock::duration::zero());
    } else if (shownOnce_ && mode_ == Mode::Paced) {
      work.Prepare(origin_ + DurationOf(shownAt_ - kPreparedBeforeRefresh));
    }
    const Clock::time_point called = work.Now();
    work.Present();
    Learn({called, work.Now()});
    shownOnce_ = true;
  }
  shownLast_ = frame.shown;
  if (mode_ == Mode::Unpaced) {
    work.Prepare(due_ - kSpareMargin);
  } else if (!frame.shown) {
    work.Prepare(WakeAt(now) - kSpareMargin);
  }
  frame.workStart = now + waited;
  return frame;
}

void FramePacer::Learn(const Swap& swap) {
  if (mode_ == Mode::Trying) {
    LearnTrial(swap);
  } else if (mode_ == Mode::Paced) {
    FollowRefresh(swap);
  }
}

void FramePacer::LearnTrial(const Swap& swap) {
  // The first picture's swap carries the start's own costs.
  if (!shownOnce_) {
    return;
  }
  trial_[trialSwaps_++] = swap;
  if (trialSwaps_ < kTrialPictures) {
    return;
  }
  refresh_ = SecondsOf(PacedRefresh(trial_, options_.refreshHint));
  if (refresh_ > 0) {
    mode_ = Mode::Paced;
    lastRefreshAt_ = SecondsOf(swap.returned - origin_);
    // The first picture that follows the display is drawn half way between two steps.
    const double at = SecondsOf(swap.returned - origin_);
    lastStepAt_ = std::min(lastStepAt_, at + refresh_ - kStepSeconds / 2);
    lastBlend_ = 0.5f;
  } else {
    mode_ = Mode::Unpaced;
    due_ = origin_ + DurationOf(lastStepAt_ + kStepSeconds);
  }
}

void FramePacer::FollowRefresh(const Swap& swap) {
  const double returned = SecondsOf(swap.returned - origin_);
  const double refreshes = std::round((returned - lastRefreshAt_) / refresh_);
  const bool quick = refreshes < 1;
  if (!quick) {
    const double due = lastRefreshAt_ + refreshes * refresh_;
    const double error = returned - due;
    if (std::abs(error) < kLostShare * refresh_) {
      lastRefreshAt_ = due + kPhaseGain * error;
      refresh_ += kLengthGain * error / refreshes;
    } else {
      lastRefreshAt_ = returned;
    }
  }
  quickSwaps_ += quick ? 1 : 0;
  if (++swapsCounted_ < kSwapsCounted) {
    return;
  }
  if (quickSwaps_ >= kMostQuickSwaps) {
    mode_ = Mode::Unpaced;
    due_ = std::max(swap.returned, origin_ + DurationOf(lastStepAt_ + kStepSeconds));
  }
  quickSwaps_ = 0;
  swapsCounted_ = 0;
}

Clock::duration FramePacer::PacedRefresh(std::span<const Swap> swaps, double refreshHint) {
  if (swaps.size() < 4) {
    return {};
  }
  std::vector<double> intervals;
  std::vector<double> held;
  for (std::size_t at = 0; at < swaps.size(); ++at) {
    held.push_back(SecondsOf(swaps[at].returned - swaps[at].called));
    if (at > 0) {
      intervals.push_back(SecondsOf(swaps[at].returned - swaps[at - 1].returned));
    }
  }
  const double guess = refreshHint > 0 ? 1 / refreshHint : *std::ranges::min_element(intervals);
  if (guess < kShortestRefresh || guess > kLongestRefresh) {
    return {};
  }
  double spanned = 0;
  double refreshes = 0;
  int onGrid = 0;
  for (const double interval : intervals) {
    const double count = std::round(interval / guess);
    if (count >= 1 && std::abs(interval - count * guess) <= kGridTolerance * guess) {
      spanned += interval;
      refreshes += count;
      ++onGrid;
    }
  }
  if (onGrid < kOnGridShare * static_cast<double>(intervals.size()) ||
      Median(held) < kHeldShare * guess) {
    return {};
  }
  const double refresh = spanned / refreshes;
  if (refresh < kShortestRefresh || refresh > kLongestRefresh) {
    return {};
  }
  return DurationOf(refresh);
}
