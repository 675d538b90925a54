#pragma once

#include <fmt/format.h>

#include <chrono>

#include "platform/store/preference_store.h"
#include "platform/store/settings.h"

inline constexpr const char* kFirstScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

// Of each frame of the loading scene, what goes to making the main scene's objects: the hold
// leaves the frames far more time than they need, and the frame that swaps the scenes little to
// do. A stage's start gives its frames' slices to making the stage.
inline constexpr std::chrono::microseconds kMakesMainSceneAheadFor{5000};

// The five keys of the save's guard.
inline constexpr const char* kIntegrityKeysSetting = "save.integrity_keys";

// The guard's keys, with the file and line that set them for a refusal to name.
inline IntegrityKeys IntegrityKeysIn(const Settings& settings) {
  return {
      settings.NonEmptyList(kIntegrityKeysSetting),
      fmt::format("{}: \"{}\"", settings.PlaceOf(kIntegrityKeysSetting), kIntegrityKeysSetting)};
}
