#pragma once

#include "platform/platform.h"

// The coins and the four items that enemies drop, and the healing zones of special missions. An
// enemy places and enables a drop; these pull it toward the fighter, whose contact collects it.
class Pickups : public Component {
 public:
  // The four item objects, reused for every drop of their kind, and the coin templates.
  Ref<Object> OBJ_itemShield;
  Ref<Object> OBJ_itemHp;
  Ref<Object> OBJ_itemBomb;
  Ref<Object> OBJ_PowItem;
  Template OBJ_coin;
  Template OBJ_coinBig;

  // The healing zone's hint has been shown in this run.
  bool OK_textView = false;

  void Bind(Binder& bind) override;
};

// A coin sinks, drifts a little and, within the magnet's reach, flies to the fighter ever faster.
class CoinDrop : public Component {
 public:
  float MagnetMeter = 2;
  float Speed = 1;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Start2();

  Ref<Object> Target;
  float RandomY = 0.03f;
  float RandomX = 0;
};

// An item falls off the screen in five seconds unless the magnet pulls it in first.
class ItemDrop : public Component {
 public:
  float MagnetMeter = 2;
  float Speed = 1;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Start2();

  Ref<Object> Target;
};

// A ring that heals the fighter once it has stayed inside for `waitTime` seconds in all.
class Item_Healing : public Component {
 public:
  Ref<Image> IMG_slider;
  float waitTime = 3;
  bool OK_healing = false;
  Ref<Object> OBJ_canvas;
  Ref<Label> TXT_stay;

  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine Healing();
};

// One frame of a magnet's pull: `speed` units a second toward the fighter, landing on it.
Vec3 PullToward(Vec3 from, Vec3 to, float speed);
