#pragma once

#include <string>

#include "platform/content/action.h"
#include "platform/render/image.h"
#include "platform/ui/touchable.h"

// Runs its actions when its object's box is pressed, released and tapped, and dips under the
// finger. While not interactable it looks disabled and is inert, but still swallows touches.
class Button : public Touchable {
 public:
  Action tap;
  Action press;
  Action release;

  // Tells the members of a family of buttons apart where their operation takes no argument.
  std::string which;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnDisable() override;
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;

 private:
  void ShowState(bool interactable);

  // What the object's image shows while disabled; without one, the button is dimmed.
  Sprite disabledSprite_;
  Sprite enabledSprite_;
  std::string sound_;
  float dip_ = 0.94f;
  bool interactable_ = true;
  bool down_ = false;
};
