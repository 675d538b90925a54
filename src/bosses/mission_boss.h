#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

class Enemy;

// The boss of the first special mission. It has no gates and no thresholds: it dives below the
// play level, greyed, untouchable and silent, and rises again to fight, on a 30 s cycle, while
// the mission watches its bar and starts its destruction when the bar is empty.
class EnemyBossMode_01 : public Component {
 public:
  Ref<Enemy> EN;
  std::array<Ref<Object>, 2> OBJ_weapone;
  int NUM_difficulty = 0;
  Ref<Slider> slider_bossHp;
  Template OBJ_DestroyEffect;
  std::vector<Ref<Object>> DestroyEffPos;
  Ref<Image> Ren_boss;

  void Moving_1();
  void Moving_2();
  void Plane_Up();
  void Plane_Down();
  Routine BossMoving();
  Routine BossDestroy();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Guns(int entry, bool firing);
  void Tint(Color colour, float seconds);
  void SetOpen(bool open);
};
