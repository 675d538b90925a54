#pragma once

#include <array>
#include <vector>

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

class CraftCard;
class CraftPanel;
class PlayerDroneSelect;
class PlayerSelect;

// The sixteen cards, the hangar's shared panels, and what the rest of the game asks of them.
class Roster : public Component {
 public:
  static constexpr int kCards = 8;

  void Player_GetLevel();
  void Drone_GetLevel();
  void AlarmCheck_Upgrade();
  int MaxLevelOfFighter(int fighter) const;
  bool CanUpgradeEquippedFighter() const;

  // Sends the analytics events of level-ups not yet reported.
  void ReportLevelUps();

  // On the map after a clear: offers the next fighter that stages have earned, if any.
  void OfferEarnedFighter();

  // The map's marks of the fighters that stages give, shown until each is owned.
  void ShowNewFighterMarks();
  void HideNewFighterMark(int fighter);

  // Undoes the grades that a try-out forced.
  void RestoreGrades();

  // The grade passives of the equipped fighter and drone, whichever cards were shown last, for the
  // next run.
  void ApplyEquippedPassives();

  PlayerSelect& Fighter(int index) const;
  PlayerDroneSelect& Drone(int index) const;
  CraftCard& Card(CraftKind kind, int index) const;

  // The card that the hangar shows, on the tab that is open or of the kind asked.
  CraftCard& ShownCard() const;
  CraftCard& ShownCard(CraftKind kind) const;

  CraftPanel& Panel(CraftKind kind) const;

  // A fighter or drone whose stored ownership or grade has just changed: its card reads them again.
  void ReloadCard(bool drone, int index);

  // Replays the flash behind a craft that has just been unlocked.
  void PlayUnlockEffect();

  // Puts the selection frame or the equipped mark on a card.
  void FrameCard(const CraftCard& card);
  void MarkEquipped(const CraftCard& card);

  void Bind(Binder& bind) override;

  // Level-ups whose analytics event waits until another card is chosen.
  bool OK_upgradePlane = false;
  bool OK_upgradeDrone = false;
  int NUM_AlarmUpgrade = 0;

  // The new-fighter popup of the map.
  Ref<Object> OBJ_GetPlanePopup;
  Ref<Image> getPlanePicture_;
  Ref<Label> getPlaneName_;

 private:
  std::array<Ref<PlayerSelect>, kCards> OBJ_PlayerSelectUI;
  std::array<Ref<PlayerDroneSelect>, kCards> OBJ_DroneSelectUI;
  Ref<CraftPanel> fighterPanel_;
  Ref<CraftPanel> dronePanel_;
  Ref<Object> OBJ_UnlockEff;
  Ref<Object> OBJ_PlayerSelectImg;
  Ref<Object> OBJ_DroneSelectImg;
  Ref<Object> OBJ_PlayerEquipImg;
  Ref<Object> OBJ_DroneEquipImg;
  std::array<Ref<Label>, 2> TXT_AlarmNum;
  // One beside each stage that gives a fighter, in the order those fighters are earned.
  std::vector<Ref<Object>> OBJ_unlockPlaneIcon;
};
