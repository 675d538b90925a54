#pragma once

#include <vector>

#include "platform/content/action.h"
#include "platform/ui/label.h"

// One choice out of a list that unfolds. Under it are the label "caption", the object "list" and
// the labels "option"; its buttons are bound to Unfold and to Choose with an option's index.
class Dropdown : public Component {
 public:
  Action changed;

  int Value() const { return value_; }

  // Shows a choice without running `changed`.
  void SetValue(int value);

  void Unfold();
  void Choose(int value);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Ref<Label> caption_;
  Ref<Object> list_;
  std::vector<Ref<Label>> options_;
  int value_ = 0;
};
