#pragma once

#include "platform/platform.h"

// The sixteen cards, and what the rest of the game asks of them.
class Roster : public Component {
 public:
  void Player_GetLevel();
  void Drone_GetLevel();
  void AlarmCheck_Upgrade();
  int MaxLevelOfFighter(int fighter) const;
  bool CanUpgradeEquippedFighter() const;

  // Sends the analytics events of level-ups not yet reported.
  void ReportLevelUps();

  // On the map after a clear: offers the next fighter that stages have earned, if any.
  void OfferEarnedFighter();

  // Undoes the grades that a try-out forced.
  void RestoreGrades();

  // A fighter or drone whose stored ownership or grade has just changed: its card reads them again.
  void ReloadCard(bool drone, int index);

  void Bind(Binder& bind) override;
};
