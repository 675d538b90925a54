#pragma once

inline constexpr const char* kFirstScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

// The five keys of the save's guard.
inline constexpr const char* kIntegrityKeysSetting = "save.integrity_keys";
