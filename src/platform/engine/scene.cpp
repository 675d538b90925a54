/*
 * Carries components through start, update and late update, and takes objects out of the tree in
 * two passes. A component with work waits in starting_ until its first start and in running_
 * afterwards; entries may go null or dead there, so each walk checks them. LateUpdate also prunes
 * running_, so it belongs after Update in a frame.
 */
#include "platform/engine/scene.h"

#include <utility>

Scene::Scene() : root_("Scene") {
  root_.active_ = true;
}

void Scene::Enlist(Component& component) {
  // One flag covers both lists, so a component is never queued twice.
  const bool hasWork = !component.started_ || component.updates_ || component.lateUpdates_;
  if (hasWork && !component.listed_) {
    component.listed_ = true;
    (component.started_ ? running_ : starting_).emplace_back(&component);
  }
}

void Scene::StartComponents() {
  // Emptying the list first lets OnStart enlist others, which then start on the next call.
  for (Component* component : std::exchange(starting_, {})) {
    if (component == nullptr) {
      continue;
    }
    // One that died while waiting is unlisted, so it can enlist again later.
    component->listed_ = component->live_;
    if (component->live_) {
      component->started_ = true;
      running_.emplace_back(component);
      component->OnStart();
    }
  }
}

void Scene::Update() {
  // By index, because an update may enable more components.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
    Component* component = running_[index];
    if (component != nullptr && component->live_ && component->updates_) {
      component->OnUpdate();
    }
  }
}

void Scene::LateUpdate() {
  // By index, for the same reason as in Update.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
    Component* component = running_[index];
    if (component != nullptr && component->live_ && component->lateUpdates_) {
      component->OnLateUpdate();
    }
  }
  std::erase_if(running_, [](Component* component) {
    if (component == nullptr) {
      return true;
    }
    component->listed_ = component->live_ && (component->updates_ || component->lateUpdates_);
    return !component->listed_;
  });
}

void Scene::DestroyDoomed() {
  while (!doomed_.empty()) {
    // All are told before any is freed, so that a handler still finds its neighbours.
    const std::vector<Ref<Object>> doomed = std::exchange(doomed_, {});
    for (Object* object : doomed) {
      if (object == nullptr) {
        continue;
      }
      object->Hide();
      for (Component* component : object->ComponentsBelow(false)) {
        // A doomed child of a doomed parent is met twice, but the exchange lets OnDestroy run
        // once.
        if (std::exchange(component->created_, false)) {
          component->OnDestroy();
        }
      }
    }
    for (Object* object : doomed) {
      if (object != nullptr) {
        object->Detach();
      }
    }
  }
}

void Scene::Clear() {
  // Repeats because an OnDestroy handler may add new objects under the root.
  while (root_.ChildCount() > 0) {
    for (const auto& child : root_.Children()) {
      DestroyLater(*child);
    }
    DestroyDoomed();
  }
}
