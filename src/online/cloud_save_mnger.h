#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/services/date_time.h"

struct SavedGame;

// Backs the save up as the games service's saved game "UseData", and brings it back. A backup
// counts only once the service has taken it; the save button then cools down for TargetTime. A
// restore writes every value or none, and then starts the main scene again, so that each part of
// the game reads what was restored.
class CloudSaveMnger : public Component {
 public:
  static constexpr const char* kSavedGameName = "UseData";

  void Bind(Binder& bind) override;

  void DataSave();
  void DataLoad();
  void SaveToCloud();
  void LoadFromCloud();

  // From the request of a restore until its end, or until the reload that applies it.
  bool IsRestoring() const { return restoring_; }

  // Whether the account menu offers to sign in, or shows who is signed in.
  void ShowAccount();

  // The account menu's cooldown display, which runs while the menu is open.
  void Delaytimer();
  void DelaytimerStop();

  void Go_LoginMenu();
  void Close_LoginMenu();
  void Go_DataLoadMenu();
  void Close_DataLoadMenu();
  // The end of a restore, whatever came of it.
  void Close_LoginPopup();
  void Close_CloudCompleteMenu();

  // The last backup built.
  std::string MySaveData;
  int TargetTime = 600;

 private:
  // Starts waiting for the service's answers to a save or a restore, and ends the wait.
  int AwaitAnswers(bool bSave);
  void Settle();
  Routine GiveUpWaiting(int request, bool bSave);
  void OpenSavedGame(const std::string& filename, bool bSave);
  void OnSavedGameOpenedToSave(bool succeeded);
  void OnSavedGameOpenedToRead(bool succeeded);
  void OnSavedGameDataRead(const std::optional<SavedGame>& data);
  void OnSavedGameWritten(bool succeeded);
  void UserDataSave();
  void SaveGame(const std::string& savedData, std::int64_t totalPlaytime);
  void EndSaving();
  void Go_MainScene();
  void saveCurrentTime();
  void ShowSaveButtonReady();
  std::int64_t SecondsSinceSave();
  Routine DailyTimer_Cloud();

  DateTime startTime;
  // The save or restore whose answers are awaited; answers to any other are dropped.
  int request_ = 0;
  bool restoring_ = false;
  Ref<Button> BTN_CloudSave;
  Ref<Label> saveCaption_;
  // The account menu's way to sign in, while the player has not.
  Ref<Object> accountLogin_;
  Ref<Object> accountPlayer_;
  Ref<Label> accountName_;
  // Both editions share one backup, which their players should know.
  Ref<Object> vipNote_;
  Ref<Object> OBJ_SaveCompleteMenu;
  Ref<Object> OBJ_LoginMenu;
  Ref<Object> OBJ_DataLoadMenu;
};

// The cooldown's remaining time: hours, minutes and seconds, after the days and a point.
std::string CooldownText(std::int64_t seconds);
