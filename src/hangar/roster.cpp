/*
 * Finds cards by kind and index and works on them together: starting them, counting alarms, and
 * copying what they hold into GM. GM says which craft is equipped or shown, while the cards hold
 * grades and ownership, and the methods here join the two. Fighter and Drone are the basic lookups
 * that the others build on. Player_GetLevel and Drone_GetLevel start the cards, so they belong
 * before calls that depend on a card's grade or ownership.
 */
#include "hangar/roster.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "hangar/craft_card.h"

REGISTER_COMPONENT(Roster);

namespace {

// The fighters that stages give, with the first stage that must be reached and the stage whose
// record pays for them.
struct EarnedFighter {
  int fighter;
  // Compared with NUM_lastClearLevel; an equal number is enough.
  int reached;
};
// The order matters twice: it is the order of the offers, and each position pairs with the map
// mark at the same position in OBJ_unlockPlaneIcon.
constexpr EarnedFighter kEarnedFighters[] = {{1, 22}, {2, 41}, {4, 61}};

}  // namespace

void Roster::Bind(Binder& bind) {
  BIND(OBJ_PlayerSelectUI, OBJ_DroneSelectUI, fighterPanel_, dronePanel_, OBJ_UnlockEff,
       OBJ_PlayerSelectImg, OBJ_DroneSelectImg, OBJ_PlayerEquipImg, OBJ_DroneEquipImg, TXT_AlarmNum,
       OBJ_GetPlanePopup, getPlanePicture_, getPlaneName_, OBJ_unlockPlaneIcon);
}

// at() checks the index, so one outside 0 to 7 fails here instead of reading past the array.
PlayerSelect& Roster::Fighter(int index) const {
  return *OBJ_PlayerSelectUI.at(index);
}

PlayerDroneSelect& Roster::Drone(int index) const {
  return *OBJ_DroneSelectUI.at(index);
}

CraftCard& Roster::Card(CraftKind kind, int index) const {
  if (kind == CraftKind::Fighter) {
    return Fighter(index);
  }
  return Drone(index);
}

CraftCard& Roster::ShownCard() const {
  return ShownCard(GM->OK_dronMenu ? CraftKind::Drone : CraftKind::Fighter);
}

// Each kind keeps its own shown index, so asking for a kind works whichever tab is open.
CraftCard& Roster::ShownCard(CraftKind kind) const {
  return Card(kind, kind == CraftKind::Fighter ? GM->NUM_tempUiPlayer : GM->NUM_tempUiDrone);
}

CraftPanel& Roster::Panel(CraftKind kind) const {
  return kind == CraftKind::Fighter ? *fighterPanel_ : *dronePanel_;
}

void Roster::Player_GetLevel() {
  for (PlayerSelect* card : OBJ_PlayerSelectUI) {
    card->PlayerSelectStart();
  }
  // Comes after the loop because the marks depend on which fighters the cards say are owned.
  ShowNewFighterMarks();
}

void Roster::ShowNewFighterMarks() {
  // Stops at the shorter of the two lists, so a scene with fewer marks than table rows is fine.
  // Mark 2 stands for fighter 4, not fighter 2.
  for (std::size_t mark = 0; mark < OBJ_unlockPlaneIcon.size() && mark < std::size(kEarnedFighters);
       ++mark) {
    OBJ_unlockPlaneIcon[mark]->SetActive(!Fighter(kEarnedFighters[mark].fighter).IsOwned());
  }
}

void Roster::HideNewFighterMark(int fighter) {
  for (std::size_t mark = 0; mark < OBJ_unlockPlaneIcon.size() && mark < std::size(kEarnedFighters);
       ++mark) {
    if (kEarnedFighters[mark].fighter == fighter) {
      OBJ_unlockPlaneIcon[mark]->Hide();
    }
  }
}

void Roster::Drone_GetLevel() {
  for (PlayerDroneSelect* card : OBJ_DroneSelectUI) {
    card->DroneSelectStart();
  }
  // This also uses the equipped fighter's grade, so the fighter cards need to be started before
  // the drones.
  ApplyEquippedPassives();
}

