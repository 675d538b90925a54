#pragma once

#include <string>
#include <type_traits>

#include "platform/platform.h"

// The null-safe touches the mode screens make on their parts: a part a screen lacks is passed by.

template <class T>
void Shown(const Ref<T>& part, bool shown) {
  if (part == nullptr) {
    return;
  }
  if constexpr (std::is_same_v<T, Object>) {
    part->SetActive(shown);
  } else {
    part->object->SetActive(shown);
  }
}

inline void Write(const Ref<Label>& label, const std::string& text) {
  if (label != nullptr) {
    label->SetText(text);
  }
}

inline void Usable(const Ref<Button>& button, bool usable) {
  if (button != nullptr) {
    button->SetInteractable(usable);
  }
}
