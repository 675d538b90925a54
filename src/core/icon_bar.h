#pragma once

#include <array>

#include "core/game_state.h"
#include "platform/platform.h"

// The bottom bar: five tabs, of which the chosen one is wider, raised and captioned, and the
// buttons that stand in their place on the map and in menus.
class IconBar : public Component {
 public:
  void SelectTab(IconBtn tab);

  // The whole bar, which a run hides.
  void SetShown(bool shown);

  void Bind(Binder& bind) override;
  void OnCreate() override { SelectTab(IconBtn_Lobby); }
  void OnLateUpdate() override;

 private:
  static constexpr int kTabCount = 5;

  Ref<Object> bar_;
  std::array<Ref<Object>, kTabCount> tabIcons_;
  std::array<Ref<Object>, kTabCount> tabCaptions_;
  std::array<Ref<Object>, kTabCount> lockedSlots_;
};
