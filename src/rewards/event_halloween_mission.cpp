/*
 * Holds the pumpkin event's milestone board and the movement of the pumpkin itself. CountPumpkin
 * raises one stored total, Check_HalloweenMission measures every milestone against it and redraws
 * the rows, and Get_EventMissionReward turns a reached row into points for the shop. The pumpkin
 * component sets off at a constant speed and turns back at the edges of the view.
 */
#include "rewards/event_halloween_mission.h"

#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/popup.h"
#include "rewards/event_point_shop.h"
#include "rewards/events_prefs.h"
#include "settings/localizing_mnger.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Event_HalloweenMission);
REGISTER_COMPONENT(Event_HalloweenPumpkin);

namespace {

constexpr int kSpawnsADay = 5;

}  // namespace

void Event_HalloweenMission::Bind(Binder& bind) {
  BIND(shop_, OBJ_EventMissionMenu, Eff_GetMissionPoint, Txt_EventDate, description_, rowSlider_,
       rowLabel_, rowProgress_, rowClaim_);
  OPERATIONS(&Event_HalloweenMission::Go_EventMission, &Event_HalloweenMission::Close_EventMission,
             &Event_HalloweenMission::Get_EventMissionReward);
}

void Event_HalloweenMission::Reset_EventMission() {
  for (int milestone = 1; milestone <= kMilestones; ++milestone) {
    // The stored marks are numbered from 1 while the rows and goals start at 0, hence the "+ 1"
    // wherever a row looks up its mark.
    kHalloweenDonePref[milestone].Set(0);
  }
  kPumpkinsShotPref.Set(0);
  kHalloweenPackPref.Set(0);
  shop_->Reset();
}

void Event_HalloweenMission::Start_EventMission() {
  shop_->Load();
  ShowSpawnedToday();
  Check_HalloweenMission();
  shop_->Check_EventMissionReward();
  shop_->Go_EventMissionGroup();
}

void Event_HalloweenMission::ShowSpawnedToday() {
  description_->SetText(fmt::format("{} ({}/{})", GM->LocalMng->STR_EventHalloween[1],
                                    kPumpkinsSpawnedPref.Count(), kSpawnsADay));
}

void Event_HalloweenMission::Check_HalloweenMission() {
  // All rows share this total, so claiming one takes nothing from the others. With 12 shot and a
  // goal of 10, an unclaimed row reads 12/10 and its button opens; a single such row is enough to
  // raise the alarm.
  const int shot = kPumpkinsShotPref.Count();
  bool waiting = false;
  for (int milestone = 0; milestone < kMilestones; ++milestone) {
    const int goal = MissionGoal[milestone];
    rowLabel_[milestone]->SetText(fmt::format("{} {}", GM->LocalMng->STR_EventHalloween[2], goal));
    rowSlider_[milestone]->SetMax(static_cast<float>(goal));
    if (kHalloweenDonePref[milestone + 1].Get() < 1) {
      rowSlider_[milestone]->SetValue(static_cast<float>(shot));
      // As counted: the pumpkins go on being counted past the goal until the row is claimed.
      rowProgress_[milestone]->SetText(fmt::format("{}/{}", shot, goal));
      rowClaim_[milestone]->object->Show();
      rowClaim_[milestone]->SetInteractable(shot >= goal);
      waiting = waiting || shot >= goal;
    } else {
      rowSlider_[milestone]->SetValue(static_cast<float>(goal));
      rowProgress_[milestone]->SetText(GM->LocalMng->STR_dailyMission[3]);
      rowClaim_[milestone]->object->Hide();
    }
  }
  shop_->ShowMissionAlarm(waiting);
}

void Event_HalloweenMission::CountPumpkin() {
  kPumpkinsShotPref.Add(1);
  Check_HalloweenMission();
}

void Event_HalloweenMission::Go_EventMission() {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  GM->AS_click->Play();
  GM->OK_EventMissionPopup = true;
  Eff_GetMissionPoint->Hide();
  ShowSpawnedToday();
  Check_HalloweenMission();
  DropIn(OBJ_EventMissionMenu);
}

void Event_HalloweenMission::Close_EventMission() {
  GM->OK_EventMissionPopup = false;
  OBJ_EventMissionMenu->Hide();
}

void Event_HalloweenMission::Get_EventMissionReward(int Num_mission) {
  // The button's state is the proof that the goal was reached, as Check_HalloweenMission enables
  // it only then. The range test comes first to protect the array access, and disabling the button
  // at once keeps a repeated call from paying twice.
  if (Num_mission < 0 || Num_mission >= kMilestones || !rowClaim_[Num_mission]->IsInteractable()) {
    return;
  }
  rowClaim_[Num_mission]->SetInteractable(false);
  kHalloweenDonePref[Num_mission + 1].Add(1);
  shop_->EarnPoints(missionPoint[Num_mission]);
  Eff_GetMissionPoint->Restart();
  Eff_GetMissionPoint->Show();
  Check_HalloweenMission();
  shop_->Check_EventMissionReward();
}

void Event_HalloweenPumpkin::Bind(Binder& bind) {
  BIND(speed, buffer, rb);
}

void Event_HalloweenPumpkin::OnCreate() {
  // Within 20 degrees of straight along negative y: -90 gives (0, -1) times speed, and -70 gives
  // about (0.34, -0.94) times speed.
  const float heading = Random::Float(-110, -70);
  const float radians = glm::radians(heading);
  rb->velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
}

void Event_HalloweenPumpkin::OnUpdate() {
  const Vec3 position = object->Position();
  const Vec2 viewport = Camera::WorldToViewport(position);
  Vec2 velocity = rb->velocity;
  Vec2 inside = viewport;
  bool bounced = false;
  // Works on one axis in viewport units, where the view spans 0 to 1. With a buffer of 0.05, a
  // position of 0.97 is put back to 0.95 and its velocity made negative. Setting the sign, rather
  // than flipping it, keeps a pumpkin still outside on the next frame from being sent out again.
  // The buffer has to stay below 0.5 to leave room between the limits.
  const auto bounce = [&](float& at, float& along) {
    if (at < buffer) {
      at = buffer;
      along = std::abs(along);
      bounced = true;
    } else if (at > 1 - buffer) {
      at = 1 - buffer;
      along = -std::abs(along);
      bounced = true;
    }
  };
  bounce(inside.x, velocity.x);
  bounce(inside.y, velocity.y);
  if (!bounced) {
    return;
  }
  const float length = glm::length(velocity);
  // Each bounce restores the full speed in case something else changed it. A velocity close to
  // zero has no usable direction and becomes zero instead of being divided by its length.
  rb->velocity = length > 0.00001f ? velocity / length * speed : Vec2(0);
  const Vec3 moved = Camera::ViewportToWorld(inside, position.z);
  object->SetPosition({moved.x, moved.y, position.z});
}
