/*
 * Gives the interface root its fixed size and world scale on binding.
 */
#include "platform/ui/canvas.h"

#include "platform/content/binder.h"

REGISTER_ELEMENT(Canvas, "canvas");
REGISTER_COMPONENT(Clip);

void Canvas::Bind(Binder& /*bind*/) {
  object->size = kCanvasSize;
  object->localScale = Vec3(kWorldUnitsPerUnit);
}
