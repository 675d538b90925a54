#pragma once

#include <vector>

#include "platform/engine/object.h"

// The tree of all objects, and the steps of their life cycle that are tied to the frame.
class Scene {
 public:
  Scene();

  Object& Root() { return root_; }

  void StartComponents();
  void Update();
  void LateUpdate();
  void DestroyLater(Object& object) { doomed_.emplace_back(&object); }
  void DestroyDoomed();
  void Clear();

  // A component that has just become live joins the frame's steps.
  void Enlist(Component& component);

 private:
  Object root_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> running_;
  std::vector<Ref<Object>> doomed_;
};
