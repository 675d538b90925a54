#pragma once

#include "platform/engine/object.h"

class Painter;

// A component that draws. Under a canvas it is drawn in tree order and measured in canvas units;
// elsewhere it is drawn by band and depth and measured in world units.
class Graphic : public Component {
 public:
  Color color = kWhite;

  virtual void Draw(Painter& painter) const = 0;

  // Whether what hangs under the object is cut off at its box.
  virtual bool ClipsChildren() const { return false; }

  // Whether the object is the root of an interface.
  virtual bool IsCanvas() const { return false; }

  Graphic* AsGraphic() final { return this; }
};
