/*
 * Sells and gives away boxes of craft pieces, then plays the show that reveals them. A paid tap
 * goes through BuyBox, which checks the chance-up slots and the gems; a free box goes straight to
 * Open. Open draws the crafts and stores pieces, keys and mission progress before SupplyShow
 * starts, so the routine only reads the Opening it is handed. GM->OK_backLock is held while the
 * show runs, and GM->OK_supplyResult is set once it has finished. Close_SupplyShuffle stops the
 * routine and clears both flags.
 */
#include "hangar/supply_gacha.h"

#include "core/core_prefs.h"
#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/wallet.h"
#include "hangar/chance_up.h"
#include "hangar/craft_card.h"
#include "hangar/hangar_menu.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "hangar/supply_exchange.h"
#include "online/social_mnger.h"
#include "rewards/daily_mission.h"
#include "rewards/event_manager.h"
#include "rewards/event_mission.h"
#include "rewards/rewards_prefs.h"
#include "settings/localizing_mnger.h"
#include "settings/sound.h"
#include "settings/vibration.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(SupplyGacha);

namespace {

// An index into the five result cards. A single draw borrows this card, but kSingleSlotPlace
// replaces the card's own place in kFiveSlots.
constexpr int kSingleSlot = 3;

// Where each slot's card stands: one box in the middle, five in two rows.
constexpr Vec3 kFiveSlots[] = {
    {-440, 330, 0}, {0, 330, 0}, {440, 330, 0}, {-220, -110, 0}, {220, -110, 0}};
constexpr Vec3 kSingleSlotPlace{0, 120, 0};

}  // namespace

void SupplyGacha::Bind(Binder& bind) {
  BIND(OBJ_SupplyMenu, supplyScroll, TXT_supplyBtnGem, TXT_supplyBtnGem5, TXT_supplyBtnDroneGem,
       TXT_supplyBtnDroneGem5, IMG_supplyShuffleSkip);
  BIND(OBJ_SupplyResultMenu, resultTitle_, closeButton_, OBJ_SupplyResultIcon,
       IMG_SupplyResultPiece, TXT_ResultAirplanePiece, resultName_, resultPlate_, resultCrest_,
       resultPieceIcon_, resultBurst_, OBJ_SupplyResultKey, resultKeyIcon_, resultKeyAmount_,
       resultKeyCount_, OBJ_boxOpen, boxBody_, boxLid_, boxRays_, boxBurst_, boxGlow_);
  OPERATIONS(&SupplyGacha::Go_SupplyShuffle1, &SupplyGacha::Go_SupplyShuffle5,
             &SupplyGacha::Go_SupplyShuffleDrone1, &SupplyGacha::Go_SupplyShuffleDrone5,
             &SupplyGacha::Skip_SupplyShuffle, &SupplyGacha::Close_SupplyShuffle,
             &SupplyGacha::Go_SupplyMenu);
}

void SupplyGacha::OnStart() {
  IMG_supplyShuffleSkip->SetActive(kSupplyShuffleSkipPref.Get() == 1);
  SupplyNeedGemCheck();
}

// The boxes live on the shop's supply tab; the hangar's button leads there.
void SupplyGacha::Go_SupplyMenu() {
  GM->shopMenus->Go_SupplyShopFromPopup();
  // The box of the tab that led here, whole and in the middle.
  supplyScroll->Reveal(*OBJ_SupplyMenu[GM->OK_dronMenu ? 1 : 0]);
  // The gems may have changed since OnStart, so the price colours are worked out again on each
  // visit.
  SupplyNeedGemCheck();
  IMG_supplyShuffleSkip->SetActive(kSupplyShuffleSkipPref.Get() == 1);
}

void SupplyGacha::ShowKeyCounters() {
  GM->supplyExchange->ShowKeys();
}

// The argument is ignored: a single box draws from SupplyGroup_All whatever the button passes.
void SupplyGacha::Go_SupplyShuffle1(int) {
  BuyBox(CraftKind::Fighter, 1, SupplyGroup_All);
}

// The comparison folds the argument to 0 or 1 before the cast, so 3 gives the same group as 1.
void SupplyGacha::Go_SupplyShuffle5(int supplyGroup) {
  BuyBox(CraftKind::Fighter, kMostDraws, static_cast<SupplyGroup>(supplyGroup != 0));
}

void SupplyGacha::Go_SupplyShuffleDrone1(int) {
  BuyBox(CraftKind::Drone, 1, SupplyGroup_All);
}

void SupplyGacha::Go_SupplyShuffleDrone5(int supplyGroup) {
  BuyBox(CraftKind::Drone, kMostDraws, static_cast<SupplyGroup>(supplyGroup != 0));
}

