#pragma once

#include <array>

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

enum UnlockState : int { UnlockState_Locked, UnlockState_Earned, UnlockState_Bought };

// The colour of each grade, with one more for the letter after the last.
Color GradeColor(int grade);

// The hangar's panel of one kind: the chosen craft's name, level, stats, pieces and buttons, and
// the lock panel that stands in for them while the craft is not owned.
class CraftPanel : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Object> unlockUI;
  Ref<Object> lockUI;
  Ref<Object> lockMessageBox;
  Ref<Label> lockMessage;
  Ref<Object> lockAttendance;
  std::array<Ref<Object>, 3> lockOffers;
  Ref<Label> craftName;
  Ref<Image> craftCrest;
  Ref<Label> craftLevel;
  Ref<Label> attack;
  Ref<Label> hp;
  Ref<Label> needCoins;
  std::array<Ref<Label>, 3> buyGems;
  Ref<Label> pieces;
  Ref<Slider> pieceBar;
  Ref<Object> levelUpBtn;
  Ref<Object> maxLevelBtn;
  Ref<Object> evolveBtn;
  Ref<Object> maxEvolveBtn;
  Ref<Button> equipBtn;
  Ref<Object> equippedMark;
  Ref<Object> upgradeEff;
};

// One card of the roster, for a fighter or a drone: its stored progress, mirrored into the hub's
// lists, the limits and prices of its grade, its free unlock, and the panel it fills when chosen.
// PlayerSelect and PlayerDroneSelect are its two kinds.
class CraftCard : public Component {
 public:
  explicit CraftCard(CraftKind kind) : kind(kind) {}

  const CraftKind kind;
  int index = 0;
  int grade = 0;
  int gradePlus = 0;
  int level = 0;
  int maxLevel = 0;
  int MaxGrade = kTopGrade;
  int evolvePieces = 0;
  int needCoins = 0;
  int needGems = 0;
  int buyGems = 0;
  int unlock = UnlockState_Locked;
  int unlockStage = 0;
  int unlockDifficult = 2;
  int unlockGoal = 0;

  Ref<Object> OBJ_evolveIcon;
  Ref<Object> OBJ_unlockIcon;
  Ref<Object> OBJ_lockIcon;

  bool IsOwned() const { return unlock > 0 || index == 0; }
  bool IsFighter() const { return kind == CraftKind::Fighter; }
  bool IsTop() const { return IsTopStep(kind, grade, gradePlus > 0); }
  bool IsShown() const;
  bool IsEquipped() const;
  int Pieces() const;
  int PriceOfLevel() const;
  // A gift of the tutorial: while the first fighter (the first drone, equipped) is low, a level-up
  // costs nothing on whichever card is shown.
  bool IsFreeLevel() const;

  void Load();
  void GradeCheck();
  void PieceLoad();
  void PieceSave();
  void LevelSave();
  void Choose();
  void GradeSet();
  void Text();
  void SkillCheck();
  void Check_NeedGem();
  void AlarmCheck();

  // Stores the ownership and shows the card as owned.
  void TakeOwnership(int state);
  // Tells the games service and the quests that a craft has been bought or earned.
  void AnnounceOwnership() const;
  // Sends the level-up report that waits for this card, if one does.
  void ReportPendingLevelUp() const;

  CraftPanel& Panel() const;

  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  void ShowLocked();
  void UnlockFree();
  bool MeetsFreeUnlock() const;
  std::string LockMessage() const;
  std::string Boosted(float value, float percent) const;

  Ref<Label> pieceCounter_;
  Ref<Image> gradeFrame_;
  Ref<Image> gradeCrest_;
  Ref<Label> levelTag_;
  Ref<Object> levelBadge_;
};

class PlayerSelect final : public CraftCard {
 public:
  PlayerSelect() : CraftCard(CraftKind::Fighter) {}

  int& NUM_player = index;
  int& NUM_playerGrade = grade;
  int& NUM_playerGradePlus = gradePlus;
  int& NUM_playerLevel = level;
  int& NUM_playerMaxLevel = maxLevel;
  int& NUM_playerEvolvePiece = evolvePieces;
  int& NUM_needCoins = needCoins;
  int& NUM_needGems = needGems;
  int& NUM_needGemsBuyPlayer = buyGems;
  int& NUM_playerUnlock = unlock;
  int& NUM_unlockStage = unlockStage;
  int& NUM_unlockDifficult = unlockDifficult;

  void PlayerSelectStart() { Load(); }
  void AirplanePieceLoad() { PieceLoad(); }
  void AirplanePieceSave() { PieceSave(); }
  void PlayerLevelSave() { LevelSave(); }
  void PlayerChoice() { Choose(); }
  void PlayerGradeSet() { GradeSet(); }
  void PlayerText() { Text(); }
  bool Check_Upgrade();

  // Offers the fighter that a stage has earned, in a popup while the map is open.
  void Unlock_PlaneFree();

  void Bind(Binder& bind) override;
};

class PlayerDroneSelect final : public CraftCard {
 public:
  PlayerDroneSelect() : CraftCard(CraftKind::Drone) {}

  int& NUM_drone = index;
  int& NUM_droneGrade = grade;
  int& NUM_droneLevel = level;
  int& NUM_droneMaxLevel = maxLevel;
  int& NUM_droneEvolvePiece = evolvePieces;
  int& NUM_needCoinsDrone = needCoins;
  int& NUM_needGemsDrone = needGems;
  int& NUM_needGemsBuyDrone = buyGems;
  int& NUM_droneUnlock = unlock;
  int& NUM_unlockGoal = unlockGoal;

  void DroneSelectStart() { Load(); }
  void GradeCheck_Drone() { GradeCheck(); }
  void DronePieceLoad() { PieceLoad(); }
  void DronePieceSave() { PieceSave(); }
  void DroneLevelSave() { LevelSave(); }
  void DroneChoice() { Choose(); }
  void DroneGradeSet() { GradeSet(); }
  void DroneText() { Text(); }

  void Bind(Binder& bind) override;
};
