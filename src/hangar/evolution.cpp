/*
 * Runs the evolve preview and the show that follows an evolve, for the card that GM->roster
 * reports as shown. The preview reads the card before the step and works out what comes next,
 * while the show reads it after the step and works back to the old cap, so Go_EvolveMenu must run
 * once the card holds its new grade. The buttons pass the payment on to the fighter's or the
 * drone's upgrade component. GM->GS tells which screen is open, and hangarState_ keeps the hangar
 * state that Close_EvolveMenu gives back.
 */
#include "hangar/evolution.h"

#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/popup.h"
#include "hangar/craft_card.h"
#include "hangar/hangar_menu.h"
#include "hangar/hangar_prefs.h"
#include "hangar/player_upgrade.h"
#include "hangar/roster.h"
#include "hangar/skill_info.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(Evolution);

void Evolution::Bind(Binder& bind) {
  BIND(OBJ_EvolveInfoMenu, gradeBefore_, gradeAfter_, crestBefore_, crestAfter_, capBefore_,
       capAfter_, newSkill_, newSkillPanel_, requirements_, piecesText_, piecesBar_, getPiecesBtn_,
       gemsNeeded_, evolveButton_, evolvePrice_, gemHint_, droneDecoration_, previewPicture_,
       freeOffer_, freePrice_, levelHint_);
  BIND(OBJ_EvolveMenu, showTitle_, showName_, showCrest_, showCapCaption_, showCapBefore_,
       showCapArrow_, TXT_maxlevel, fighterBackground_, droneBackground_, showSkillCaption_,
       showSkill_, showSkillPanel_, showSkillGlow_, showFlash_, showBurst_, showCharge_);
  OPERATIONS(&Evolution::Go_EvolveInfoMenu, &Evolution::Go_EvolveInfoMaxLevelBtn,
             &Evolution::EvolveCheckGemBtn, &Evolution::EvolveFreeBtn,
             &Evolution::Close_EvolveInfoMenu);
}

CraftCard& Evolution::Card() const {
  return GM->roster->ShownCard();
}

// Reads the gem price from the grade tables, not from the card's own needGems. A fighter at grade
// 0 without plus costs 60, with plus 130; a drone has no plus step, so its grade alone decides.
int Evolution::PriceOf(const CraftCard& card) const {
  return card.IsFighter() ? FighterGradeNeeds(card.grade, card.gradePlus > 0).gems
                          : DroneGradeNeeds(card.grade).gems;
}

// The preference families count from 1, so keys 1 and 2 belong to cards 0 and 1. One evolve
// recorded for either fighter ends the offer for both. The card must also be ready in level and
// pieces, which for a fighter at grade 0 means level 20 and 45 pieces, so gems are all that can
// still be lacking.
bool Evolution::OffersFirstEvolve(const CraftCard& card) const {
  const bool evolved = kPlayerGradePref[1].Count() > 0 || kPlayerGradePlusPref[1].Count() > 0 ||
                       kPlayerGradePref[2].Count() > 0 || kPlayerGradePlusPref[2].Count() > 0;
  return card.IsFighter() && card.index <= 1 && !evolved && card.level >= card.maxLevel &&
         card.Pieces() >= card.evolvePieces;
}