// Nothing is spent until both early returns are passed, so a refused purchase changes neither gems
// nor pieces.
void SupplyGacha::BuyBox(CraftKind kind, int draws, SupplyGroup group) {
  if (draws == kMostDraws) {
    // A paid five needs its chance-up slots filled. The first empty one is opened instead of the
    // box, and the player has to buy again afterwards. Single and free boxes skip this.
    const int emptySlot = GM->chanceUp->FirstEmptySlot(kind);
    if (emptySlot >= 0) {
      GM->chanceUp->Open(kind, emptySlot);
      return;
    }
  }
  const int price = draws == 1 ? kSingleBoxGems : kFiveBoxGems;
  if (GM->NUM_gem < price) {
    // While a finished result is still up, a purchase that the gems don't cover ends silently; the
    // shortage popup appears only when no result is waiting to be closed.
    if (!GM->OK_supplyResult) {
      GM->shopMenus->Go_ShopPopup(Shortage::Gems);
    }
    return;
  }
  GM->wallet->GemSpend(price);
  // Open is evaluated as an argument, so the box is drawn and stored before the routine begins.
  // Stopping the show cannot undo it.
  StartRoutine(&SupplyGacha::SupplyShow, Open(kind, draws, false, group));
}

// The free openings bypass BuyBox, so they check no gems and no chance-up slots.
void SupplyGacha::Go_SupplyShuffle1_Free() {
  StartRoutine(&SupplyGacha::SupplyShow, Open(CraftKind::Fighter, 1, true, SupplyGroup_All));
}

void SupplyGacha::Go_SupplyShuffle5_Free() {
  StartRoutine(&SupplyGacha::SupplyShow,
               Open(CraftKind::Fighter, kMostDraws, true, SupplyGroup_All));
}

void SupplyGacha::Go_SupplyShuffleDrone1_Free() {
  StartRoutine(&SupplyGacha::SupplyShow, Open(CraftKind::Drone, 1, true, SupplyGroup_All));
}

void SupplyGacha::Go_SupplyShuffleDrone5_Free() {
  StartRoutine(&SupplyGacha::SupplyShow, Open(CraftKind::Drone, kMostDraws, true, SupplyGroup_All));
}

// Expects draws to be at most kMostDraws, the size of drawn. Entries past draws stay 0, which is
// also a craft index, so readers must stop at opening.draws.
SupplyGacha::Opening SupplyGacha::Open(CraftKind kind, int draws, bool free, SupplyGroup group) {
  const bool fighter = kind == CraftKind::Fighter;
  Opening opening{.kind = kind, .free = free, .draws = draws};
  const std::array<int, kChanceUpSlots>& picks = GM->chanceUp->Picks(kind);
  for (int draw = 0; draw < draws; ++draw) {
    // Read anew for each draw: the flag is saved right after the first fighter draw, so in a first
    // box of five only draw 0 is passed as the first ever. Drone draws never count as it.
    const bool firstEver = fighter && kTutoSupplyPref.Get() == 0;
    const int craft = DrawCraft(group, picks, firstEver);
    if (firstEver) {
      kTutoSupplyPref.Set(1);
    }
    opening.drawn[draw] = craft;
    if (fighter) {
      // Assigned, not added. A craft drawn twice in one box gets two additions in the wallet,
      // while this entry holds the amount of one draw.
      AirplaneRewardPieceNum[craft] = kPiecesPerDraw;
      GM->wallet->AddPlanePieces(craft, kPiecesPerDraw);
    } else {
      DroneResultPieceNum[craft] = kPiecesPerDraw;
      GM->wallet->AddDronePieces(craft, kPiecesPerDraw);
    }
  }
  // Only a paid box earns keys, one for each draw: five draws give 5. For a free box opening.keys
  // stays 0.
  if (!free) {
    opening.keys = draws;
    if (fighter) {
      GM->wallet->AddPlaneKeys(draws);
    } else {
      GM->wallet->AddDroneKeys(draws);
    }
  }
  if (fighter) {
    // Progress counts draws, not boxes, so a box of five adds 5. The totals are updated before
    // MissionCheck runs.
    GM->NUM_MissionSupplyOpen = kMissionSupplyOpenPref.Add(draws);
  } else {
    GM->NUM_MissionSupplyOpenDrone = kMissionSupplyOpenDronePref.Add(draws);
  }
  GM->DM->MissionCheck();
  constexpr int kNewYearSupplyMission = 2;
  GM->eventManager->newYear->AddProgress(kNewYearSupplyMission, draws);
  const int single = fighter ? SupplyType_PlaneSupply1 : SupplyType_DroneSupply1;
  // Relies on the enum placing each five-draw type directly after its single-draw type.
  GM->social->Event_SupplyBoxOpen(draws == kMostDraws ? single + 1 : single);
  OK_supplyFree = free;
  return opening;
}

