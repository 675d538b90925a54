/*
 * Holds two ways to make a scroll view rest on whole items, both treating the list as positions
 * from 0 to 1 with the items evenly spaced. SwipeMenu keeps a target in scroll_pos and moves
 * towards it on each update while no drag is on. DragSnapper instead runs one routine per snap,
 * which a new drag stops and a new snap restarts.
 */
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

// With 5 items, position 0.3 becomes 1.2 and gives page 1. Positions outside 0 to 1 are clamped to
// the end pages, and an empty list gives 0.
int NearestPage(float position, int items) {
  const int last = std::max(items - 1, 0);
  return std::clamp(static_cast<int>(std::nearbyint(position * static_cast<float>(last))), 0, last);
}

std::optional<float> SwipeSnapPoint(float position, int items) {
  if (items < 2) {
    return 0.0f;
  }
  const float step = PositionOfPage(1, items);
  for (int item = 0; item < items; ++item) {
    const float point = PositionOfPage(item, items);
    if (point - step / 2 < position && position < point + step / 2) {
      return point;
    }
  }
  return std::nullopt;
}

float SnapPosition(float start, float end, float eased) {
  return start + (end - start) * std::clamp(eased, 0.0f, 1.0f);
}

void SwipeMenu::OnLoaded() {
  list_ = object->Get<ScrollView>();
  list_->dragBegan.Add([this] { dragging_ = true; });
  list_->dragEnded.Add([this] {
    dragging_ = false;
    scroll_pos = list_->Position();
  });
}

// No page has the number -1, so the next update raises pageCentred even if the same page is still
// in the middle.
void SwipeMenu::OnEnable() {
  centred_ = -1;
}

int SwipeMenu::PageCount() const {
  return static_cast<int>(std::ranges::count_if(
      object->Child(0)->Children(), [](const auto& page) { return page->IsActiveSelf(); }));
}

int SwipeMenu::CentredPage() const {
  return NearestPage(list_->Position(), PageCount());
}

void SwipeMenu::ShowPage(int page) {
  EaseToPage(page);
  list_->SetPosition(scroll_pos);
  centred_ = -1;
}

void SwipeMenu::EaseToPage(int page) {
  scroll_pos = PositionOfPage(page, PageCount());
}

void SwipeMenu::OnUpdate() {
  if (!dragging_) {
    if (const std::optional<float> point = SwipeSnapPoint(scroll_pos, PageCount())) {
      list_->SetPosition(Lerp(list_->Position(), *point, 0.1f));
    }
  }
  if (const int page = CentredPage(); page != centred_) {
    centred_ = page;
    pageCentred();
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

// Two thirds of a step is enough to round to the next item: from item 1 of 5, 0.25 + 0.167 is
// nearest to 0.5. Past the last item NearestPage clamps, so the list returns to the end.
void DragSnapper::NextSnap() {
  SnapFrom(1 / 1.5f);
}

void DragSnapper::PreviousSnap() {
  SnapFrom(-1 / 1.5f);
}

void DragSnapper::SnapFrom(float steps) {
  RestartRoutine(&DragSnapper::Snap, scrollRect->Position() + steps * PositionOfPage(1, itemCount));
}

// Eases from `start` to the item nearest to it, at `speed` whole lists a second.
Routine DragSnapper::Snap(float start) {
  const float end = PositionOfPage(NearestPage(start, itemCount), itemCount);
  const float seconds = std::abs(end - start) / speed;
  // A list already on its item has no distance to cover; starting at 1 skips the loop and so the
  // division by zero seconds.
  float done = seconds > 0 ? 0 : 1;
  scrollRect->SetPosition(SnapPosition(start, end, curve.At(done)));
  while (done < 1) {
    co_await NextFrame();
    done = std::min(done + Time::Delta() / seconds, 1.0f);
    scrollRect->SetPosition(SnapPosition(start, end, curve.At(done)));
  }
}
