#pragma once

#include "platform/store/pref.h"

inline const Pref<int> kInfinityBombPlayPref{"InfinityBomb_Play"};
inline const Pref<int> kInfinityRoketPlayPref{"InfinityRoket_Play"};
