/*
 * Finds the touchable under a finger and sends it that finger's events until release. Route opens
 * a grip on a press, Drag may hand the grip to a surrounding list, and a release closes it. The
 * wheel needs no grip and goes to the list around whatever lies under the pointer.
 */
#include "platform/ui/touchable.h"

#include <algorithm>
#include <ranges>

#include "platform/content/binder.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

using Cover = Touchable;
REGISTER_COMPONENT(Cover);

namespace {

// A finger that moves this far along a list is scrolling, not tapping.
constexpr float kDragThreshold = 30;

bool Contains(const Object& object, Vec2 point) {
  const Vec3 scale = object.WorldScale();
  const Vec3 world(Vec2(Canvas::ToWorld(point)), object.Position().z);
  // An object flattened to zero scale holds no point, and the test stops before converting to its
  // local space.
  return scale.x * scale.y != 0 &&
         Rect::Around(Vec2(0), object.size).Contains(Vec2(object.ToLocal(world)));
}

Touchable* Frontmost(const Object& object, Vec2 point) {
  // A clip hides its whole subtree outside its box. Without one, children are searched even where
  // they stick out of their parent.
  if (!object.IsActive() || (object.TryGet<Clip>() != nullptr && !Contains(object, point))) {
    return nullptr;
  }
  // Later siblings are asked first, and children before the object itself, so the first hit is the
  // frontmost.
  for (const auto& child : std::views::reverse(object.Children())) {
    if (Touchable* found = Frontmost(*child, point)) {
      return found;
    }
  }
  auto* touchable = object.TryGet<Touchable>();
  return touchable != nullptr && touchable->IsLive() && Contains(object, point) ? touchable
                                                                                : nullptr;
}

// The nearest list around the touchable that scrolls in the direction of the movement.
ScrollView* ListAround(const Touchable& touchable, Vec2 movement) {
  for (const Object* object = touchable.object; object != nullptr; object = object->Parent()) {
    auto* list = object->TryGet<ScrollView>();
    // Only movement along the list's own axis counts, so a sideways drag can pass a vertical list
    // and reach a horizontal one further out.
    if (list != nullptr && list->IsLive() && std::abs(movement[list->Axis()]) > kDragThreshold) {
      return list;
    }
  }
  return nullptr;
}

}  // namespace

Touchable* TouchRouter::TouchableAt(Vec2 point) {
  const auto& roots = Engine::Current().scene.Root().Children();
  for (const auto& root : std::views::reverse(roots)) {
    if (Touchable* found = Frontmost(*root, point)) {
      return found;
    }
  }
  return nullptr;
}

void TouchRouter::Route(const InputEvent& event) {
  using enum InputEvent::Kind;
  // A second press of a held finger is ignored, and so are moves and releases of a finger without
  // a grip.
  const auto grip = std::ranges::find(grips_, event.finger, &Grip::finger);
  const bool held = grip != grips_.end();
  if (event.kind == Press && !held) {
    if (Touchable* target = TouchableAt(event.position)) {
      grips_.push_back({event.finger, event.position, target});
      target->OnPress(event.position);
    }
  } else if (event.kind == Move && held && grip->target) {
    Drag(*grip, event.position);
  } else if (event.kind == Release && held) {
    // The target is copied out because the erase invalidates the iterator.
    Touchable* target = grip->target;
    grips_.erase(grip);
    if (target != nullptr) {
      // It is a tap only if the same touchable is still frontmost where the finger lifts.
      target->OnRelease(TouchableAt(event.position) == target);
    }
  } else if (event.kind == Wheel) {
    const Touchable* target = TouchableAt(event.position);
    if (ScrollView* list =
            target != nullptr ? target->object->FindInParents<ScrollView>() : nullptr) {
      list->OnWheel(event.wheel);
    }
  }
}

void TouchRouter::Drag(Grip& grip, Vec2 point) {
  // Once a list has the grip it keeps its drags, so later moves look for no other list.
  ScrollView* list =
      grip.target->KeepsDrags() ? nullptr : ListAround(*grip.target, point - grip.start);
  if (list != nullptr) {
    grip.target->OnRelease(false);
    grip.target = list;
    // The list is pressed at the current point, not where the finger started, so its content does
    // not jump by the distance already moved.
    list->OnPress(point);
  }
  grip.target->OnDrag(point);
}
