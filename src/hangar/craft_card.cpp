/*
 * Loads, draws and unlocks the cards of fighters and drones, which share one base and branch on
 * IsFighter where their prefs, prices or texts differ. Load copies a craft's prefs into the card
 * and GM, GradeSet redraws the small card, and Choose puts a craft on its kind's large panel
 * through Text. GM and the roster hold the shared state: the shown and equipped indices, pieces,
 * bonuses and badges. TakeOwnership records an unlock before it is announced, because the redraw
 * and the badges ask whether the craft is owned.
 */
#include "hangar/craft_card.h"

#include <algorithm>

#include "core/back_key.h"
#include "core/core_prefs.h"
#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/palette.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "hangar/hangar_rules.h"
#include "hangar/roster.h"
#include "hangar/skill_info.h"
#include "online/social_mnger.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(CraftPanel);
REGISTER_COMPONENT(PlayerSelect);
REGISTER_COMPONENT(PlayerDroneSelect);

namespace {

constexpr Color kGradeColors[] = {
    Color{0.62f, 0.66f, 0.7f}, Color{0.35f, 0.88f, 0.35f}, Color{0.29f, 0.66f, 1},
    Color{0.7f, 0.42f, 1},     Color{1, 0.6f, 0.18f},      Color{1, 0.29f, 0.29f},
    Color{1, 0.44f, 0.82f},    Color{1, 0.82f, 0.29f},
};

// Crafts from index 5 on are bought, and index 3 comes from attendance; for the rest, Choose asks
// MeetsFreeUnlock.
constexpr int kFirstBoughtCraft = 5;
constexpr int kAttendanceCraft = 3;

// References to the pref families of one kind, so that loading and saving are written once for
// both. Prefs are numbered from 1, which is why callers use index + 1.
struct Names {
  const PrefFamily<int>& level;
  const PrefFamily<int>& grade;
  const PrefFamily<int>& unlock;
  const PrefFamily<int>& piece;
};

Names NamesOf(CraftKind kind) {
  if (kind == CraftKind::Fighter) {
    return {kPlayerLevelPref, kPlayerGradePref, kPlayerUnlockPref, kPlayerPiecePref};
  }
  return {kDroneLevelPref, kDroneGradePref, kDroneUnlockPref, kDronePiecePref};
}

}  // namespace

Color GradeColor(int grade) {
  // The clamp gives a grade outside the table the nearest end, so 9 takes the eighth colour.
  return kGradeColors[std::clamp(grade, 0, static_cast<int>(std::size(kGradeColors)) - 1)];
}

void CraftPanel::Bind(Binder& bind) {
  BIND(unlockUI, lockUI, lockMessageBox, lockMessage, lockAttendance, lockOffers, craftName,
       craftCrest, craftLevel, attack, needCoins, buyGems, pieces, pieceBar, levelUpBtn,
       maxLevelBtn, evolveBtn, maxEvolveBtn, equipBtn, equippedMark, upgradeEff);
  // Text writes hp for fighters alone, so a drone panel can do without it.
  BIND_OPTIONAL(hp);
}

void CraftCard::Bind(Binder& bind) {
  BIND(OBJ_evolveIcon, OBJ_unlockIcon, OBJ_lockIcon, pieceCounter_, gradeFrame_, gradeCrest_,
       levelTag_, levelBadge_);
}

void PlayerSelect::Bind(Binder& bind) {
  CraftCard::Bind(bind);
  BIND(NUM_player, NUM_playerGrade, NUM_needGemsBuyPlayer, NUM_unlockStage, NUM_unlockDifficult);
  OPERATIONS(&PlayerSelect::PlayerChoice);
}

void PlayerDroneSelect::Bind(Binder& bind) {
  CraftCard::Bind(bind);
  BIND(NUM_drone, NUM_droneGrade, NUM_needGemsBuyDrone, NUM_unlockGoal);
  OPERATIONS(&PlayerDroneSelect::DroneChoice);
}