// Slot picks the card on screen and draw picks the entry in opening.drawn. They differ for a
// single box, which shows draw 0 on card 3.
void SupplyGacha::ShowDraw(const Opening& opening, int slot, int draw, bool animate) {
  const bool fighter = opening.kind == CraftKind::Fighter;
  const int craft = opening.drawn[draw];
  const int grade = fighter ? GM->NUM_PlayerGrade[craft] : GM->NUM_DroneGrade[craft];
  Object* icon = OBJ_SupplyResultIcon[slot];
  TXT_ResultAirplanePiece[slot]->SetText(fmt::format("+{}", kPiecesPerDraw));
  TXT_ResultAirplanePiece[slot]->color = GradeColor(grade);
  resultPlate_[slot]->color = GradeColor(grade);
  resultCrest_[slot]->sprite = Sprite(fmt::format("icons/grade_{}", grade));
  resultPieceIcon_[slot]->sprite = Sprite(fighter ? "icons/piece_plane" : "icons/piece_drone");
  IMG_SupplyResultPiece[slot]->sprite = fighter ? IMG_AirplanePiece(craft) : IMG_DronePiece(craft);
  resultName_[slot]->SetText(
      (fighter ? GM->LocalMng->STR_playerName : GM->LocalMng->STR_droneName)[craft]);
  const Vec3 place = opening.draws == 1 ? kSingleSlotPlace : kFiveSlots[slot];
  // A tween left from an earlier show would keep moving the card after its place is set below.
  KillTweens(icon);
  icon->localScale = Vec3(opening.draws == 1 ? 1.4f : 1.0f);
  // An animated card starts 150 above its place and drops: in the top row from 480 to 330.
  icon->localPosition = animate ? place + Vec3(0, 150, 0) : place;
  icon->Show();
  if (animate) {
    TweenLocalY(icon, place.y, 0.5f).With(Ease::OutElastic);
    resultBurst_[slot]->Restart();
  }
}

