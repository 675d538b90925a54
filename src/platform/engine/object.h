#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/names.h"
#include "platform/engine/ref.h"

// The play field is drawn in these bands, back to front, and by depth within each.
enum class DrawBand : std::uint8_t {
  Inherited,
  Ground,
  Surface,
  Shadows,
  Clouds,
  PlayerShots,
  Craft,
  Effects,
  Pickups,
  Danger,

  // On a canvas: drawn over the rest of the interface, but touched in its place in the tree.
  Overlay,
};

[[noreturn]] void FailOnMissingComponent(const Object& object, const std::type_info& type);

// A node of the scene: a transform, ordered children, and the components that give it behaviour.
class Object final : public Referable {
 public:
  explicit Object(std::string name);
  ~Object() override;

  std::string name;
  Tag tag;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  // The box around the object's origin that pictures and labels fill and touches hit.
  Vec2 size{0};

  // Fades the object together with everything under it.
  float alpha = 1;
  DrawBand band = DrawBand::Inherited;

  // What shakes and punches add to the transform for drawing only.
  struct Jolt {
    Vec3 position{0};
    Vec3 angles{0};
    Vec3 scale{0};
  } jolt;

  // Where the object stood before the step that the game took last, for a picture drawn between
  // the two: kept by the engine while it is asked to, for objects active then.
  // Forgotten when it changes hands.
  struct Before {
    Vec3 position{0};
    std::int32_t step = -1;
  } before;

  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }

  // Active itself, and so is every ancestor.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Off and on again, which replays whatever starts on activation.
  void Restart();

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object* Child(int index) const { return children_.at(index).get(); }
  bool IsWithin(const Object* ancestor) const;

  // The first descendant of that name, or nothing.
  Object* Find(std::string_view descendantName) const;

  // A new, empty and active last child.
  Object* AddChild(std::string childName);
  Object* Adopt(std::unique_ptr<Object> child);

  // Becomes the last child of `parent` (of the scene, if empty), staying where it is in the world.
  void SetParent(Object* parent);

  // The same, but placed at a local position with its local rotation and scale kept.
  void SetParent(Object* parent, Vec3 newLocalPosition);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;

  // The turn in the play plane, 0 to 360 counter-clockwise from up.
  float Angle() const;
  void SetAngle(float degrees) { SetRotation(FromAngle(degrees)); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* Add() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }

  // The first component of that type, or nothing.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }

  // The first component of that type, which must be there.
  template <class T>
  T* Get() const {
    T* found = TryGet<T>();
    if (found == nullptr) {
      FailOnMissingComponent(*this, typeid(T));
    }
    return found;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  T* FindInParents() const {
    T* found = TryGet<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->FindInParents<T>();
  }

  // On this object and everything under it, active or not, in tree order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow(false)) {
      if (T* match = dynamic_cast<T*>(component)) {
        found.push_back(match);
      }
    }
    return found;
  }

  std::vector<Component*> ComponentsBelow(bool activeOnly) const;

 private:
  friend class Scene;

  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void Collect(bool activeOnly, std::vector<Component*>& found) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Layer layer_;
  bool activeSelf_ = true;
  bool active_ = false;
};

// Removes the object at the end of the frame. Destroying nothing does nothing.
void Destroy(Object* object);

// The active objects that carry the tag, in tree order.
std::vector<Ref<Object>> FindWithTag(Tag tag);
