/*
 * Runs the frame pacer against a simulated display and works out how evenly and how promptly it
 * shows the game. ModelledFrame takes the place of the real frame work: each call moves a clock of
 * its own by the modelled cost, and polls and pictures are recorded along the way. MeasurePacing
 * drives the pacer until the modelled time is over, then reduces the records to what each refresh
 * showed and how long input took to appear. No real waiting is involved, and all chance comes from
 * one generator seeded by the model.
 */
#include "driver/display_model.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Clock = FramePacer::Clock;

constexpr double kStepSeconds = 1.0 / 60;
// The first seconds, while the loop learns the display, are left out of the figures.
constexpr double kSettling = 2;

// A picture with the number of the refresh that first shows it, the count of steps taken when it
// was drawn, and the game time it depicts.
struct ShownPicture {
  std::int64_t refresh;
  std::int64_t lastStep;
  double gameSeconds;
};

// The step is the one that first takes in the input read by this poll.
struct Poll {
  double at;
  std::int64_t step;
};

// The frame loop's work on the model's clock.
class ModelledFrame final : public FrameWork {
 public:
  // The random phase of the first refresh uses random_ and refresh_, so both must stay declared
  // before firstRefresh_: members are initialised in declaration order.
  explicit ModelledFrame(const DisplayModel& model)
      : model_(model),
        random_(model.seed),
        refresh_(1 / model.refreshHz),
        firstRefresh_(std::uniform_real_distribution<double>(0, refresh_)(random_)) {}

  Clock::time_point Origin() const { return origin_; }
  double Seconds() const { return now_; }
  const std::vector<ShownPicture>& Pictures() const { return pictures_; }
  const std::vector<Poll>& Polls() const { return polls_; }
  double RefreshAt(std::int64_t refresh) const { return firstRefresh_ + refresh * refresh_; }

  Clock::time_point Now() override { return At(now_); }

  void SleepUntil(Clock::time_point until) override {
    const double to = std::chrono::duration<double>(until - origin_).count();
    // A time already past returns at once, so the clock never runs backwards. A real sleep wakes
    // up a little late, here by up to a tenth of the display's jitter.
    if (to > now_) {
      now_ = to + Late() / 10;
    }
  }

  // Input polled now can only affect the step that comes next, hence one more than the steps
  // taken.
  void PollInput() override { polls_.push_back({now_, steps_ + 1}); }

  void Step(bool /*blended*/) override {
    ++steps_;
    now_ += model_.stepMs / 1000;
  }

  bool Draw(float blend) override {
    now_ += model_.drawMs / 1000 * std::uniform_real_distribution<double>(0.95, 1.05)(random_);
    // Blending shows a moment between the last two steps: after 10 steps with a blend of 0.25 the
    // picture stands at 9.25 steps, about 0.154 s. Present fills in the refresh.
    drawn_ = {0, steps_, (static_cast<double>(steps_) - 1 + blend) * kStepSeconds};
    return true;
  }

  void Submit() override { submitted_ = now_; }
  void Prepare(Clock::time_point /*until*/) override {}

  // A paced swap returns just after the refresh that shows the picture. An unpaced one waits only
  // until rasterising, counted from Submit, is done, so several pictures can fall on the same
  // refresh.
  void Present() override {
    if (!model_.paced) {
      now_ = std::max(now_, submitted_ + model_.rasterMs / 1000) + 0.0001;
    }
    // Rounds up to the first refresh not yet past. At 60 Hz with the first refresh at 5 ms, a swap
    // at 30 ms is 1.5 periods on and so shows at refresh 2, about 38.3 ms.
    const auto next = static_cast<std::int64_t>(std::ceil((now_ - firstRefresh_) / refresh_));
    drawn_.refresh = std::max<std::int64_t>(next, 0);
    pictures_.push_back(drawn_);
    if (model_.paced) {
      now_ = RefreshAt(drawn_.refresh) + Late();
    }
  }

 private:
  Clock::time_point At(double seconds) const {
    return origin_ +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  double Late() {
    return std::uniform_real_distribution<double>(0, model_.jitterMs / 1000)(random_);
  }

  // Held by reference, so the model must outlive the frame.
  const DisplayModel& model_;
  std::mt19937 random_;
  double refresh_;
  double firstRefresh_;
  Clock::time_point origin_ = Clock::time_point(std::chrono::hours(1));
  double now_ = 0;
  double submitted_ = 0;
  std::int64_t steps_ = 0;
  ShownPicture drawn_{};
  std::vector<ShownPicture> pictures_;
  std::vector<Poll> polls_;
};

// Takes a copy because nth_element reorders it. The index is capped at the last value, so a share
// of 1 is allowed: 200 values at 0.99 give index 198. No values give 0.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0;
  }
  const auto at =
      values.begin() + static_cast<std::ptrdiff_t>(std::min(
                           values.size() - 1, static_cast<std::size_t>(share * values.size())));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace

