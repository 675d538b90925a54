#include "core/icon_bar.h"

#include "core/game_mnger.h"

REGISTER_COMPONENT(IconBar);

void IconBar::Bind(Binder& bind) {
  BIND(bar_, tabIcons_, tabCaptions_, lockedSlots_);
}

void IconBar::SelectTab(IconBtn tab) {
  constexpr float kFirstTab = -520;
  constexpr float kTabWidth = 260;
  constexpr float kRoomForChosen = 50;
  constexpr float kRaise = 40;
  for (int index = 0; index < kTabCount; ++index) {
    const auto side = static_cast<float>(glm::sign(index - tab));
    GM->OBJ_IconBtn[index]->localPosition.x =
        kFirstTab + kTabWidth * static_cast<float>(index) + kRoomForChosen * side;
    tabIcons_[index]->localPosition.y = index == tab ? kRaise : 0;
    tabCaptions_[index]->SetActive(index == tab);
  }
  GM->OBJ_IconBtn[IconBtn_Highlight]->localPosition.x = GM->OBJ_IconBtn[tab]->localPosition.x;
  PunchScale(tabIcons_[tab], {0.25f, 0.25f, 0}, 0.3f);
  // A tab is a place of its own: the map's way back and its shortcuts, which stand where the first
  // and last tabs do, stay behind however the tab was reached.
  for (const IconBtn shortcut : {IconBtn_Back, IconBtn_MapBack, IconBtn_MedalShopShortcut}) {
    GM->OBJ_IconBtn[shortcut]->Hide();
  }
}

// A tab that the tutorial keeps back leaves a padlock in its place rather than a gap.
void IconBar::OnLateUpdate() {
  for (int index = 0; index < kTabCount; ++index) {
    const Object* tab = GM->OBJ_IconBtn[index];
    lockedSlots_[index]->SetActive(!tab->IsActiveSelf());
    lockedSlots_[index]->localPosition.x = tab->localPosition.x;
  }
}

void IconBar::SetShown(bool shown) {
  bar_->SetActive(shown);
}
