#pragma once

#include "platform/platform.h"

// The black that hides a change of scenery.
class SceneFade : public Component {
 public:
  // Black at once, for that many real seconds, and then fading away.
  void ScenesChangeEff(float time) { RestartRoutine(&SceneFade::Fade, time); }

  void Bind(Binder& bind) override;

 private:
  Routine Fade(float time);

  Ref<Image> IMG_ScenesChange;
};
