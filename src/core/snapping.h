#pragma once

#include <optional>

#include "platform/platform.h"

// The item nearest to a scroll position of a list of `items`; a tie goes to the even one.
int NearestPage(float position, int items);

// The snap point of a carousel of `items` whose band holds the position strictly, or none when it
// lies on the edge between two bands.
std::optional<float> SwipeSnapPoint(float position, int items);

// Where a snap from `start` to `end` stands once its curve gives `eased`, held between the two.
float SnapPosition(float start, float end, float eased);

// Makes the scroll view on its object a carousel of the shown children of its content: let go, it
// eases to the page whose band holds the place where it was let go, a tenth of the way a frame.
class SwipeMenu : public Component {
 public:
  // Raised when a page comes to the middle, and for the page there when the carousel is shown or
  // set on a page.
  Action pageCentred;

  // The page nearest to the middle.
  int CentredPage() const;
  // Rests on a page at once, or eases there.
  void ShowPage(int page);
  void EaseToPage(int page);

  void OnLoaded() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  int PageCount() const;

  Ref<ScrollView> list_;
  float scroll_pos = 0;
  bool dragging_ = false;
  int centred_ = -1;
};

// Snaps the scroll view on its object to an item when a drag ends, and steps it from buttons.
class DragSnapper : public Component {
 public:
  // The items, which the screen may change as items are shown or hidden.
  int itemCount = 0;

  void NextSnap();
  void PreviousSnap();

  void Bind(Binder& bind) override;
  void OnLoaded() override;

 private:
  void SnapFrom(float steps);
  Routine Snap(float start);

  Ref<ScrollView> scrollRect;
  Curve curve;

  // Whole lists a second.
  float speed = 1;
};