// OK_evolve chooses between two forms of the same preview: non-zero shows the evolve button with
// its price, zero shows the requirements and perhaps the discounted first evolve. A card at its
// top step is refused with a sound before any state changes.
void Evolution::Go_EvolveInfoMenu(int OK_evolve) {
  CraftCard& card = Card();
  if (card.IsTop()) {
    GM->AS_cancel->Play();
    return;
  }
  using enum GameState;
  const GameState state = GM->GS;
  // Remembers where to return. A call made from the preview or the show itself matches neither
  // branch, so the state stored earlier is kept; otherwise closing would lead back to the evolve
  // screen instead of the hangar.
  if (state == UpgradeMenu_Map || state == UpgradeMenu_Mode || state == UpgradeMenu_Weekly) {
    hangarState_ = state;
  } else if (state != EvolveInfoMenu && state != EvolveMenu) {
    hangarState_ = UpgradeMenu;
  }
  GM->GS = GameState::EvolveInfoMenu;
  DropIn(OBJ_EvolveInfoMenu);
  // The preview stands alone: the card panel beneath comes back when it closes.
  GM->hangarMenu->ShowPanels(false);
  GM->skillInfo->OBJ_skillMenu->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  GM->OBJ_IconBarMenu->Hide();
  GM->playerUpgrade->Num_CurrentPlane = GM->NUM_tempUiPlayer;
  levelHint_->object->SetActive(card.level < card.maxLevel);

  const bool fighter = card.IsFighter();
  const int grade = card.grade;
  const bool plus = fighter && card.gradePlus > 0;
  // One step raises the level cap by 10 for a fighter and by 20 for a drone, in line with the
  // grade tables: a new fighter goes from 20 to 30, a new drone from 20 to 40. Go_EvolveMenu2 uses
  // the same two numbers and must change with them.
  const int step = fighter ? 10 : 20;
  droneDecoration_->SetActive(!fighter);
  previewPicture_->sprite = fighter ? IMG_AirplanePiece(card.index) : IMG_DronePiece(card.index);
  capBefore_->SetNumber(card.maxLevel);
  capAfter_->SetNumber(card.maxLevel + step);

  const auto [before, after] = EvolveLabels(card.kind, grade, plus);
  // A fighter needs two steps for a new letter: grade 0 goes to grade 0 with plus, then to grade
  // 1. A drone gains a letter each time. Only such a full step changes the grade, its colour and
  // its crest, or opens a skill.
  const bool fullStep = !fighter || plus;
  const int gradeAfter = fullStep ? grade + 1 : grade;
  gradeBefore_->SetText(std::string(before));
  gradeBefore_->color = GradeColor(grade);
  gradeAfter_->SetText(std::string(after));
  gradeAfter_->color = GradeColor(gradeAfter);
  crestBefore_->sprite = Sprite(fmt::format("icons/grade_{}", grade));
  crestAfter_->sprite = Sprite(fmt::format("icons/grade_{}", std::min(gradeAfter, kTopGrade)));
  const bool opensSkill = fullStep && grade < 5;
  newSkill_->SetActive(opensSkill);
  if (opensSkill) {
    newSkillPanel_->Fill(card.kind, card.index, grade + 1);
  }

  // The evolve button shows the price it pays; the max-level button what the step needs.
  const bool showsPrice = OK_evolve != 0;
  evolveButton_->SetActive(showsPrice);
  requirements_->SetActive(!showsPrice);
  const int price = PriceOf(card);
  for (Label* label : {evolvePrice_.Get(), gemsNeeded_.Get()}) {
    label->SetNumber(price);
    label->color = PriceColor(GM->NUM_gem >= price);
  }
  gemHint_->SetActive(GM->NUM_gem < price);
  piecesText_->SetText(fmt::format("{}/{}", card.Pieces(), card.evolvePieces));
  // A maximum of at least 1 keeps the bar's range from being empty when no pieces are needed.
  piecesBar_->SetMax(static_cast<float>(std::max(card.evolvePieces, 1)));
  piecesBar_->SetValue(static_cast<float>(card.Pieces()));
  getPiecesBtn_->SetInteractable(card.Pieces() < card.evolvePieces);
  freeOffer_->SetActive(!showsPrice && OffersFirstEvolve(card));
  // With the discount of 50, a price of 60 shows as 10; a price below the discount shows as 0 and
  // not as a negative number.
  freePrice_->SetNumber(std::max(price - kFirstEvolveDiscount, 0));
}

