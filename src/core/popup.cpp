/*
 * Shows a popup and bounces it down to height 0.
 */
#include "core/popup.h"

#include "platform/platform.h"

void DropIn(Object* popup, float fromHeight) {
  popup->Show();
  // A drop still running would fight over the position.
  KillTweens(popup);
  popup->localPosition = {0, fromHeight, 0};
  TweenLocalY(popup, 0, 0.5f).With(Ease::OutElastic).Unscaled();
}
