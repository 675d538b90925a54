// The ground shadows of the fighters and drones, which slow devices go without.

#include "settings/vibration.h"

namespace {

// Keeps the craft's shadow off the ground while it flies in, for the first 3 s after it is
// enabled; on a slow device it never shows.
class PlayerFollow_Shadow : public Component {
 public:
  void Bind(Binder& bind) override { BIND(shadow_); }

  void OnEnable() override {
    if (!Vibration::OK_rowSpec) {
      RestartRoutine(&PlayerFollow_Shadow::Start_ShadowFollow);
    } else {
      shadow_->shadow = 0;
    }
  }

 private:
  Routine Start_ShadowFollow() {
    if (height_ == 0) {
      height_ = shadow_->shadow;
    }
    shadow_->shadow = 0;
    co_await WaitForSeconds(3);
    shadow_->shadow = height_;
  }

  Ref<Image> shadow_;
  float height_ = 0;
};

// Switches its object off on a slow device.
class PlayerShadow_Option : public Component {
 public:
  void OnStart() override {
    if (Vibration::OK_rowSpec) {
      object->Hide();
    }
  }
};

REGISTER_COMPONENT(PlayerFollow_Shadow);
REGISTER_COMPONENT(PlayerShadow_Option);

}  // namespace
