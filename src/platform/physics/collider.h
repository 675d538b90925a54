#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object.h"

// Moves its object through the play plane at a constant velocity. There are no forces. It also
// hears the collisions of the colliders below its object.
class Body : public Component {
 public:
  Vec2 velocity{0};

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  friend class Physics;

  bool listed_ = false;
};

// A circle (`radius`) or a box (`box`) that turns and scales with its object. A trigger only
// reports overlaps; two solid colliders also report the normal of their contact.
class Collider : public Component {
 public:
  float radius = 0;
  Vec2 box{0};
  Vec2 offset{0};
  bool solid = false;

  Layer GetLayer() const { return object->GetLayer(); }

  // The box around it in the world, as it stands now.
  Rect Bounds() const;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  struct Contact {
    Ref<Collider> other;
    std::uint64_t otherSpell;
    std::int64_t frame;
  };

  // Numbers an unbroken spell of being live on one layer; 0 outside one. A contact belongs to the
  // two spells it began in, so it is dropped without an exit when either ends.
  std::uint64_t spell_ = 0;
  Layer spellLayer_;
  std::vector<Contact> contacts_;
  Ref<Body> body_;
  bool listed_ = false;
};
