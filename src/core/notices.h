#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

// The small popups that every subject uses to say no, and the warnings about the save.
class Notices : public Component {
 public:
  // Whether the trusted time is known. If not, says so.
  bool RequireTrustedTime();

  void Go_ConnectErrorMenu();
  void Close_ConnectErrorMenu();

  // "Clear stage N", for 2 s.
  void Go_LockMessagePopup(int levle);
  void LockMessage_GrowthPack();

  // The star gate of a stage. With few stars it offers stage 1 and stays until it is answered.
  void Go_LockStarPopup(int star);
  void Go_LockStarPopupStage1();
  void Close_LockMessagePopup();

  void Go_ChangeTimeAlert();
  void Close_ChangeTimeAlert();

  // A warning about the save or the account, by its text's key as in "@save.restored".
  void ShowWarning(const std::string& keyedText);
  void Close_SaveWarning();

  void Bind(Binder& bind) override;
  void OnUpdate() override;

 private:
  // The text of the next warning that is due, if any.
  std::optional<std::string> NextWarning();
  void ShowLockMessage(const std::string& headline, const std::string& body);

  Ref<Object> OBJ_ConnectErrorMenu;
  Ref<Object> OBJ_LockMessagePopup;
  Ref<Label> lockHeadline_;
  Ref<Label> lockBody_;
  Ref<Object> OBJ_LockStarPopup;
  Ref<Label> starMessage_;
  Ref<Label> starCount_;
  Ref<Object> firstStageButton_;
  Ref<Object> obj_ChangeTimeAlertPopup;
  Ref<Object> saveWarning_;
  Ref<Label> saveWarningText_;
  bool accountCannotBeUsed_ = false;
};