void CraftCard::OnEnable() {
  MaxGrade = kTopGrade;
  GradeSet();
}

CraftPanel& CraftCard::Panel() const {
  return GM->roster->Panel(kind);
}

bool CraftCard::IsShown() const {
  return index == (IsFighter() ? GM->NUM_tempUiPlayer : GM->NUM_tempUiDrone);
}

bool CraftCard::IsEquipped() const {
  return index == (IsFighter() ? GM->NUM_currentPlayer : GM->NUM_currentDrone);
}

int CraftCard::Pieces() const {
  return IsFighter() ? GM->NUM_AirplanePiece[index] : GM->NUM_DronePiece[index];
}

int CraftCard::PriceOfLevel() const {
  return IsFighter() ? Get_UpgradeCoin(level) : DroneLevelPrice(level);
}

// Both rules look at the level of craft 0 and at GM's current values, so the answer is the same
// for whichever card of the kind asks.
bool CraftCard::IsFreeLevel() const {
  return IsFighter() ? IsFreeFighterLevel(GM->NUM_PlayerLevel[0], GM->NUM_currentLevel_Plane)
                     : IsFreeDroneLevel(GM->NUM_DroneLevel[0], GM->NUM_currentDrone);
}

void CraftCard::Load() {
  const Names names = NamesOf(kind);
  const int number = index + 1;
  level = std::min(names.level[number].Count(), kLevelCeiling);
  if (names.grade[number].Exists()) {
    grade = std::clamp(names.grade[number].Get(), 0, kTopGrade);
  } else {
    // The first load finds no stored grade and saves the one the card came with, which later loads
    // then read back.
    names.grade[number].Set(grade);
  }
  if (IsFighter()) {
    if (kPlayerGradePlusPref[number].Exists()) {
      gradePlus = kPlayerGradePlusPref[number].Get() > 0 ? 1 : 0;
    }
    GM->NUM_PlayerLevel[index] = level;
    GM->NUM_PlayerGrade[index] = grade;
  } else {
    GM->NUM_DroneLevel[index] = level;
    GM->NUM_DroneGrade[index] = grade;
  }
  unlock = names.unlock[number].Get();
  if (unlock > 0 && index != 0) {
    OBJ_lockIcon->Hide();
  }
  // GradeCheck needs the grade and plus mark just loaded, and GradeSet prints the piece counts
  // that these two calls provide.
  GradeCheck();
  PieceLoad();
  GradeSet();
  if (IsEquipped()) {
    GM->roster->MarkEquipped(*this);
    Choose();
  }
}

void CraftCard::GradeCheck() {
  const GradeNeeds needs =
      IsFighter() ? FighterGradeNeeds(grade, gradePlus > 0) : DroneGradeNeeds(grade);
  maxLevel = needs.maxLevel;
  evolvePieces = needs.pieces;
}

void CraftCard::Check_NeedGem() {
  needGems =
      IsFighter() ? FighterGradeNeeds(grade, gradePlus > 0).gems : DroneGradeNeeds(grade).gems;
}

void CraftCard::PieceLoad() {
  const int pieces = NamesOf(kind).piece[index + 1].Count();
  (IsFighter() ? GM->NUM_AirplanePiece : GM->NUM_DronePiece)[index] = pieces;
}

// Counts are changed in GM's array first; this stores that number and redraws.
void CraftCard::PieceSave() {
  NamesOf(kind).piece[index + 1].Set(Pieces());
  GradeSet();
}

void CraftCard::LevelSave() {
  NamesOf(kind).level[index + 1].Set(level);
}

