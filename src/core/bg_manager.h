#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

// A stage's ground: three tiles in a loop that rush by at the start and then drift, clouds that
// pass above them, and the light of its day or night.
class BgManager : public Component {
 public:
  // World units a second.
  float NUM_speed = 0;

  void StartBackground();

  void Bind(Binder& bind) override;
  void OnUpdate() override;

 private:
  Routine StartBackground2();
  Routine StartCloud();
  void ApplyLighting() const;

  std::array<Ref<Object>, 3> tile_;
  Ref<Object> cloud_;
  Color NUM_AmbientColor;
  Color NUM_FogColor;
  Color NUM_FogNightColor;
  Color nightLight_;
  // The light rigs: what shows only by day, and only by night (the lamps of each tile, the glow
  // under the clouds). A background may have neither.
  std::vector<Ref<Object>> OBJ_DayLight;
  std::vector<Ref<Object>> OBJ_NightLight;
  float NUM_FogStart = 0;
  float NUM_FogEnd = 0;
};
