#pragma once

#include <array>

#include "modes/mode_rules.h"
#include "modes/raid_rules.h"
#include "platform/platform.h"

// The raid: one boss whose hit points are a pool worn down over a three-day cycle, with a fighter
// lock a day, rotating buff fighters, five reward tiers and a best single-run score.
class RaidMnger : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  // Loads the raid's state and draws its menu.
  void RaidLoad();

  void PlayRaid();
  void ReturnPlane();

  // The boss stores what the run took from the pool. A run begun in a cycle that has since ended
  // stores nothing: the new cycle starts from a full pool.
  void Store_BossDamage(float damage);

  void BossHpCheck();
  Routine BossHpCounting();
  void Save_ResultRaidScore(float damage);
  void Get_RaidReward();

  void Reset_plane();
  void RaidPlane_OFF();
  void Raid_PlaneReset();
  void Raid_Reset();

  int NUM_bossHp = kRaidPool;
  float NUM_bossDamage = 0;
  float shownDamage = 0;
  int NUM_raidReward = 0;
  int NUM_bestScore = 0;
  int NUM_raidBuff = 0;
  std::array<int, 2> NUM_buffPlane{0, 4};
  bool OK_bossDestroy = false;
  bool isRaidPlayed = false;

  int NUM_raidPlane = 0;
  int NUM_raidDrone = 0;
  bool OK_planeEquip = false;
  bool OK_droneEquip = false;
  CraftFlags OK_usedPlane{};
  Ref<Image> IMG_planeIcon;
  Ref<Image> IMG_droneIcon;
  Ref<Object> OBJ_selectPlaneIcon;
  Ref<Object> OBJ_selectDroneIcon;
  Ref<Button> BTN_raidStart;
  Ref<Object> OBJ_StartMenu;
  Ref<Object> OBJ_CompleteMenu;
  // The cycle's countdown and its bar, which the raid timer writes while the menu is shown.
  Ref<Label> TXT_timer;
  Ref<Slider> bossTimeSlider;

 private:
  void ShowDamage();
  void MarkPaid();
  // The map's raid icon: bright while the boss stands, grey once it has fallen or is out of reach.
  void ColourMapIcon(bool open);

  int cycle_ = 0;
  int runCycle_ = 0;
  Ref<Slider> bossHpSlider;
  Ref<Label> TXT_bossHp;
  Ref<Label> TXT_riadMessage;
  Ref<Label> TXT_raidBestScore;
  Ref<Label> TXT_raidScore;
  std::array<Ref<Button>, kRaidTiers> BTN_reward;
  std::array<Ref<Object>, kRaidTiers> rewardPaid_;
  std::array<Ref<Object>, kRaidTiers> rewardReady_;
  std::array<Ref<Image>, 4> IMG_buff;
  Ref<Image> raidIcon_;
};