// The evolve icon needs ownership, a grade below the top and enough pieces: 30/30 shows it, 29/30
// does not.
void CraftCard::GradeSet() {
  pieceCounter_->SetText(fmt::format("{}/{}", Pieces(), evolvePieces));
  levelTag_->SetText(fmt::format("Lv.{}", level));
  gradeCrest_->sprite = Sprite(fmt::format("icons/grade_{}", grade));
  gradeFrame_->color = IsOwned() ? GradeColor(grade) : kLockedColor;
  OBJ_lockIcon->SetActive(!IsOwned());
  OBJ_evolveIcon->SetActive(IsOwned() && !IsTop() && Pieces() >= evolvePieces);
}

void CraftCard::TakeOwnership(int state) {
  NamesOf(kind).unlock[index + 1].Set(state);
  unlock = state;
  GradeSet();
  OBJ_unlockIcon->Hide();
  OBJ_lockIcon->Hide();
  if (IsFighter()) {
    GM->roster->ShowNewFighterMarks();
  }
}

// A fighter's stage record must be above unlockDifficult: with a value of 1, a record of 1 is too
// low and 2 is enough. Drones take the star count, where reaching the goal suffices.
bool CraftCard::MeetsFreeUnlock() const {
  if (IsFighter()) {
    return kStageRecordPref[unlockStage].Get() > unlockDifficult;
  }
  return GM->NUM_stars >= unlockGoal;
}

std::string CraftCard::LockMessage() const {
  const LocalizingMnger& texts = *GM->LocalMng;
  if (index >= kFirstBoughtCraft) {
    // Bought fighters count from entry 0 of their table, so craft 7 reads entry 2. The drone text
    // is a translated pattern, unknown when compiling, hence fmt::runtime; a pattern that asks for
    // more than the two names given throws.
    return IsFighter() ? texts.STR_playerUnlock[index - kFirstBoughtCraft]
                       : fmt::format(fmt::runtime(texts.STR_droneUnlock),
                                     texts.STR_droneName[index], texts.STR_playerName[index]);
  }
  if (index == kAttendanceCraft) {
    return texts.SRT_etc[7];
  }
  if (IsFighter()) {
    return fmt::format("{}{} (<color=#FF00C9>{}</color>) {}", texts.STR_upgrade[8], unlockStage,
                       texts.STR_gameMenu[unlockDifficult + 4], texts.STR_upgrade[9]);
  }
  return fmt::format("{} ({}/{})", texts.STR_upgrade[10], GM->NUM_stars, unlockGoal);
}

void CraftCard::ShowLocked() {
  CraftPanel& panel = Panel();
  panel.lockMessage->SetText(LockMessage());
  panel.lockAttendance->SetActive(index == kAttendanceCraft);
  for (int offer = 0; offer < static_cast<int>(panel.lockOffers.size()); ++offer) {
    // Offer 0 belongs to craft 5, offer 1 to craft 6; a craft below 5 shows none.
    panel.lockOffers[offer]->SetActive(index == kFirstBoughtCraft + offer);
  }
  panel.unlockUI->Hide();
  panel.lockUI->Show();
}

void CraftCard::AnnounceOwnership() const {
  if (IsFighter()) {
    GM->social->SetAchievement_plane();
  } else {
    GM->social->SetAchievement_drone();
  }
  GM->questManager->Check_QuestAlarm();
}

// The flag is one per kind and lives in the roster. Clearing it through the reference makes
// several level-ups on a shown card end in a single event with the level reached.
void CraftCard::ReportPendingLevelUp() const {
  bool& pending = IsFighter() ? GM->roster->OK_upgradePlane : GM->roster->OK_upgradeDrone;
  if (!pending) {
    return;
  }
  pending = false;
  if (IsFighter()) {
    GM->social->Event_PlaneLevelUp(index, level);
  } else {
    GM->social->Event_DroneLevelUp(index, level);
  }
}

// Ownership comes first, since AlarmCheck leaves early for a craft that is not owned.
void CraftCard::UnlockFree() {
  TakeOwnership(UnlockState_Earned);
  AnnounceOwnership();
  GM->AS_respwan->Play();
  GM->roster->PlayUnlockEffect();
  AlarmCheck();
  Panel().unlockUI->Show();
  Panel().lockUI->Hide();
}

