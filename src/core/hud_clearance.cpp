/*
 * Works out canvas boxes round everything on the watched layers, then lets each piece of the
 * interface compare its own box with them. The late update turns the answer into a target alpha
 * and moves towards it by a limited step. The list of boxes is static, so all pieces share one
 * calculation a frame.
 */
#include "core/hud_clearance.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/layers.h"
#include "platform/engine/engine.h"

REGISTER_COMPONENT(HudClearance);

namespace {

struct Watched {
  Layer layer;
  // World units added round the hit box, where the picture is wider than it: the fighter's wings
  // reach well beyond its small hit box.
  float margin;
};

const std::array<Watched, 6>& WatchedLayers() {
  static const std::array<Watched, 6> layers = {{{kPlayerLayer, 0.7f},
                                                 {kEnemyBulletLayer, 0.1f},
                                                 {kEnemyMissileLayer, 0.1f},
                                                 {kEnemyLayer, 0.1f},
                                                 {kSawLayer, 0.1f},
                                                 {kMineLayer, 0.1f}}};
  return layers;
}

}  // namespace

const std::vector<Rect>& HudClearance::WatchedOnCanvas() {
  static const Engine* engine = nullptr;
  static std::int64_t frame = -1;
  static std::vector<Rect> boxes;
  // The engine is compared as well as the frame number, since another engine can reach the same
  // number and would be given stale boxes.
  if (engine == &Engine::Current() && frame == Time::Frame()) {
    return boxes;
  }
  engine = &Engine::Current();
  frame = Time::Frame();
  boxes.clear();
  for (const auto& [layer, margin] : WatchedLayers()) {
    for (const Collider* collider : Physics::OnLayer(layer)) {
      const Rect bounds = collider->Bounds();
      const float z = collider->object->Position().z;
      const Vec2 low = Camera::WorldToCanvas({bounds.min - margin, z});
      const Vec2 high = Camera::WorldToCanvas({bounds.max + margin, z});
      // Sorting the corners keeps min below max even where a canvas axis runs opposite to the
      // world's.
      boxes.push_back({glm::min(low, high), glm::max(low, high)});
    }
  }
  return boxes;
}

bool HudClearance::Covers() const {
  const Rect box = Rect::Around(Canvas::PointOf(*object), object->size);
  return std::ranges::any_of(WatchedOnCanvas(),
                             [&](const Rect& watched) { return watched.Overlaps(box); });
}

void HudClearance::OnLateUpdate() {
  const float target = Covers() ? kFadedAlpha : 1;
  // A full fade covers 0.7 of alpha in 0.12 seconds; a kStep of 0.02 would give about 0.117 a
  // call, so six calls.
  const float step = (1 - kFadedAlpha) * Time::kStep / kFadeSeconds;
  object->alpha = target < object->alpha ? std::max(object->alpha - step, target)
                                         : std::min(object->alpha + step, target);
}

// A disabled piece gets no late update to finish its fade, so it is made clear here.
void HudClearance::OnDisable() {
  object->alpha = 1;
}
