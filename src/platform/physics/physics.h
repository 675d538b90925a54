#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shape.h"

struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0};
  Vec2 normal{0};
  float distance = 0;
};

// Moves the bodies, finds the overlaps between the layers that are paired, and reports them. All
// overlaps of a step are found before any is reported, so a callback may do anything.
class Physics {
 public:
  // The nearest collider on one of the layers that the ray enters. Rays see triggers.
  static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                       const std::vector<Layer>& layers);

  // All of them, nearest first.
  static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                        const std::vector<Layer>& layers);

  // The live colliders on a layer.
  static std::vector<Collider*> OnLayer(Layer layer);

  void Pair(Layer first, Layer second);
  void Enlist(Body& body);
  void Enlist(Collider& collider);
  void Step();

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Placed {
    Collider* collider;
    Shape shape;
    Vec2 travel;
  };

  // The swept bounds lie apart from the rest, so that the pre-test runs over packed memory.
  struct Group {
    std::vector<Rect> bounds;
    std::vector<Placed> members;
  };

  struct Event {
    Collider* first;
    Collider* second;
    std::uint64_t firstSpell;
    std::uint64_t secondSpell;
    Vec2 normal;
    Phase phase;
  };

  void MoveBodies();
  void PlaceColliders();
  void BeginSpell(Collider& collider);
  void Test(const Group& few, const Group& many);
  void Test(const Placed& first, const Placed& second);
  void FindExits();
  static void Report(const Event& event);
  static void Tell(Collider& listener, Collider& other, Vec2 normal, Phase phase);

  std::vector<Ref<Body>> bodies_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<std::pair<int, int>> pairs_;
  std::vector<Group> groups_;
  std::vector<Event> events_;
  std::uint64_t lastSpell_ = 0;
};
