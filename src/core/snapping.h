#pragma once

#include "platform/platform.h"

// The page nearest to a scroll position of a list of `pages`; a tie goes to the even one.
int NearestPage(float position, int pages);

// Makes the scroll view on its object a carousel: let go, it eases to the nearest page.
class SwipeMenu : public Component {
 public:
  int Page() const;
  void ShowPage(int page);

  void OnLoaded() override;
  void OnUpdate() override;

 private:
  int PageCount() const;

  Ref<ScrollView> list_;
  float scroll_pos = 0;
  bool dragging_ = false;
};

// Snaps the scroll view on its object to an item when a drag ends, and steps it from buttons.
class DragSnapper : public Component {
 public:
  int itemCount = 0;

  void NextSnap();
  void PreviousSnap();

  void Bind(Binder& bind) override;
  void OnLoaded() override;

 private:
  void SnapFrom(float steps);
  Routine Snap(float position);

  Ref<ScrollView> scrollRect;
  Curve curve;

  // Whole lists a second.
  float speed = 1;
};
