#include "platform/engine/pool.h"

Object* Pool::Take() {
  if (!source_) {
    return nullptr;
  }
  for (Ref<Object>& object : objects_) {
    if (!object) {
      object = source_.InstantiateInactive(group_);
    }
    if (!object->IsActive()) {
      return object;
    }
  }
  return objects_.emplace_back(source_.InstantiateInactive(group_));
}

Object* Pool::Spawn(Vec3 position, Quat rotation) {
  Object* object = Take();
  if (object == nullptr) {
    return nullptr;
  }
  object->SetPosition(position);
  object->SetRotation(rotation);
  object->Show();
  return object;
}

void Pool::DeactivateAll() {
  // By index, because a copy that is switched off may take another from this pool.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0; index < objects_.size(); ++index) {
    if (Object* object = objects_[index]) {
      object->Hide();
    }
  }
}
