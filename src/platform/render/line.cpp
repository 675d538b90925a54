/*
 * Draws a ribbon as one quad for each pair of neighbouring points, and lets a trail feed it with
 * the places its object has passed. Line works out sides and colours afresh at each draw from the
 * points alone. Trail keeps the points newest first, with a time for each at the same index, so
 * both lists must change together.
 */
#include "platform/render/line.h"

#include <algorithm>

#include "platform/content/binder.h"
#include "platform/engine/game_time.h"
#include "platform/render/painter.h"

REGISTER_ELEMENT(Line, "line");
REGISTER_ELEMENT(Trail, "trail");

void Line::Bind(Binder& bind) {
  BIND(sprite, thickness, color, additive);
  // Set before endColor is read, so that a line without one keeps a single colour.
  endColor = color;
  BIND(endColor);
}

void Line::Draw(Painter& painter) const {
  // With fewer than two points the loop below never runs, so nothing divides by a zero last.
  const auto last = static_cast<int>(points.size()) - 1;
  const auto along = [&](int index) {
    return static_cast<float>(index) / static_cast<float>(last);
  };
  const auto headingAt = [&](int from) {
    // Clamping gives the first and last points the heading of their only stretch.
    const int start = std::clamp(from, 0, last - 1);
    return Vec2(Normalized(Vec3(Vec2(points[start + 1] - points[start]), 0)));
  };
  // Gentle bends share an edge; at a sharp one, such as a bounce, each stretch keeps its own.
  const auto sideAt = [&](int index, Vec2 own) {
    // The cosine of about 37 degrees; below that bend, neighbouring quads get the same averaged
    // side and meet without a gap.
    constexpr float kGentle = 0.8f;
    const Vec2 before = headingAt(index - 1);
    const Vec2 after = headingAt(index);
    const Vec2 heading = glm::dot(before, after) > kGentle ? glm::normalize(before + after) : own;
    return Vec2(heading.y, -heading.x) * thickness.At(along(index)) * 0.5f *
           painter.ProjectedScale(points[index].z);
  };
  for (int index = 0; index < last; ++index) {
    const Vec2 from = painter.Project(points[index]);
    const Vec2 to = painter.Project(points[index + 1]);
    const Vec2 fromSide = sideAt(index, headingAt(index));
    const Vec2 toSide = sideAt(index + 1, headingAt(index));
    const Color fromColor = Lerp(color, endColor, along(index));
    const Color toColor = Lerp(color, endColor, along(index + 1));
    // One width for the whole ribbon, so each stretch asks for the same picture resolution; the
    // height of 0 leaves the choice to the width.
    const float width = std::max(thickness.from, thickness.to) * painter.ProjectedScale(0);
    painter.Add(painter.PictureOf(sprite, {width, 0}),
                {from - fromSide, from + fromSide, to + toSide, to - toSide},
                {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)},
                {fromColor, fromColor, toColor, toColor}, additive);
  }
}

void Trail::Bind(Binder& bind) {
  Line::Bind(bind);
  BIND(seconds);
  // Line::Bind has already copied color here, so only the alpha needs changing to fade the tail
  // out.
  if (!bind.Has("endColor")) {
    endColor.a = 0;
  }
}

void Trail::Clear() {
  points.clear();
  times_.clear();
}

void Trail::OnLateUpdate() {
  constexpr float kShortestStretch = 0.01f;
  const Vec3 position = object->Position();
  if (points.empty() || glm::distance(points.front(), position) > kShortestStretch) {
    points.insert(points.begin(), position);
    times_.push_front(Time::Now());
  }
  // The oldest point is at the back. An object at rest adds none, so its trail shrinks away.
  while (!times_.empty() && Time::Now() - times_.back() > seconds) {
    points.pop_back();
    times_.pop_back();
  }
}
