/*
 * Turns touches into actions, with down_ pairing each release with a press that was accepted. A
 * button disabled while held still runs release, but neither sound nor tap.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/audio/sound_source.h"
#include "platform/content/binder.h"

REGISTER_ELEMENT(Button, "touch");

void Button::Bind(Binder& bind) {
  BIND(tap, press, release, which, disabledSprite_, dip_, interactable_);
  SoundSource::BindClip(bind, "sound", sound_);
}

void Button::OnLoaded() {
  if (!interactable_) {
    ShowState(false);
  }
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) {
    ShowState(interactable);
  }
}

// Must be called only when the state changes: disabling twice would store the disabled sprite as
// the enabled one.
void Button::ShowState(bool interactable) {
  constexpr float kDimmed = 0.5f;
  auto* image = object->TryGet<Image>();
  if (image == nullptr || !disabledSprite_) {
    object->alpha = interactable ? 1 : kDimmed;
  } else if (interactable) {
    image->sprite = enabledSprite_;
  } else {
    enabledSprite_ = std::exchange(image->sprite, disabledSprite_);
  }
}

void Button::OnPress(Vec2 /*point*/) {
  if (interactable_) {
    down_ = true;
    // The jolt is a difference in scale: a dip of 0.94 gives -0.06 times the object's own scale.
    object->jolt.scale = object->localScale * (dip_ - 1);
    press();
  }
}

void Button::OnDisable() {
  object->jolt.scale = Vec3(0);
}

void Button::OnRelease(bool tapped) {
  if (!std::exchange(down_, false)) {
    return;
  }
  object->jolt.scale = Vec3(0);
  release();
  if (tapped && interactable_) {
    if (!sound_.empty()) {
      SoundSource::PlayEffect(sound_);
    }
    tap();
  }
}
