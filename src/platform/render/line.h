#pragma once

#include <deque>
#include <vector>

#include "platform/render/graphic.h"
#include "platform/render/sprite.h"

// A ribbon through points in the world. Its sprite, which points up, is stretched over each
// stretch; width and colour run from the first point to the last.
class Line : public Graphic {
 public:
  std::vector<Vec3> points;
  Sprite sprite;
  Range thickness{0.1f, 0.1f};
  Color endColor = kWhite;
  bool additive = false;

  void Bind(Binder& bind) override;
  void Draw(Painter& painter) const override;
};

// A line along the way its object has come in the last `seconds`, starting at the object.
class Trail : public Line {
 public:
  float seconds = 0.3f;

  void Clear();

  void Bind(Binder& bind) override;
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

 private:
  std::deque<double> times_;
};