PacingFigures MeasurePacing(const DisplayModel& model) {
  ModelledFrame frame(model);
  FramePacer pacer(frame.Origin(), {.swapMayBePaced = model.followsDisplay,
                                    .refreshHint = std::round(model.refreshHz)});
  const double end = kSettling + model.minutes * 60;
  // Runs one second beyond the measured span, so that input polled near its end still gets a
  // picture.
  while (frame.Seconds() < end + 1) {
    pacer.Run(frame);
  }
  PacingFigures figures;
  figures.mode = pacer.CurrentMode();
  figures.refreshLearntMs = std::chrono::duration<double, std::milli>(pacer.Refresh()).count();

  // What each refresh shows: the last picture swapped before it.
  const double refresh = 1 / model.refreshHz;
  std::vector<ShownPicture> shown;
  for (const ShownPicture& picture : frame.Pictures()) {
    // Of several pictures swapped before one refresh only the last is seen, so it replaces the
    // others. After this, refresh numbers strictly increase.
    if (!shown.empty() && shown.back().refresh == picture.refresh) {
      shown.back() = picture;
    } else {
      shown.push_back(picture);
    }
  }
  const auto measured = [&](const ShownPicture& picture) {
    const double at = frame.RefreshAt(picture.refresh);
    return at >= kSettling && at < end;
  };
  std::vector<double> advances;
  for (std::size_t at = 1; at < shown.size(); ++at) {
    const ShownPicture& before = shown[at - 1];
    const ShownPicture& picture = shown[at];
    if (!measured(before) || !measured(picture)) {
      continue;
    }
    const std::int64_t refreshes = picture.refresh - before.refresh;
    // A picture at refresh 10 followed by one at refresh 12 was shown twice, which is one repeat.
    figures.repeated += static_cast<double>(refreshes - 1);
    const std::int64_t steps = picture.lastStep - before.lastStep;
    figures.doubled += steps >= 2 ? 1 : 0;
    figures.stepless += steps == 0 ? 1 : 0;
    // Game time gained per refresh, so a picture held for two refreshes is spread over both.
    advances.push_back((picture.gameSeconds - before.gameSeconds) / static_cast<double>(refreshes));
  }
  const double minutes = model.minutes;
  figures.repeated /= minutes;
  figures.doubled /= minutes;
  figures.stepless /= minutes;
  // The game makes 3600 steps a minute, and a display with another rate cannot match them one to
  // one. At 59.94 Hz there are 3596.4 refreshes, so about 3.6 steps a minute have to be doubled up
  // however good the pacing is.
  figures.forced = std::abs(3600 - 60 * model.refreshHz);
  if (!advances.empty()) {
    double mean = 0;
    for (const double advance : advances) {
      mean += advance;
    }
    mean /= static_cast<double>(advances.size());
    for (const double advance : advances) {
      // Keeps the worst single departure from the mean advance, not an average of them.
      figures.unevenPercent = std::max(figures.unevenPercent, std::abs(advance / mean - 1) * 100);
    }
  }

  // Each poll's way to the first refresh that shows the step that took it.
  const double driftWindow = std::min(60.0, model.minutes * 60 / 4);
  std::vector<double> latencies;
  std::vector<double> firstMinute;
  std::vector<double> lastMinute;
  std::vector<double> pollShownAt(frame.Polls().size(), -1);
  std::size_t next = 0;
  for (std::size_t at = 0; at < frame.Polls().size(); ++at) {
    const Poll& poll = frame.Polls()[at];
    // Steps grow along both lists, so the search goes on from where the previous poll ended.
    while (next < shown.size() && shown[next].lastStep < poll.step) {
      ++next;
    }
    if (next == shown.size()) {
      break;
    }
    // Recorded before the time check because the input pass below may need a poll just outside the
    // measured span. Polls that no picture shows keep -1.
    pollShownAt[at] = frame.RefreshAt(shown[next].refresh);
    if (poll.at < kSettling || poll.at >= end) {
      continue;
    }
    const double latency = (pollShownAt[at] - poll.at) * 1000;
    latencies.push_back(latency);
    if (poll.at < kSettling + driftWindow) {
      firstMinute.push_back(latency);
    } else if (poll.at >= end - driftWindow) {
      lastMinute.push_back(latency);
    }
  }
  figures.medianMs = Percentile(latencies, 0.5);
  figures.p99Ms = Percentile(latencies, 0.99);
  // Above zero when the delay grew during the run.
  figures.driftMs = Percentile(lastMinute, 0.5) - Percentile(firstMinute, 0.5);
  // Inputs coming every refresh's tenth wait for the next poll.
  std::vector<double> fromInput;
  std::size_t poll = 0;
  const auto inputs = static_cast<std::int64_t>((end - kSettling) / (refresh / 10));
  for (std::int64_t at = 0; at < inputs; ++at) {
    const double input = kSettling + static_cast<double>(at) * refresh / 10;
    // An input waits for the first poll at or after it, so its delay also includes the wait that
    // the poll latencies leave out.
    while (poll < frame.Polls().size() && frame.Polls()[poll].at < input) {
      ++poll;
    }
    // Once a poll has no picture, later ones have none either, so the remaining inputs are
    // dropped.
    if (poll == frame.Polls().size() || pollShownAt[poll] < 0) {
      break;
    }
    fromInput.push_back((pollShownAt[poll] - input) * 1000);
  }
  figures.medianFromInputMs = Percentile(fromInput, 0.5);
  return figures;
}
