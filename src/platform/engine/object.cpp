/*
 * Keeps the scene's tree of objects: who owns whom, who is active and where each one stands. A
 * parent owns its children and components, and moving an object is a Detach followed by an Adopt.
 * Activity is cached in each node and pushed down whenever a flag or a parent changes, while world
 * transforms are worked out anew from the ancestors on each call.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/engine/engine.h"

namespace {

// Interface objects are often flattened to a scale of zero on one axis.
Vec3 DivideOrKeep(Vec3 value, Vec3 divisor) {
  // A zero divisor becomes 1 on its own axis only: 6 over 0 stays 6 instead of turning infinite.
  return value / glm::mix(divisor, Vec3(1), glm::equal(divisor, Vec3(0)));
}

void CollectTagged(const Object& parent, Tag tag, std::vector<Ref<Object>>& found) {
  for (const auto& child : parent.Children()) {
    // An inactive child hides its whole branch, and nothing is missed, since no object below it
    // can be active.
    if (child->IsActive()) {
      if (child->tag == tag) {
        found.emplace_back(child.get());
      }
      CollectTagged(*child, tag, found);
    }
  }
}

}  // namespace

void FailOnMissingComponent(const Object& object, const std::type_info& type) {
  fmt::print(stderr, "The object \"{}\" has no component {}\n", object.name, type.name());
  std::abort();
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

// Under an inactive parent this only records the flag, which takes effect once the ancestors are
// on.
void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void Object::Restart() {
  Hide();
  Show();
}

void Object::RefreshActivity() {
  // All flags first, so that each handler finds the whole branch in its new state.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) {
    component->Refresh();
  }
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  // Without a parent an object comes out inactive here, whatever its own flag says.
  const bool active = activeSelf_ && parent_ != nullptr && parent_->active_;
  // Descendants depend on this result and their own flags, so an unchanged result ends the walk.
  if (active == active_) {
    return;
  }
  active_ = active;
  // Placed anew as it comes on, so never drawn on its way from where it was last.
  before.step = -1;
  for (const auto& component : components_) {
    if (!active) {
      component->StopAllRoutines();
    }
    affected.push_back(component.get());
  }
  for (const auto& child : children_) {
    child->PropagateActivity(affected);
  }
}

bool Object::IsWithin(const Object* ancestor) const {
  return this == ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

// Depth first: a match deep under the first child wins over the second child itself. The object's
// own name is not tried.
Object* Object::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (Object* found = child->name == descendantName ? child.get() : child->Find(descendantName)) {
      return found;
    }
  }
  return nullptr;
}

Object* Object::AddChild(std::string childName) {
  return Adopt(std::make_unique<Object>(std::move(childName)));
}

// A new object starts with active_ false, so an active parent switches it on here. One moved
// between two active parents sees no change, and its components are not refreshed.
Object* Object::Adopt(std::unique_ptr<Object> child) {
  Object* adopted = children_.emplace_back(std::move(child)).get();
  adopted->parent_ = this;
  adopted->before.step = -1;
  adopted->RefreshActivity();
  return adopted;
}

// Needs a parent. Ownership is moved out before the empty slot is erased, or the erase would
// destroy the object. active_ keeps its old value until Adopt refreshes it.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object* parent) {
  const Object& target = parent != nullptr ? *parent : Engine::Current().scene.Root();
  // All of this is worked out while the old parent still holds the object. Position() depends on
  // the ancestors and localPosition alone, so the scale and rotation may be overwritten first. A
  // world scale of 2 under a target of scale 4 becomes 0.5.
  localScale = DivideOrKeep(WorldScale(), target.WorldScale());
  localRotation = glm::conjugate(target.Rotation()) * Rotation();
  SetParent(parent, target.ToLocal(Position()));
}

void Object::SetParent(Object* parent, Vec3 newLocalPosition) {
  localPosition = newLocalPosition;
  (parent != nullptr ? *parent : Engine::Current().scene.Root()).Adopt(Detach());
}

Vec3 Object::Position() const {
  return parent_ != nullptr ? parent_->ToWorld(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 position) {
  localPosition = parent_ != nullptr ? parent_->ToLocal(position) : position;
}

Quat Object::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out.
  localRotation = parent_ != nullptr ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 Object::WorldScale() const {
  return parent_ != nullptr ? parent_->WorldScale() * localScale : localScale;
}

float Object::Angle() const {
  // AngleOf ranges from -270 to 90 and fmod keeps the sign, so 720 is added first: pointing right,
  // -90 becomes 630 and then 270.
  return std::fmod(AngleOf(Up()) + 720, 360.0f);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
  for (const Object* at = this; at != nullptr; at = at->parent_) {
    // Scale, then turn, then move, from this object outwards; ToLocal undoes the steps in reverse.
    localPoint *= at->localScale;
    if (at->localRotation != kNoRotation) {
      localPoint = at->localRotation * localPoint;
    }
    localPoint += at->localPosition;
  }
  return localPoint;
}

// The outermost ancestor is undone first. On an axis with zero scale the coordinate is left
// undivided, so there the way back through ToWorld gives another point.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ != nullptr ? parent_->ToLocal(worldPoint) : worldPoint;
  return DivideOrKeep(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Component* Object::Attach(std::unique_ptr<Component> component) {
  Component* attached = components_.emplace_back(std::move(component)).get();
  // The owner is set before Refresh, so the component can already reach its object there.
  attached->object = this;
  attached->Refresh();
  return attached;
}

std::vector<Component*> Object::ComponentsBelow(bool activeOnly) const {
  std::vector<Component*> found;
  Collect(activeOnly, found);
  return found;
}

void Object::Collect(bool activeOnly, std::vector<Component*>& found) const {
  if (activeOnly && !active_) {
    return;
  }
  for (const auto& component : components_) {
    found.push_back(component.get());
  }
  for (const auto& child : children_) {
    child->Collect(activeOnly, found);
  }
}

void Destroy(Object* object) {
  if (object != nullptr) {
    Engine::Current().scene.DestroyLater(*object);
  }
}

std::vector<Ref<Object>> FindWithTag(Tag tag) {
  std::vector<Ref<Object>> found;
  CollectTagged(Engine::Current().scene.Root(), tag, found);
  return found;
}