void CraftCard::Choose() {
  CraftPanel& panel = Panel();
  if (IsOwned()) {
    panel.unlockUI->Show();
    panel.lockUI->Hide();
  } else {
    // The stage or star test knows nothing of attendance or purchase, so those crafts are ruled
    // out before it is asked.
    const bool earnsNow =
        index != kAttendanceCraft && index < kFirstBoughtCraft && MeetsFreeUnlock();
    ShowLocked();
    if (earnsNow) {
      UnlockFree();
    }
    // An earlier shake is killed first, so quick repeated taps do not run two on one box.
    KillTweens(panel.lockMessageBox);
    ShakePosition(panel.lockMessageBox, 0.5f, 5);
    GM->AS_cancel->Play();
  }
  // Asked after a possible UnlockFree, so a craft just earned can be equipped at once.
  panel.equipBtn->SetInteractable(!IsEquipped());
  panel.equipBtn->object->SetActive(IsOwned() && !IsEquipped());
  panel.equippedMark->SetActive(IsOwned() && IsEquipped());

  // The level-ups of the card shown before are reported as this one takes its place.
  GM->roster->ShownCard(kind).ReportPendingLevelUp();
  if (IsFighter()) {
    GM->NUM_tempUiPlayer = index;
    GM->lobby->ShowCraft(index, GM->NUM_currentDrone);
  } else {
    GM->NUM_tempUiDrone = index;
    GM->lobby->ShowCraft(GM->NUM_currentPlayer, index);
  }
  Text();
  GM->skillInfo->Close_SkillInfo();
  GM->skillInfo->SetIcons(kind, index);
}

// The bonus is shown beside the value, not multiplied in: 120 with 15 percent reads 120 +15%, and
// a bonus of 0 is left out.
std::string CraftCard::Boosted(float value, float percent) const {
  if (percent == 0) {
    return fmt::format("{} ", value);
  }
  return fmt::format(
      "{} <b><size=80><color=#A1FF00>+{}</color></size></b><b><size=70><color=#A1FF00>%</color>"
      "</size></b>",
      value, percent);
}

void CraftCard::Text() {
  CraftPanel& panel = Panel();
  const LocalizingMnger& texts = *GM->LocalMng;
  needCoins = PriceOfLevel();
  const bool free = IsFreeLevel();
  panel.needCoins->SetText(free ? texts.STR_upgrade[12] : fmt::format("{}", needCoins));
  panel.needCoins->color = PriceColor(free || GM->NUM_coin >= needCoins);
  Check_NeedGem();
  for (Label* price : panel.buyGems) {
    price->SetText(fmt::format("{}", buyGems));
    price->color = PriceColor(GM->NUM_gem >= buyGems);
  }
  // SkillCheck fills the bonus fields in GM that Boosted prints further down, so it has to come
  // before them.
  SkillCheck();
  const bool capped = level >= maxLevel;
  panel.maxLevelBtn->SetActive(capped);
  panel.levelUpBtn->SetActive(!capped);
  panel.maxEvolveBtn->SetActive(IsTop());
  panel.evolveBtn->SetActive(!IsTop() && Pieces() >= evolvePieces);
  GM->roster->FrameCard(*this);

  const bool plus = IsFighter() && gradePlus > 0;
  const std::string& prefix =
      plus ? texts.STR_playerGradePlus[grade] : texts.STR_playerGrade[grade];
  panel.craftName->SetText(prefix +
                           (IsFighter() ? texts.STR_playerName : texts.STR_droneName)[index]);
  panel.craftCrest->sprite = Sprite(fmt::format("icons/grade_{}", grade));
  panel.craftLevel->SetText(fmt::format("LV. {} / <color=orange>{}</color>", level, maxLevel));
  const CardStats shown = ShownStats(level);
  if (IsFighter()) {
    // These GM values follow the level alone, 80 and 40 at level 10, while the panel prints
    // ShownStats.
    GM->NUM_playerAtk = static_cast<float>(level * 8);
    GM->NUM_playerHp = static_cast<float>(level * 4);
    panel.attack->SetText(
        Boosted(static_cast<float>(shown.attack), GM->NUM_playerAddAtk + GM->NUM_playerAddAtk2));
    panel.hp->SetText(
        Boosted(static_cast<float>(shown.hp), GM->NUM_playerAddDef + GM->NUM_playerAddDef2));
  } else {
    GM->NUM_playerAtkMissile = static_cast<float>(level * 8);
    panel.attack->SetText(Boosted(static_cast<float>(shown.attack), GM->NUM_droneAddAtk));
  }
  panel.pieces->SetText(fmt::format("{}/{}", Pieces(), evolvePieces));
  // At least 1, so a craft that needs no pieces does not give the bar an empty range.
  panel.pieceBar->SetMax(static_cast<float>(std::max(evolvePieces, 1)));
  panel.pieceBar->SetValue(static_cast<float>(Pieces()));
  GradeSet();
}

