#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/painter.h"

// How much of the window a frame covers, the figure that a software rasteriser's time and a
// phone's GPU time follow: the area of its quads, cut to their clips, over the window's area.
struct Fill {
  double total = 0;
  // Of the quads drawn with blending, each of whose pixels reads what lies under it.
  double blended = 0;
  // The quads, and the batches that they are handed to GL in: runs of one texture, clip and
  // blending, each a draw call with its own changes of state.
  int quads = 0;
  int batches = 0;
  // By picture (a sprite's name, "text" or "plain"), the largest first.
  std::vector<std::pair<std::string, double>> byPicture;
};

Fill FillOf(const DrawList& list);

// The area of a quad within a clip, in canvas units.
float AreaWithin(const Corners& corners, const Rect& clip);
