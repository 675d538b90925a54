#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/engine/object.h"

// Copies of one template that are reused instead of destroyed. An object returns to its pool by
// being deactivated, and a pool never shrinks.
class Pool {
 public:
  Pool() = default;
  Pool(Template source, Object* group) : source_(std::move(source)), group_(group) {}

  // The first inactive copy, or else a new one. The taker places it and activates it. A pool made
  // without a template stays empty and gives nothing.
  Object* Take();

  // Takes one, places it and activates it; nothing from a pool without a template.
  Object* Spawn(Vec3 position, Quat rotation = kNoRotation);

  void DeactivateAll();
  const std::vector<Ref<Object>>& Objects() const { return objects_; }

 private:
  Template source_;
  Ref<Object> group_;
  std::vector<Ref<Object>> objects_;
};
