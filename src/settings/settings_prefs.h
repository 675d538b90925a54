/*
 * Names the stored preferences that the settings code shares. The quoted strings are the storage
 * keys, so changing one loses touch with values already saved on a device.
 */
#pragma once

#include "platform/store/pref.h"

inline const Pref<int> kLanguagePref{"Language"};
inline const Pref<int> kBgmPref{"bgm"};
inline const Pref<int> kSfxPref{"sfx"};
inline const Pref<int> kVibratePref{"Vibrate"};
inline const Pref<int> kControlSidePref{"control"};
inline const Pref<int> kFingerMovePref{"control_fingerMove"};
inline const Pref<float> kSensitivityPref{"ControlSensitivity"};
inline const Pref<int> kPcEditionPref{"GooglePlayGamesPC"};
inline const Pref<int> kQualityLevelPref{"QualityLevel"};
inline const Pref<int> kReviewPref{"review"};

// Which of the account and video menus have been opened.
inline const Pref<int> kOptionHintPref{"Tutorial"};
