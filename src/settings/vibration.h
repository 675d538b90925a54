#pragma once

#include <vector>

#include "platform/platform.h"

// The device's vibrator behind the option's three levels. The operations test the level
// themselves, so callers never do.
class Vibration : public Component {
 public:
  // Whether the device can vibrate at a chosen strength; one that cannot is an old, slow one.
  static inline bool OK_vibrateRaedy = false;
  static inline bool OK_rowSpec = false;
  // Until the vibrator is asked again, at the main scene's start, a launch knows neither.
  static void ResetForLaunch() {
    OK_vibrateRaedy = false;
    OK_rowSpec = false;
  }

  // At level 2 only. The amplitude runs from 1 to 255.
  static void CreateOneShot(int milliseconds);
  static void CreateOneShot(int milliseconds, int amplitude);

  // At levels 1 and 2. The timings alternate between rest and vibration, and are played once.
  static void CreateOneShot_Level1(int milliseconds, int amplitude);
  static void CreateWaveform(const std::vector<int>& timings);

  // The double tick of a button, and a run of light pulses.
  void Vibration_Button();
  void Vibration_Loop(int count, float dealy);

  void SetVibrate();

  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Routine VibrationLoop(int count, float dealy, int amplitude);
  void Check_vibrate();
  void ShowLevel();

  Ref<Object> OBJ_vibrateOn;
  Ref<Label> vibrateLevel_;
  Ref<Object> OBJ_optionVibrationOff;
};
