/*
 * Measures how much of the canvas a draw list paints, and in how many batches. Each quad is cut to
 * its clip, one edge at a time, and the area left is added to the totals and to its picture's
 * share. Overlapping quads each count in full, so the total can exceed 1.
 */
#include "platform/render/fill.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Cuts a convex polygon to one side of a line: where `inside` holds.
template <class Inside, class Cross>
void CutTo(std::vector<Vec2>& polygon, Inside inside, Cross cross) {
  std::vector<Vec2> kept;
  for (std::size_t at = 0; at < polygon.size(); ++at) {
    const Vec2 from = polygon[at];
    const Vec2 to = polygon[(at + 1) % polygon.size()];
    if (inside(from)) {
      kept.push_back(from);
    }
    // An edge that crosses the line adds the crossing point, so the corners stay in order round
    // the polygon. An empty polygon passes through empty.
    if (inside(from) != inside(to)) {
      kept.push_back(cross(from, to));
    }
  }
  polygon = std::move(kept);
}

}  // namespace

float AreaWithin(const Corners& corners, const Rect& clip) {
  std::vector<Vec2> polygon(corners.begin(), corners.end());
  for (int axis = 0; axis < 2; ++axis) {
    for (const bool low : {true, false}) {
      const float edge = low ? clip.min[axis] : clip.max[axis];
      CutTo(
          polygon, [&](Vec2 point) { return low ? point[axis] >= edge : point[axis] <= edge; },
          [&](Vec2 from, Vec2 to) {
            // Called only when the ends lie on different sides, so the divisor is not zero.
            return from + (to - from) * ((edge - from[axis]) / (to[axis] - from[axis]));
          });
    }
  }
  float twice = 0;
  for (std::size_t at = 0; at < polygon.size(); ++at) {
    const Vec2 from = polygon[at];
    const Vec2 to = polygon[(at + 1) % polygon.size()];
    // The shoelace sum is twice the area, signed by the winding, hence the abs below. A 3 by 4
    // rectangle gives 24, so 12.
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

Fill FillOf(const DrawList& list) {
  constexpr double kWindow = static_cast<double>(kCanvasSize.x) * kCanvasSize.y;
  Fill fill;
  std::map<std::string, double> byPicture;
  const Quad* last = nullptr;
  for (const Quad& quad : list.quads) {
    ++fill.quads;
    // Only neighbours are compared, so list order matters: pictures A, B, A make three batches.
    if (last == nullptr || !SameBatch(*last, quad)) {
      ++fill.batches;
    }
    last = &quad;
    // A 720 by 1280 quad wholly inside its clip counts as 0.25.
    const double share = AreaWithin(quad.corners, list.clips[quad.clip]) / kWindow;
    fill.total += share;
    fill.blended += quad.opaque ? 0 : share;
    byPicture[quad.sprite ? quad.sprite.Name() : quad.text ? "text" : "plain"] += share;
  }
  fill.byPicture.assign(byPicture.begin(), byPicture.end());
  std::ranges::sort(fill.byPicture, std::greater{}, &std::pair<std::string, double>::second);
  return fill;
}
