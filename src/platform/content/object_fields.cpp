/*
 * Reads an object's common attributes through a Binder. The flag and the layer go through setters,
 * while the box and the transform measure against the parent, whose size must therefore be set
 * first.
 */
#include "platform/content/object_fields.h"

#include "platform/content/binder.h"

namespace {

// In reading order, so that a value's column and row give its direction.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

Vec2 ParentSize(const Object& object) {
  return object.Parent() != nullptr ? object.Parent()->size : Vec2(0);
}

void BindBox(Object& object, Binder& bind) {
  // The inset comes off both sides: in a parent of 100 by 80, an inset of 10 gives 80 by 60. It is
  // handled first, so that an explicit size, width or height overrides it.
  if (bind.Has("inset")) {
    Vec2 inset{0};
    bind.Field("inset", inset);
    object.size = ParentSize(object) - 2.0f * inset;
  }
  bind.Field("size", object.size);
  bind.Field("width", object.size.x);
  bind.Field("height", object.size.y);
}

void BindTransform(Object& object, Binder& bind) {
  bind.Field("at", object.localPosition);
  bind.Field("x", object.localPosition.x);
  bind.Field("y", object.localPosition.y);
  bind.Field("z", object.localPosition.z);

  Anchor anchor = Anchor::Centre;
  bind.Choice("anchor", anchor,
              {"top-left", "top", "top-right", "left", "centre", "right", "bottom-left", "bottom",
               "bottom-right"});
  // Column and row become steps from the centre, with up positive: top-right is cell 2, which
  // gives (1, 1), so a parent of 100 by 80 adds (50, 40) to the position read above.
  const int cell = static_cast<int>(anchor);
  object.localPosition += Vec3(Vec2(cell % 3 - 1, 1 - cell / 3) * ParentSize(object) * 0.5f, 0);

  Vec3 angles{0};
  bind.Field("angles", angles);
  bind.Field("angle", angles.z);
  // With no angles given, the object keeps the rotation it already has.
  if (angles != Vec3(0)) {
    object.localRotation = FromEuler(angles);
  }

  Vec2 scale{1};
  bind.Field("scale", scale);
  object.localScale = Vec3(scale, 1);
}

}  // namespace

void BindObjectFields(Object& object, Binder& bind) {
  bool active = true;
  Layer layer;
  bind.Field("name", object.name);
  bind.Field("active", active);
  bind.Field("layer", layer);
  bind.Field("tag", object.tag);
  bind.Field("alpha", object.alpha);
  bind.Choice("band", object.band,
              {"inherited", "ground", "surface", "shadows", "clouds", "player-shots", "craft",
               "effects", "pickups", "danger", "overlay"});
  object.SetActive(active);
  object.SetLayer(layer);
  BindBox(object, bind);
  BindTransform(object, bind);
}
