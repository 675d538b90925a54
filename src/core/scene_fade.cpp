/*
 * Holds an image black for the given time, then lowers its alpha from 240 to 0 in steps of 15.
 */
#include "core/scene_fade.h"

REGISTER_COMPONENT(SceneFade);

void SceneFade::Bind(Binder& bind) {
  BIND(IMG_ScenesChange);
}

Routine SceneFade::Fade(float time) {
  IMG_ScenesChange->color = kBlack;
  co_await WaitForRealSeconds(time);
  for (int alpha = 240; alpha >= 0; alpha -= 15) {
    IMG_ScenesChange->color = Color::FromBytes(0, 0, 0, alpha);
    co_await WaitForRealSeconds(0.01f);
    co_await NextFrame();
  }
}
