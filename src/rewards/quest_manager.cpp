#include "rewards/quest_manager.h"

REGISTER_COMPONENT(QuestManager);

void QuestManager::Bind(Binder&) {}

void QuestManager::Set_QuestText() {}

void QuestManager::Check_SecretQuest(int) {}

void QuestManager::NoteTestFlight(int) {}

void QuestManager::ShowStones(int) {}

void QuestManager::Check_QuestAlarm() {}