void Evolution::Go_EvolveInfoMaxLevelBtn() {
  // The card of the tab that is open: a drone's cap is tested on the drone tab.
  if (Card().IsTop()) {
    GM->AS_cancel->Play();
    return;
  }
  Go_EvolveInfoMenu(0);
}

void Evolution::EvolveCheckGemBtn() {
  if (GM->OK_dronMenu) {
    GM->droneUpgrade->Evolve_Drone();
  } else {
    GM->playerUpgrade->Evolve_Player();
  }
}

// The offer is hidden first and then tested again, so a press that comes after the fighter has
// evolved or changed buys nothing. Only the fighter's upgrade is called, because OffersFirstEvolve
// refuses drones.
void Evolution::EvolveFreeBtn() {
  freeOffer_->Hide();
  if (OffersFirstEvolve(Card())) {
    GM->playerUpgrade->EvolveWithDiscount(kFirstEvolveDiscount);
  }
}

void Evolution::Go_EvolveMenu() {
  RestartRoutine(&Evolution::Go_EvolveMenu2);
}

// Shows the hint even if the preview had it hidden. The running tween is killed first, so that
// repeated refusals do not stack shakes on one another.
void Evolution::ShakeLevelHint() {
  Object* hint = levelHint_->object;
  hint->Show();
  KillTweens(hint);
  ShakePosition(hint, 1, 10);
}

// Plays the show as a coroutine, each co_await holding the next part back. Parts are hidden at the
// start and revealed in turn, so a show that was cut short leaves nothing behind for the next one.
Routine Evolution::Go_EvolveMenu2() {
  CraftCard& card = Card();
  const bool fighter = card.IsFighter();
  const int step = fighter ? 10 : 20;
  // The card already has its new cap, so the old one is found by subtraction: a fighter now capped
  // at 30 counts up from 20.
  const int beforeLevel = card.maxLevel - step;
  const LocalizingMnger& texts = *GM->LocalMng;

  GM->GS = GameState::EvolveMenu;
  OBJ_EvolveInfoMenu->Hide();
  OBJ_EvolveMenu->Show();
  GM->hangarMenu->ShowPanels(false);
  GM->skillInfo->OBJ_skillMenu->Hide();
  GM->OBJ_IconGroup->Hide();
  GM->OBJ_IconBtn[IconBtn_Back]->Hide();
  GM->OBJ_IconBarMenu->Parent()->Hide();
  GM->hangarMenu->PlaceModels(-200, 215, fighter, !fighter);
  // This must follow PlaceModels, which sets the drone group's position and scale back.
  if (!fighter) {
    GM->hangarMenu->CentreDrone(80, 1.8f);
  }
  for (Object* part :
       std::initializer_list<Object*>{showTitle_, showName_->object->Parent(), showCapCaption_,
                                      showCapBefore_->object, showCapArrow_, TXT_maxlevel->object,
                                      showSkillCaption_, showSkill_, showFlash_, showBurst_}) {
    part->Hide();
  }
  fighterBackground_->SetActive(fighter);
  droneBackground_->SetActive(!fighter);
  showCharge_->Restart();
  GM->AS_Evolve->Play();
  GM->vibration->Vibration_Loop(30, 0.05f);
  co_await WaitForSeconds(1.9f);

  GM->AS_Evolve->Stop();
  showCharge_->Hide();
  co_await WaitForSeconds(0.2f);

  GM->AS_Unlock->Play();
  showFlash_->Restart();
  showBurst_->Restart();
  GM->hangarMenu->PunchModel(fighter);
  Vibration::CreateOneShot(10, 200);
  const bool plus = fighter && card.gradePlus > 0;
  const std::string& prefix =
      plus ? texts.STR_playerGradePlus[card.grade] : texts.STR_playerGrade[card.grade];
  showName_->SetText(prefix + (fighter ? texts.STR_playerName : texts.STR_droneName)[card.index]);
  showCrest_->sprite = Sprite(fmt::format("icons/grade_{}", card.grade));
  showName_->object->Parent()->Show();
  showTitle_->Show();
  co_await WaitForSeconds(1);

  showCapCaption_->Show();
  showCapBefore_->SetNumber(beforeLevel);
  showCapBefore_->object->Show();
  showCapArrow_->Show();
  co_await WaitForSeconds(0.5f);

  TXT_maxlevel->object->Show();
  TXT_maxlevel->SetNumber(beforeLevel);
  TXT_maxlevel->fontSize = 300;
  co_await WaitForSeconds(0.05f);
  for (int tick = 1; tick <= 10; ++tick) {
    GM->AS_click->Play();
    Vibration::CreateOneShot(10, 50);
    // Multiplying before dividing keeps the count exact: a fighter gains 1 each tick and a drone
    // 2, and the tenth tick lands on the new cap. The font size alternates for a pulse, and the
    // last tick is held at the smaller size so the number comes to rest there.
    TXT_maxlevel->SetNumber(beforeLevel + tick * step / 10);
    TXT_maxlevel->fontSize = tick % 2 == 1 || tick == 10 ? 230 : 300;
    if (tick < 10) {
      co_await WaitForSeconds(0.05f);
    }
  }

  // The plus flag is read after the step. A fighter that has it set has only reached the plus of
  // its old letter, which opens no skill.
  const bool opensSkill = !plus && card.grade <= 4;
  if (opensSkill) {
    co_await WaitForSeconds(0.5f);
    showSkillCaption_->Show();
    co_await WaitForSeconds(0.5f);
    GM->AS_ShieldOff->Play();
    GM->vibration->Vibration_Button();
    showSkill_->Show();
    showSkillGlow_->Restart();
    showSkillPanel_->Fill(card.kind, card.index, card.grade);
    GM->skillInfo->StartNewSkillEffect(card.grade);
  }

  co_await WaitForSeconds(1);
  GM->OBJ_IconBarMenu->Parent()->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->Show();
  // Frees the back key at the natural end of the show. Close_EvolveMenu does the same when it
  // stops the routine early, since this line is then never reached.
  GM->OK_backLock = false;
}

