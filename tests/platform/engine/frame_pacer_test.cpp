// The frame loop's pacing, on a modelled display whose swap waits for its refresh, and on one whose
// swap waits only for the rasteriser.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "driver/display_model.h"
#include "platform/engine/frame_pacer.h"

namespace {

TEST(FramePacer, OnAPacedDisplayAnInputIsShownWithinARefreshAndTheWorldMovesEvenly) {
  struct Case {
    double hz;
    double drawMs;
  };
  for (const Case& rate : {Case{50, 1}, Case{59.94, 1}, Case{60, 9}, Case{60.05, 1}, Case{120, 9},
                           Case{144, 1}, Case{165, 9}}) {
    SCOPED_TRACE(testing::Message() << rate.hz << " Hz, " << rate.drawMs << " ms drawing");
    const PacingFigures figures =
        MeasurePacing({.refreshHz = rate.hz, .drawMs = rate.drawMs, .minutes = 1});
    ASSERT_EQ(figures.mode, FramePacer::Mode::Paced);
    EXPECT_NEAR(figures.refreshLearntMs, 1000 / rate.hz, 0.02);
    EXPECT_LE(figures.medianMs, 1000 / rate.hz + rate.drawMs + 2);
    EXPECT_LT(std::abs(figures.driftMs), 0.1);
    // Near 60 Hz, only the steps that the two rates force are doubled or left out; each picture
    // carries one step otherwise.
    if (std::abs(rate.hz - 60) <= 0.1) {
      EXPECT_EQ(figures.repeated, 0);
      EXPECT_LE(figures.doubled + figures.stepless, figures.forced + 0.5);
    }
    if (rate.hz >= 120) {
      EXPECT_LT(figures.unevenPercent, 10);
    }
  }
}

TEST(FramePacer, WhereTheSwapWaitsOnlyForTheRasteriserTheGameKeepsItsOwnClock) {
  for (const double rasterMs : {2.0, 10.0, 14.0}) {
    SCOPED_TRACE(testing::Message() << rasterMs << " ms rasterising");
    const PacingFigures figures =
        MeasurePacing({.drawMs = 1, .paced = false, .rasterMs = rasterMs, .minutes = 0.5});
    EXPECT_EQ(figures.mode, FramePacer::Mode::Unpaced);
    EXPECT_EQ(figures.doubled, 0);
  }
}

// The game's own clock, frame by frame: each picture goes up 1.5 ms before the next step is due,
// and after a stall the game takes five steps at most, then one a frame again.
class ScriptedFrame final : public FrameWork {
 public:
  Clock::time_point now = Clock::time_point(std::chrono::seconds(100));
  std::vector<Clock::time_point> presented;
  int steps = 0;
  std::chrono::milliseconds stall{0};

  Clock::time_point Now() override { return now; }
  void SleepUntil(Clock::time_point until) override { now = std::max(now, until); }
  void PollInput() override {}
  void Step(bool blended) override {
    EXPECT_FALSE(blended);
    ++steps;
  }
  bool Draw(float blend) override {
    EXPECT_EQ(blend, 1);
    now += std::exchange(stall, std::chrono::milliseconds(0)) + std::chrono::milliseconds(2);
    return true;
  }
  void Submit() override {}
  void Prepare(Clock::time_point /*until*/) override {}
  void Present() override { presented.push_back(now); }
};

TEST(FramePacer, OnItsOwnClockTheGameShowsEachPictureAtTheSamePointOfItsFrame) {
  ScriptedFrame frame;
  const FrameWork::Clock::time_point start = frame.now;
  FramePacer pacer(start, {.swapMayBePaced = false});
  std::vector<int> stepsAFrame;
  for (int at = 0; at < 12; ++at) {
    if (at == 6) {
      frame.stall = std::chrono::milliseconds(200);
    }
    stepsAFrame.push_back(pacer.Run(frame).steps);
  }
  EXPECT_EQ(stepsAFrame, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1}));
  for (std::size_t at = 1; at < 6; ++at) {
    EXPECT_EQ(frame.presented[at], start + static_cast<int>(at + 1) * FramePacer::kStep -
                                       std::chrono::microseconds(1500));
  }
  EXPECT_EQ(pacer.CurrentMode(), FramePacer::Mode::Unpaced);
}

}  // namespace
