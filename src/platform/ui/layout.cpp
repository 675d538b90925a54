/*
 * Walks the active children in lines of up to columns_, centres each line, then moves the lines as
 * a block and sizes the object around them. "column" and "grid" are one class, told apart by the
 * columns bound in content.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/content/binder.h"

namespace {

class Row : public Layout {
 public:
  // With this limit the first line takes in the whole list.
  Row() { columns_ = std::numeric_limits<int>::max(); }
};

using Column = Layout;
using Grid = Layout;

// The absolute scale keeps a mirrored child from counting as a negative width.
Vec2 ExtentOf(const Object& object) {
  return object.size * glm::abs(Vec2(object.localScale));
}

}  // namespace

REGISTER_ELEMENT(Row, "row");
REGISTER_ELEMENT(Column, "column");
REGISTER_ELEMENT(Grid, "grid");

void Layout::Bind(Binder& bind) {
  BIND(columns_, gap_, padding_, hang_);
  if (columns_ < 1) {
    bind.Fail("needs at least one column");
  }
}

void Layout::Arrange() {
  std::vector<Object*> shown;
  for (const auto& child : object->Children()) {
    if (child->IsActiveSelf()) {
      shown.push_back(child.get());
    }
  }
  // Each line is centred, from the top down; the whole is centred once its height is known.
  Vec2 extent(0, -gap_.y);
  for (std::span<Object*> rest = shown; !rest.empty();) {
    const std::span<Object*> line = rest.first(std::min<std::size_t>(columns_, rest.size()));
    rest = rest.subspan(line.size());
    Vec2 size(-gap_.x, 0);
    // The starting -gap_.x cancels the first gap: widths 100 and 50 with gap 10 make 160, centred
    // at -30 and 55.
    for (const Object* item : line) {
      size = {size.x + gap_.x + ExtentOf(*item).x, std::max(size.y, ExtentOf(*item).y)};
    }
    float left = -size.x / 2;
    for (Object* item : line) {
      item->localPosition.x = left + ExtentOf(*item).x / 2;
      item->localPosition.y = -(extent.y + gap_.y + size.y / 2);
      left += ExtentOf(*item).x + gap_.x;
    }
    extent = {std::max(extent.x, size.x), extent.y + gap_.y + size.y};
  }
  for (Object* item : shown) {
    item->localPosition.y += hang_ ? 0 : extent.y / 2;
  }
  // Without children the height is still -gap_.y, hence the floor at zero.
  object->size = glm::max(extent, Vec2(0)) + 2.0f * padding_;
}
