#pragma once

#include <vector>

#include "platform/render/graphic.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

// Draws a sprite over its object's box, or a plain rectangle without one. A box of zero is the
// sprite's own size, and a box with one side keeps the sprite's proportions.
class Image : public Graphic {
 public:
  enum class Fill { Right, Left, Up, Down, Radial };

  Sprite sprite;
  bool additive = false;

  // The share that is drawn, growing in the direction of `fill`; radial runs clockwise from the
  // top.
  float fillAmount = 1;
  Fill fill = Fill::Right;

  // The margins, in the sprite's units, that keep their size when the rest stretches.
  Vec2 border{0};

  // The sprite repeats this often across the box, shifted by `offset` of its size.
  Vec2 tiles{1};
  Vec2 offset{0};

  // The part of the sprite that is used, from (0, 0) at its bottom left to (1, 1).
  Rect part = Painter::kWhole;

  // Laid over the sprite's silhouette; its alpha is the strength.
  Color flash = kWhite.WithAlpha(0);

  // How high above the ground it flies, from 0 (no shadow) to about 1.
  float shadow = 0;

  void Bind(Binder& bind) override;
  void Draw(Painter& painter) const override;

 private:
  Vec2 SizeFor(const Painter& painter) const;
  Rect FilledShare() const;
  void DrawSliced(Painter& painter, const Rect& box) const;
  void DrawTiled(Painter& painter, const Picture& picture, const Rect& box) const;
  void DrawRadial(Painter& painter, const Picture& picture, const Rect& box) const;
};

// Flips its object's image through the sprites `frames`_0, `frames`_1 and so on, from the first at
// each activation. Unless it loops, the image disappears after the last.
class Flipbook : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnLoaded() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::vector<Sprite> frames_;
  Ref<Image> image_;
  float rate_ = 24;
  float time_ = 0;
  bool loop_ = true;
};
