#pragma once

#include "platform/platform.h"

// The quests.
class QuestManager : public Component {
 public:
  void Set_QuestText();
  void Check_SecretQuest(int questLevel);

  // A try-out of that fighter has ended.
  void NoteTestFlight(int fighter);

  void ShowStones(int stones);

  // Recomputes the quest badge, as after a new fighter or drone.
  void Check_QuestAlarm();

  void Bind(Binder& bind) override;

  int NUM_alarmQuest = 0;
  int OK_secretQuest6 = 0;
};
