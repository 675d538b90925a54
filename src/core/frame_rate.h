#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// The settings flag that shows the frame rate overlay.
inline constexpr const char* kFrameRateSetting = "debug.frame_rate";

// The rate label's text and colour for a rate in pictures a second: red below 10, yellow below
// 30, green from there on.
std::string FrameRateText(float framesPerSecond);
Color FrameRateColor(float framesPerSecond);

// The overlay over every screen that shows the frame rate and what the game runs on, for whoever
// tunes it. It is there only when the settings ask for it.
class FrameRateOverlay : public Component {
 public:
  void OnLoaded() override;
};

// Shows on its own label the pictures shown a second, averaged over each `updateInterval` of game
// time, and on two more the device, its graphics and the picture's size.
class Behavior_FPS : public Component {
 public:
  float updateInterval = 0.5f;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void CountShownFrames();

  Ref<Label> label_fps;
  Ref<Label> modelLabel;
  Ref<Label> rezLabel;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  // The screen's count of pictures when they were last counted here.
  std::int64_t framesSeen_ = 0;
};