void Evolution::Close_EvolveInfoMenu() {
  if (GM->GS != GameState::EvolveInfoMenu && GM->GS != GameState::EvolveMenu) {
    return;
  }
  OBJ_EvolveInfoMenu->Hide();
  Close_EvolveMenu();
}

// Serves both screens, as the preview and the show hide much the same parts of the hangar. In any
// other state it does nothing, so a late call cannot overwrite GM->GS.
void Evolution::Close_EvolveMenu() {
  if (GM->GS != GameState::EvolveMenu && GM->GS != GameState::EvolveInfoMenu) {
    return;
  }
  // Stopping the routine drops its remaining steps, including the one that unlocks the back key,
  // so the key is unlocked here.
  if (IsScheduled(&Evolution::Go_EvolveMenu2)) {
    StopRoutine(&Evolution::Go_EvolveMenu2);
    GM->OK_backLock = false;
  }
  GM->GS = hangarState_;
  OBJ_EvolveMenu->Hide();
  GM->skillInfo->OBJ_skillMenu->Show();
  GM->hangarMenu->ShowPanels(true);
  GM->OBJ_IconGroup->Show();
  // The lobby's tab has the icon bar; a hangar opened from elsewhere has the back button.
  const bool tab = hangarState_ == GameState::UpgradeMenu;
  GM->OBJ_IconBarMenu->SetActive(tab);
  // The show hides the bar's parent, while the preview hides the bar itself; both have to be put
  // right.
  GM->OBJ_IconBarMenu->Parent()->Show();
  GM->OBJ_IconBtn[IconBtn_Back]->SetActive(!tab);
  // The show moved and scaled the models, so they go back to their places for the open tab, and
  // the card's texts are written again with its present values.
  GM->hangarMenu->PlaceTabModels();
  GM->roster->ShownCard().Text();
}
