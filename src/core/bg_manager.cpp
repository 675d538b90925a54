/*
 * Scrolls the ground and clouds and lights the stage. StartBackground sets off two routines: one
 * lowers NUM_speed from 40 to 1, while the other moves the cloud at that same speed plus a little.
 * OnUpdate moves the tiles by NUM_speed each frame.
 */
#include "core/bg_manager.h"

#include "core/game_mnger.h"
#include "core/stage_rules.h"

REGISTER_COMPONENT(BgManager);

void BgManager::Bind(Binder& bind) {
  BIND(tile_, cloud_, NUM_AmbientColor, NUM_FogColor, NUM_FogNightColor, nightLight_, NUM_FogStart,
       NUM_FogEnd);
  BIND_OPTIONAL(OBJ_DayLight, OBJ_NightLight);
}

void BgManager::StartBackground() {
  KillTweens(Camera::Main()->object);
  ShakePosition(Camera::Main()->object, 3.5f, 0.1f, 10, 30);
  RestartRoutine(&BgManager::StartBackground2);
  RestartRoutine(&BgManager::StartCloud);
  ApplyLighting();
}

Routine BgManager::StartBackground2() {
  NUM_speed = 40;
  while (NUM_speed > 1) {
    NUM_speed -= 1.1f;
    co_await WaitForSecondsAndFrame(0.1f);
  }
  // The steps overshoot: after 35 of them the speed is 1.5, after 36 it is 0.4, so it is put back
  // to 1.
  NUM_speed = 1;
}

Routine BgManager::StartCloud() {
  constexpr float kGone = -80;
  cloud_->Hide();
  cloud_->localPosition = Vec3(0);
  co_await WaitForSeconds(0.4f);
  cloud_->Show();
  while (cloud_->localPosition.y > kGone) {
    cloud_->localPosition.y -= (NUM_speed + 0.2f) * Time::Delta();
    co_await NextFrame();
  }
  cloud_->Hide();
}

void BgManager::OnUpdate() {
  constexpr float kTileHeight = 20;
  constexpr float kBelowTheView = -25;
  for (Object* tile : tile_) {
    tile->localPosition.y -= NUM_speed * Time::Delta();
  }
  for (std::size_t index = 0; index < tile_.size(); ++index) {
    // Placed relative to a neighbour, so overshoot opens no gap. The next index must be the
    // topmost tile: with tiles 0, 2 and 1 at -25, -5 and 15, tile 0 goes to 35.
    if (tile_[index]->localPosition.y <= kBelowTheView) {
      tile_[index]->localPosition.y =
          tile_[(index + 1) % tile_.size()]->localPosition.y + kTileHeight;
    }
  }
}

void BgManager::ApplyLighting() const {
  const bool night = GM->NUM_gameMode != SMission_None ? Random::Int(0, 2) == 0
                                                       : IsNightStage(GM->NUM_currentLevel);
  Lighting::Current() = {.ambient = NUM_AmbientColor,
                         .sun = night ? nightLight_ : kWhite,
                         .fog = night ? NUM_FogNightColor : NUM_FogColor,
                         .fogStart = NUM_FogStart,
                         .fogEnd = NUM_FogEnd};
  for (Object* rig : OBJ_DayLight) {
    rig->SetActive(!night);
  }
  for (Object* rig : OBJ_NightLight) {
    rig->SetActive(night);
  }
}
