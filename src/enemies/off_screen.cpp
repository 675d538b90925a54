// Spawned enemies, such as launched drones, are not counted and the play area spares them, so
// they remove themselves once they are well off the screen.

#include "platform/platform.h"

class RemoveOffScreen : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bottom, side, top); }

  void OnUpdate() override {
    const Vec3 at = object->Position();
    if (at.y < bottom || at.y > top || std::abs(at.x) > side) {
      Destroy(object);
    }
  }

 private:
  float bottom = -13;
  float side = 8;
  float top = 16;
};

REGISTER_COMPONENT(RemoveOffScreen);
