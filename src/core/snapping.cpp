#include "core/snapping.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SwipeMenu);
REGISTER_COMPONENT(DragSnapper);

namespace {

float PositionOfPage(int page, int pages) {
  return pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0;
}

}  // namespace

int NearestPage(float position, int pages) {
  const int last = std::max(pages - 1, 0);
  return std::clamp(static_cast<int>(std::nearbyint(position * static_cast<float>(last))), 0, last);
}

void SwipeMenu::OnLoaded() {
  list_ = object->Get<ScrollView>();
  list_->dragBegan.Add([this] { dragging_ = true; });
  list_->dragEnded.Add([this] {
    dragging_ = false;
    scroll_pos = list_->Position();
  });
}

int SwipeMenu::PageCount() const {
  return static_cast<int>(std::ranges::count_if(
      object->Child(0)->Children(), [](const auto& page) { return page->IsActiveSelf(); }));
}

int SwipeMenu::Page() const {
  return NearestPage(scroll_pos, PageCount());
}

void SwipeMenu::ShowPage(int page) {
  scroll_pos = PositionOfPage(page, PageCount());
}

void SwipeMenu::OnUpdate() {
  if (!dragging_) {
    list_->SetPosition(Lerp(list_->Position(), PositionOfPage(Page(), PageCount()), 0.1f));
  }
}

void DragSnapper::Bind(Binder& bind) {
  BIND(itemCount, curve, speed);
  OPERATIONS(&DragSnapper::NextSnap, &DragSnapper::PreviousSnap);
  if (object->TryGet<ScrollView>() == nullptr) {
    bind.Fail("Scroll Rect can not be null");
  }
  if (itemCount <= 0) {
    bind.Fail("Item count can not be zero");
  }
}

void DragSnapper::OnLoaded() {
  scrollRect = object->Get<ScrollView>();
  scrollRect->dragBegan.Add([this] { StopAllRoutines(); });
  scrollRect->dragEnded.Add([this] { SnapFrom(0); });
}

void DragSnapper::NextSnap() {
  SnapFrom(1 / 1.5f);
}

void DragSnapper::PreviousSnap() {
  SnapFrom(-1 / 1.5f);
}

void DragSnapper::SnapFrom(float steps) {
  RestartRoutine(&DragSnapper::Snap, scrollRect->Position() + steps * PositionOfPage(1, itemCount));
}

Routine DragSnapper::Snap(float position) {
  const float start = scrollRect->Position();
  const float end = PositionOfPage(NearestPage(position, itemCount), itemCount);
  const float seconds = std::abs(end - start) / speed;
  float elapsed = 0;
  while (elapsed < seconds) {
    scrollRect->SetPosition(Lerp(start, end, curve.At(elapsed / seconds)));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  scrollRect->SetPosition(end);
}
