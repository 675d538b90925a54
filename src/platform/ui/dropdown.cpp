/*
 * Keeps the caption in step with the chosen option and folds the list away after a choice. Only
 * Choose runs changed.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/content/binder.h"

REGISTER_COMPONENT(Dropdown);

void Dropdown::Bind(Binder& bind) {
  BIND(caption_, list_, changed);
  bind.Field("option", options_);
  OPERATIONS(&Dropdown::Unfold, &Dropdown::Choose);
}

void Dropdown::OnEnable() {
  list_->Hide();
  SetValue(value_);
}

// Each frame, since the language may change while it shows.
void Dropdown::OnUpdate() {
  SetValue(value_);
}

// An index outside the options is moved to the nearest one: 5 among three options becomes 2.
void Dropdown::SetValue(int value) {
  value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  caption_->SetText(options_[value_]->Text());
}

void Dropdown::Unfold() {
  list_->SetActive(!list_->IsActiveSelf());
}

void Dropdown::Choose(int value) {
  list_->Hide();
  SetValue(value);
  changed();
}
