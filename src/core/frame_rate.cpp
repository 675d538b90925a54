#include "core/frame_rate.h"

#include "platform/services/services.h"
#include "platform/store/settings.h"

REGISTER_COMPONENT(FrameRateOverlay);
REGISTER_COMPONENT(Behavior_FPS);

namespace {

constexpr float kRedBelow = 10;
constexpr float kYellowBelow = 30;
constexpr Color kSlowRed{1, 0, 0};
constexpr Color kFairYellow = Color::FromBytes(255, 235, 4);
constexpr Color kSmoothGreen{0, 1, 0};

}  // namespace

std::string FrameRateText(float framesPerSecond) {
  return fmt::format("{:.2f} FPS", framesPerSecond);
}

Color FrameRateColor(float framesPerSecond) {
  if (framesPerSecond < kRedBelow) {
    return kSlowRed;
  }
  return framesPerSecond < kYellowBelow ? kFairYellow : kSmoothGreen;
}

void FrameRateOverlay::OnLoaded() {
  object->SetActive(Config().Flag(kFrameRateSetting));
}

void Behavior_FPS::Bind(Binder& bind) {
  BIND(updateInterval, modelLabel, rezLabel);
}

void Behavior_FPS::OnEnable() {
  label_fps = object->Get<Label>();
  timeleft = updateInterval;
  framesSeen_ = Screen().FramesShown();
  modelLabel->SetText(fmt::format("Device : {}  GPU : {}", Outside().device->Model(),
                                  Screen().GraphicsDeviceName()));
  const glm::ivec2 pixels = Screen().PixelSize();
  rezLabel->SetText(fmt::format("{} X {}", pixels.x, pixels.y));
}

void Behavior_FPS::OnUpdate() {
  timeleft -= Time::Delta();
  CountShownFrames();
  if (timeleft > 0) {
    return;
  }
  // Without a picture in the interval there is no rate to show, and nobody to see it.
  if (frames > 0) {
    const float rate = accum / static_cast<float>(frames);
    label_fps->SetText(FrameRateText(rate));
    label_fps->color = FrameRateColor(rate);
  }
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

// A frame here is a picture shown, since the game's own steps are all the same length. Each adds
// its own rate, one over the real seconds that it followed the one before; so a pause, which
// stops game time, neither ends an interval nor spoils the sum.
void Behavior_FPS::CountShownFrames() {
  const std::int64_t shown = Screen().FramesShown();
  const float seconds = Screen().LastFrameSeconds();
  for (; seconds > 0 && framesSeen_ < shown; ++framesSeen_) {
    accum += 1 / seconds;
    ++frames;
  }
  framesSeen_ = shown;
}
