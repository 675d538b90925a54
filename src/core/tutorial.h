#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// Guides a new player through the first stages with a pointing hand: the first flight, the first
// upgrades, the second flight, the first star reward, the daily missions, the first daily
// challenge and the special missions. It never works a menu itself. Each lesson is a routine that
// watches the menu state once a frame, points at the button to press next and hands over to the
// next lesson once that state is reached, so the stored progress alone decides where it resumes.
//
// A lesson holds the back key only while the button it points at can really be pressed. When that
// button is missing, hidden, disabled or covered by a popup (no network time, too few coins, a
// message), the hand steps aside and the player is free.
class Tutorial : public Component {
 public:
  // Starts the lessons that the stored progress calls for, from the first flight on.
  void Tutorial_Start();
  void Start_sMission();

  // Locks and unlocks the lobby by progress, and starts the star-reward or challenge lesson.
  void tutoCheck();

  // After a won run: starts the lesson that the new progress has made due, if any.
  void FollowUpVictory();

  void Bind(Binder& bind) override;
  void OnUpdate() override;
  void OnDisable() override;

  static constexpr int kLastStage = 11;

  // Finished since the game started, and not stored: the next start offers it again.
  bool OK_challengeTuto = false;

 private:
  Routine Tutorial_Play();
  Routine Tutorial_GameOver();
  Routine Tutorial_Upgrade();
  Routine Tutorial_Upgrade2();
  Routine Tutorial_Upgrade3();
  Routine Tutorial_Upgrade4();
  Routine Tutorial_Upgrade5();
  Routine Tutorial_Play2();
  Routine Tutorial_StarReward();
  Routine Tutorial_StarReward2();
  Routine Tutorial_DailyMission();
  Routine Tutorial_Challenge();
  Routine Tutorial_sMission();

  // Shows the main hand over the button and, if asked, holds the back key; or, when the button
  // cannot be pressed, hides the hand and lets the key go. Tells which.
  bool PointAt(Object* target, bool holdBack);
  bool PlaceUpgradeHand(Object* target);
  // The upgrade hand over the hangar's target while the hangar is open, else over its tab.
  void PointIntoHangar(Object* target);
  // Puts the hand over the target while it can be pressed, else hides it. Tells which.
  static bool Show(Object& hand, Object* target);
  void HideHand();
  void HoldBack();
  void LetGo();
  void EndUpgrades();
  void FinishLesson();
  void HideGuides();
  void SetMapScrolling(bool enabled);
  void SetQuestTabLocked(bool locked);
  void ShowModeIcons(bool shown);
  void ShowSideGroups(bool shown);
  void ShowFreePrice(Label* price);

  // The first shown button bound to the operation (and argument), pressable or not.
  Object* ButtonOf(std::string_view operation, std::string_view argument = {});

  Ref<Object> hand_;
  Ref<Object> upgradeHand_;
  // What each hand points at, followed every frame.
  Ref<Object> handTarget_;
  Ref<Object> upgradeHandTarget_;
  Ref<Object> upgradeHint_;
  Ref<Object> hangarTabRing_;
  Ref<Object> hangarRings_;
  Ref<Object> upgradeRing_;
  Ref<Object> dronePageRing_;
  Ref<Object> leaveRing_;
  std::vector<Ref<Object>> questTabLocks_;
  Ref<Object> afterUpgrades_;
  std::vector<Ref<Object>> sideGroups_;
  Ref<Object> afterFirstPlay_;
  std::vector<Ref<Object>> lobbyExtras_;
  std::vector<Ref<Object>> modeIcons_;
  // The endless icon's new mark, which the special-mission lesson lights; the endless menu puts it
  // out.
  Ref<Object> endlessMark_;
  Ref<Object> OBJ_colletStarUi;
  Ref<Object> OBJ_WeekAttendIcon;

  // The hangar's price labels, which read "Free" while the lesson's upgrades cost nothing.
  Ref<Label> TXT_playerNeedCoins;
  Ref<Label> TXT_droneNeedCoins;

  std::vector<Ref<Button>> buttons_;
  bool OK_planeOn = false;
  bool canvasShown_ = true;
  bool holdingBack_ = false;
  bool holdAsked_ = false;
  // The lock's count of writes after the lessons' last one.
  std::uint8_t lockWrites_ = 0;
};