void CraftCard::SkillCheck() {
  GM->skillInfo->ShowGrade(grade);
  if (IsFighter()) {
    const Passives passives = FighterPassives(index, grade);
    GM->NUM_playerAddAtk = passives.attack;
    GM->NUM_playerAddDef = passives.hp;
  } else {
    // A drone's passives depend on the equipped fighter. The attack and hp shares go to separate
    // fields, which Text adds to the fighter's own.
    const Passives passives = DronePassives(index, grade, GM->NUM_currentPlayer);
    GM->NUM_droneAddAtk = passives.missile;
    GM->NUM_playerAddAtk2 = passives.attack;
    GM->NUM_playerAddDef2 = passives.hp;
  }
  GM->skillInfo->EndNewSkillEffect();
}

// Adds to the roster's count and raises shared badges without clearing them, so a second run for
// the same card would count it twice.
void CraftCard::AlarmCheck() {
  levelBadge_->Hide();
  if (!IsOwned()) {
    return;
  }
  needCoins = PriceOfLevel();
  if (GM->NUM_coin >= needCoins && level < maxLevel) {
    levelBadge_->Show();
    ++GM->roster->NUM_AlarmUpgrade;
    GM->OBJ_Alarm[Alarm_Upgrade]->Show();
    GM->OBJ_Alarm[IsFighter() ? Alarm_UpgradePlane : Alarm_UpgradeDrone]->Show();
    GM->OBJ_Alarm[Alarm_UpgradeHint]->Show();
  }
}

bool PlayerSelect::Check_Upgrade() {
  needCoins = Get_UpgradeCoin(level);
  return GM->NUM_coin >= needCoins && level < maxLevel;
}

// Raises the card's icon in any game state, but the popup only on the map. Ownership is not
// written here.
void PlayerSelect::Unlock_PlaneFree() {
  OBJ_unlockIcon->Show();
  if (GM->GS != GameState::MapMenu) {
    return;
  }
  Roster& roster = *GM->roster;
  // The back key would leave the map under the popup; the popup's own buttons take the fighter.
  GM->backKey->BackKey_Lock();
  GM->AS_Unlock->Play();
  GM->OK_getPlanePopup = true;
  GM->NUM_tempUiPlayer = index;
  roster.getPlanePicture_->sprite = IMG_AirplanePiece(index);
  roster.getPlaneName_->SetText(GM->LocalMng->STR_playerGrade[grade] +
                                GM->LocalMng->STR_playerName[index]);
  roster.OBJ_GetPlanePopup->Show();
  PunchScale(roster.OBJ_GetPlanePopup->Find("window"), {-0.2f, -0.2f, 0}, 0.5f);
  roster.HideNewFighterMark(index);
}
