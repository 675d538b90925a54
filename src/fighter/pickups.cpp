/*
 * Moves dropped coins and items frame by frame and runs the healing zone's ring. Each drop takes
 * the magnet's reach and the target afresh when enabled and restarts its routine, so a reused
 * object carries only one. The routines loop until stopped, except the healing one, which ends
 * when the ring is full.
 */
#include "fighter/pickups.h"

#include "core/game_mnger.h"
#include "core/hp_changes.h"
#include "core/layers.h"
#include "fighter/sortie.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(Pickups);
REGISTER_COMPONENT(CoinDrop);
REGISTER_COMPONENT(ItemDrop);
REGISTER_COMPONENT(Item_Healing);

namespace {

// The layer of a healing zone, which meets only the fighter.
const Layer kHealZoneLayer{"HealZone"};

}  // namespace

Vec3 PullToward(Vec3 from, Vec3 to, float speed) {
  return MoveTowards(from, to, speed * Time::Delta());
}

void Pickups::Bind(Binder& bind) {
  BIND(OBJ_itemShield, OBJ_itemHp, OBJ_itemBomb, OBJ_PowItem, OBJ_coin, OBJ_coinBig);
}

void CoinDrop::Bind(Binder&) {}

void CoinDrop::OnEnable() {
  MagnetMeter = GM->NUM_MagnetMeter;
  RestartRoutine(&CoinDrop::Start2);
}

Routine CoinDrop::Start2() {
  Target = GM->Target;
  Speed = Random::Float(1, 8);
  RandomY = Random::Float(0.03f, 0.06f);
  RandomX = Random::Float(-0.005f, 0.005f);
  // The wait sits in the loop's step, so a continue still waits for the next frame instead of
  // spinning.
  for (;; co_await NextFrame()) {
    if (GM->GS == GameState::Pause) {
      continue;
    }
    Vec3 position = object->Position() + Vec3(-RandomX, -RandomY, 0);
    Vec2 viewport = Camera::WorldToViewport(position);
    viewport.x = std::clamp(viewport.x, 0.05f, 0.95f);
    const Vec3 held = Camera::ViewportToWorld(viewport, position.z);
    // Only x is taken from the clamped point: coins stay between the side edges but may sink past
    // the bottom.
    position.x = held.x;
    object->SetPosition(position);
    if (Target && Target->IsActive() &&
        glm::distance(Target->Position(), position) <= MagnetMeter) {
      // Grows on each frame within reach and is not lowered when the coin falls out of it; the
      // next activation draws a new value from 1 to 8.
      Speed += 1.1f;
      object->SetPosition(PullToward(position, Target->Position(), Speed));
    }
  }
}

void ItemDrop::Bind(Binder&) {}

void ItemDrop::OnEnable() {
  MagnetMeter = GM->NUM_MagnetMeter;
  RestartRoutine(&ItemDrop::Start2);
}

// Speed is kept from the last drop on purpose: a reused item starts its pull where it left off.
Routine ItemDrop::Start2() {
  Target = GM->Target;
  // Ends the fall of the previous drop, which would otherwise compete with the new one.
  KillTweens(object);
  TweenLocalY(object, -20, 5).With(Ease::InQuad);
  for (;; co_await NextFrame()) {
    if (GM->GS == GameState::Pause || !Target || !Target->IsActive()) {
      continue;
    }
    if (glm::distance(Target->Position(), object->Position()) <= MagnetMeter) {
      // The test comes before the step, so the speed can end a little above 6: from 1 it climbs by
      // 0.8 to 5.8 and then 6.6, where it stays.
      if (Speed < 6) {
        Speed += 0.8f;
      }
      object->SetPosition(PullToward(object->Position(), Target->Position(), Speed));
    }
  }
}

void Item_Healing::Bind(Binder& bind) {
  BIND(IMG_slider, waitTime, OBJ_canvas, TXT_stay);
}

void Item_Healing::OnStart() {
  Pickups& pickups = *GM->pickups;
  // The flag lives in the shared Pickups, so only the first zone to start shows the hint.
  if (!pickups.OK_textView) {
    OBJ_canvas->Show();
    TXT_stay->SetText(GM->LocalMng->STR_sMission[5]);
    pickups.OK_textView = true;
  }
  StartRoutine(&Item_Healing::Healing);
}

void Item_Healing::OnTriggerEnter(Collider& other) {
  // The object's own layer is tested too, so the component reacts only where it sits on the
  // healing zone itself.
  if (object->GetLayer() == kHealZoneLayer && other.GetLayer() == kPlayerLayer) {
    OK_healing = true;
  }
}

void Item_Healing::OnTriggerExit(Collider& other) {
  if (other.GetLayer() == kPlayerLayer) {
    OK_healing = false;
  }
}

Routine Item_Healing::Healing() {
  Image& ring = *IMG_slider;
  for (;; co_await NextFrame()) {
    if (!OK_healing) {
      if (ring.fillAmount > 0) {
        // The ring drains as fast as it fills: with a waitTime of 3, two seconds inside and one
        // outside leave it a third full.
        ring.fillAmount = std::max(0.0f, ring.fillAmount - Time::Delta() / waitTime);
      }
      continue;
    }
    ring.fillAmount = std::min(1.0f, ring.fillAmount + Time::Delta() / waitTime);
    if (ring.fillAmount >= 1) {
      GM->AS_respwan->Play();
      object->Parent()->Hide();
      GM->sortie->Eff_HpItem->Restart();
      GM->hpChanges->Item_Hp();
      // Ending the routine here keeps the heal to one per zone.
      co_return;
    }
    Vibration::CreateOneShot(5, 5);
  }
}