void Roster::AlarmCheck_Upgrade() {
  // Count and badges are cleared before the cards are asked again; without this, repeated calls
  // would pile up the count and leave old badges showing.
  NUM_AlarmUpgrade = 0;
  for (const Alarm badge :
       {Alarm_Upgrade, Alarm_UpgradePlane, Alarm_UpgradeDrone, Alarm_UpgradeHint}) {
    GM->OBJ_Alarm[badge]->Hide();
  }
  for (PlayerSelect* card : OBJ_PlayerSelectUI) {
    card->AlarmCheck();
  }
  for (PlayerDroneSelect* card : OBJ_DroneSelectUI) {
    card->AlarmCheck();
  }
  for (Label* count : TXT_AlarmNum) {
    count->SetNumber(NUM_AlarmUpgrade);
  }
}

int Roster::MaxLevelOfFighter(int fighter) const {
  return Fighter(fighter).maxLevel;
}

bool Roster::CanUpgradeEquippedFighter() const {
  return Fighter(GM->NUM_currentPlayer).Check_Upgrade();
}

void Roster::ReportLevelUps() {
  ShownCard(CraftKind::Fighter).ReportPendingLevelUp();
  ShownCard(CraftKind::Drone).ReportPendingLevelUp();
}

void Roster::OfferEarnedFighter() {
  for (const EarnedFighter& earned : kEarnedFighters) {
    PlayerSelect& card = Fighter(earned.fighter);
    // The record must be strictly above the card's difficulty: with a difficulty of 1, a record of
    // 1 is refused and 2 passes. A last clear of 45 reaches the rows of fighters 1 and 2, but not
    // that of fighter 4. The first match ends the search, so one call offers at most one fighter.
    if (!card.IsOwned() && GM->NUM_lastClearLevel >= earned.reached &&
        kStageRecordPref[card.unlockStage].Get() > card.unlockDifficult) {
      card.Unlock_PlaneFree();
      return;
    }
  }
}

void Roster::RestoreGrades() {
  for (int index = 0; index < kCards; ++index) {
    // Relies on the cards having kept their own grades while the GM arrays were overwritten.
    GM->NUM_PlayerGrade[index] = Fighter(index).grade;
    GM->NUM_DroneGrade[index] = Drone(index).grade;
  }
}

void Roster::ApplyEquippedPassives() {
  const int fighter = GM->NUM_currentPlayer;
  // The grade is taken from the card and not from NUM_PlayerGrade, so a grade forced there does
  // not count.
  const Passives own = FighterPassives(fighter, Fighter(fighter).grade);
  const int drone = GM->NUM_currentDrone;
  const Passives escort = DronePassives(drone, Drone(drone).grade, fighter);
  // Plain assignments, with the drone's share in separate fields, so calling this again replaces
  // the bonuses instead of adding to them.
  GM->NUM_playerAddAtk = own.attack;
  GM->NUM_playerAddDef = own.hp;
  GM->NUM_droneAddAtk = escort.missile;
  GM->NUM_playerAddAtk2 = escort.attack;
  GM->NUM_playerAddDef2 = escort.hp;
}

void Roster::ReloadCard(bool drone, int index) {
  Card(drone ? CraftKind::Drone : CraftKind::Fighter, index).Load();
}

void Roster::PlayUnlockEffect() {
  OBJ_UnlockEff->Restart();
}

void Roster::FrameCard(const CraftCard& card) {
  Object* frame = card.IsFighter() ? OBJ_PlayerSelectImg : OBJ_DroneSelectImg;
  // There is one frame for each kind, so moving it to this card also takes it off the previous
  // one.
  frame->SetParent(card.object, Vec3(0));
  frame->Show();
}

void Roster::MarkEquipped(const CraftCard& card) {
  Object* mark = card.IsFighter() ? OBJ_PlayerEquipImg : OBJ_DroneEquipImg;
  mark->SetParent(card.object, {-100, 50, 0});
  mark->Show();
}
