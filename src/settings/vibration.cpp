/*
 * Plays vibrations according to the level in GM->NUM_vibrate, which the option button steps
 * through and stores. OnStart first finds out whether the device can vary the strength; that
 * decides which levels can be chosen and whether an amplitude is passed on.
 */
#include "settings/vibration.h"

#include "core/game_mnger.h"
#include "platform/services/services.h"
#include "settings/settings_prefs.h"

REGISTER_COMPONENT(Vibration);

void Vibration::Bind(Binder& bind) {
  BIND(OBJ_vibrateOn, vibrateLevel_, OBJ_optionVibrationOff);
  OPERATIONS(&Vibration::SetVibrate);
}

void Vibration::OnStart() {
  // Android has vibration effects with an amplitude from API level 26 on.
  constexpr int kFirstApiWithEffects = 26;
  OK_vibrateRaedy = Outside().device->ApiLevel() >= kFirstApiWithEffects;
  OK_rowSpec = !OK_vibrateRaedy;
  OBJ_optionVibrationOff->SetActive(!OK_vibrateRaedy);
  if (OK_vibrateRaedy) {
    Check_vibrate();
  }
  ShowLevel();
}

void Vibration::Check_vibrate() {
  GM->NUM_vibrate = kVibratePref.Exists() ? kVibratePref.Index(Vibrate_Level2 + 1) : Vibrate_Level2;
}

void Vibration::ShowLevel() {
  OBJ_vibrateOn->SetActive(GM->NUM_vibrate != Vibrate_Off);
  vibrateLevel_->SetNumber(GM->NUM_vibrate);
}

// Steps off, 1, 2, off, or just off, 1, off without amplitude support. The level changes before
// the sample pulse, because the pulse methods test it: switching to off stays silent.
void Vibration::SetVibrate() {
  const int highest = OK_vibrateRaedy ? Vibrate_Level2 : Vibrate_Level1;
  GM->NUM_vibrate = GM->NUM_vibrate < highest ? GM->NUM_vibrate + 1 : Vibrate_Off;
  kVibratePref.Set(GM->NUM_vibrate);
  ShowLevel();
  if (GM->NUM_vibrate == Vibrate_Level1) {
    CreateOneShot_Level1(50, 200);
  } else {
    CreateOneShot(50);
  }
}

void Vibration::CreateOneShot(int milliseconds) {
  CreateOneShot(milliseconds, Device::kDefaultAmplitude);
}

void Vibration::CreateOneShot(int milliseconds, int amplitude) {
  if (GM->NUM_vibrate == Vibrate_Level2 && OK_vibrateRaedy) {
    Outside().device->Vibrate(milliseconds, amplitude);
  }
}

void Vibration::CreateOneShot_Level1(int milliseconds, int amplitude) {
  if (GM->NUM_vibrate != Vibrate_Off) {
    Outside().device->Vibrate(milliseconds,
                              OK_vibrateRaedy ? amplitude : Device::kDefaultAmplitude);
  }
}

void Vibration::CreateWaveform(const std::vector<int>& timings) {
  if (GM->NUM_vibrate != Vibrate_Off) {
    Outside().device->VibratePattern(timings);
  }
}

void Vibration::Vibration_Button() {
  StartRoutine(&Vibration::VibrationLoop, 2, 0.1f, 100);
}

void Vibration::Vibration_Loop(int count, float dealy) {
  StartRoutine(&Vibration::VibrationLoop, count, dealy, 30);
}

// The first pulse comes at once and waits lie only between pulses, so a count of 3 with 0.1 plays
// at 0, 0.1 and 0.2 seconds. A count of 0 still gives one pulse.
Routine Vibration::VibrationLoop(int count, float dealy, int amplitude) {
  CreateOneShot(5, amplitude);
  for (int pulse = 1; pulse < count; ++pulse) {
    co_await WaitForSeconds(dealy);
    CreateOneShot(5, amplitude);
  }
}
