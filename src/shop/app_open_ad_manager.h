#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "platform/services/date_time.h"

// The advertisement shown when the player comes back to the game. It starts after the consent
// step, never in the VIP edition nor once advertisements are removed, and one loaded more than
// four hours ago is not shown.
class AppOpenAdManager : public Component {
 public:
  static constexpr std::int64_t TIMEOUT = 4 * 3600;

  void Start_AppOpenAd();
  void LoadAd();
  void ShowAd();
  void DestroyAd();

  void OnApplicationPause(bool paused) override;

  DateTime _expireTime;
  int check_RemoveAd = 0;
};