Routine SupplyGacha::SupplyShow(Opening opening) {
  const bool fighter = opening.kind == CraftKind::Fighter;
  OK_supplyShuffleSkip = kSupplyShuffleSkipPref.Get() == 1;
  // A local copy, so a tap on the skip tick during the show takes effect from the next box and
  // cannot switch this one halfway.
  const bool skip = OK_supplyShuffleSkip;
  GM->OK_backLock = true;
  GM->OK_supplyResult = false;
  closeButton_->Hide();
  OBJ_SupplyResultMenu->Show();
  resultTitle_->Hide();
  for (Object* icon : OBJ_SupplyResultIcon) {
    icon->Hide();
  }
  OBJ_SupplyResultKey->Hide();
  OBJ_boxOpen->Hide();
  IMG_supplyShuffleSkip->SetActive(skip);

  if (!skip) {
    // A single draw opens a box in silver trim, five draws one in gold.
    const bool single = opening.draws == 1;
    // The bare name means gold trim for fighters but silver for drones, so the two kinds choose
    // their suffix the opposite way round.
    const std::string_view kindName =
        fighter ? (single ? "plane_silver" : "plane") : (single ? "drone" : "drone_gold");
    boxBody_->sprite = Sprite(fmt::format("pictures/supply_box_{}_body", kindName));
    boxLid_->sprite = Sprite(fmt::format("pictures/supply_box_{}_lid", kindName));
    boxBody_->object->localScale = Vec3(opening.draws == 1 ? 0.8f : 1.0f);
    OBJ_boxOpen->Show();
    boxRays_->Hide();
    boxGlow_->Hide();
    // The previous show left the lid raised, turned and faded out, so its place, alpha and
    // rotation are put back before the box shakes.
    boxLid_->object->localPosition = {0, 0, 0};
    boxLid_->object->alpha = 1;
    boxLid_->object->localRotation = kNoRotation;
    KillTweens(boxLid_->object);
    KillTweens(OBJ_boxOpen);
    ShakePosition(OBJ_boxOpen, 1.1f, 14, 18);
    PunchScale(OBJ_boxOpen, {0.12f, 0.12f, 0}, 1.1f, 6);
    GM->AS_click->PlayOneShot("effects/box_shake");
    co_await WaitForSeconds(0.15f);
    GM->sound->SfxPlay(Sfx_BoxOpen, 0.3f);
    GM->vibration->Vibration_Button();
    co_await WaitForSeconds(1);
    GM->AS_respwan->Play();
    Vibration::CreateOneShot(10, 200);
    GM->AS_click->PlayOneShot("effects/whoosh");
    TweenLocalY(boxLid_->object, 700, 0.6f).With(Ease::OutCubic);
    TweenTurn(boxLid_->object, {0, 0, 40}, 0.6f);
    TweenAlpha(boxLid_->object, 0, 0.6f);
    boxRays_->Show();
    boxGlow_->Restart();
    boxBurst_->Restart();
    co_await WaitForSeconds(0.8f);
    TweenAlpha(OBJ_boxOpen, 0, 0.3f);
  }

  resultTitle_->Show();
  for (int draw = 0; draw < opening.draws; ++draw) {
    const int slot = opening.draws == 1 ? kSingleSlot : draw;
    ShowDraw(opening, slot, draw, !skip);
    if (!skip) {
      co_await WaitForSeconds(0.5f);
      const bool last = draw + 1 == opening.draws;
      // The last card of a free box skips this sound because the closing one plays straight after
      // the loop. A paid box waits first, so its last card keeps the sound.
      if (!last || !opening.free) {
        GM->AS_Unlock->Play();
      }
      Vibration::CreateOneShot(10, 200);
    }
  }
  // The box's 0.3 second fade has ended within the first card's 0.5 second wait. Its alpha returns
  // to 1 only after hiding, so the box doesn't flash back, and the next opening can be seen.
  OBJ_boxOpen->Hide();
  OBJ_boxOpen->alpha = 1;

  if (opening.free) {
    GM->AS_ShieldOff->Play();
    co_await WaitForSeconds(0.5f);
  } else {
    if (!skip) {
      co_await WaitForSeconds(opening.draws == 1 ? 1.0f : 0.5f);
    }
    GM->AS_ShieldOff->Play();
    resultKeyIcon_->sprite = Sprite(fighter ? "icons/key_plane" : "icons/key_drone");
    resultKeyAmount_->SetText(fmt::format("+{}", opening.keys));
    resultKeyCount_->SetText(
        fmt::format("{}/{}", fighter ? GM->NUM_keyPlane : GM->NUM_keyDrone, GameMnger::baseKey));
    OBJ_SupplyResultKey->Show();
    PunchScale(OBJ_SupplyResultKey, {0.2f, 0.2f, 0}, 0.4f);
    GM->vibration->Vibration_Button();
    // Only a paid box has spent gems, so only this branch recolours the prices.
    SupplyNeedGemCheck();
    if (skip) {
      co_await WaitForSeconds(1);
    }
  }

  // The close button and the flags change last, after every wait, so the back lock covers the
  // whole show.
  closeButton_->Show();
  GM->OK_supplyResult = true;
  GM->OK_backLock = false;
  OK_supplyFree = false;
}

// The tick shows the saved choice, which outlives the flag a show clears when it closes, so a tap
// turns the saved choice over.
void SupplyGacha::Skip_SupplyShuffle() {
  OK_supplyShuffleSkip = kSupplyShuffleSkipPref.Get() != 1;
  IMG_supplyShuffleSkip->SetActive(OK_supplyShuffleSkip);
  kSupplyShuffleSkipPref.Set(OK_supplyShuffleSkip ? 1 : 0);
}

// Only colours the prices and disables no button; BuyBox makes its own check. Holding exactly the
// price counts as enough in both.
void SupplyGacha::SupplyNeedGemCheck() {
  for (Label* price : {TXT_supplyBtnGem, TXT_supplyBtnDroneGem}) {
    price->color = PriceColor(GM->NUM_gem >= kSingleBoxGems);
  }
  for (Label* price : {TXT_supplyBtnGem5, TXT_supplyBtnDroneGem5}) {
    price->color = PriceColor(GM->NUM_gem >= kFiveBoxGems);
  }
}

// Gives every craft the same count, drawn or not, so after a close these arrays no longer reflect
// the last box.
void SupplyGacha::SupplyPieceCheck() {
  AirplaneRewardPieceNum.fill(5);
  DroneResultPieceNum.fill(5);
}

void SupplyGacha::Close_SupplyShuffle() {
  // Stopped first, so the routine cannot show the button or set its flags after the menu is gone.
  // A show cut short never reaches its own ending, so the back lock has to be released here.
  StopRoutine(&SupplyGacha::SupplyShow);
  OK_supplyShuffleSkip = false;
  GM->OK_supplyResult = false;
  GM->OK_backLock = false;
  OBJ_SupplyResultMenu->Hide();
  SupplyPieceCheck();
  ShowKeyCounters();
  GM->roster->AlarmCheck_Upgrade();
}
