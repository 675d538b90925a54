/*
 * Exchanges fighter or drone keys for pieces of a chosen craft. Go_ShopSupplySelect opens the list
 * for one kind, Go_SpecialSupplyChoice opens the amount box for one row, and Get_SpecialSupply
 * pays and delivers. OK_SpecialSupplyPlane and Num_GetSpecialSupply carry the kind and the craft
 * between these steps, so they must run in that order. The wallet is settled at once, and
 * CountUpRow then only animates the number on the row.
 */
#include "hangar/supply_exchange.h"

#include <cmath>

#include "core/craft.h"
#include "core/game_mnger.h"
#include "core/palette.h"
#include "core/popup.h"
#include "core/wallet.h"
#include "hangar/craft_card.h"
#include "hangar/roster.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(SupplyExchange);

namespace {

constexpr int kSecretQuestSpecialSupply = 3;

}  // namespace

void SupplyExchange::Bind(Binder& bind) {
  BIND(OBJ_SpecialSupplyMenu, droneDecoration_, listTitle_, rowPicture_, rowName_, rowPieceIcon_,
       TXT_SpecialSupplyList, gainMarker_, gainMarkerText_, OBJ_SpecialSupplyChoice, choiceSlider_,
       choiceCost_, choicePicture_, choicePieces_, choiceGain_, choiceGet_, TXT_SpecialSupplyPlane,
       TXT_SpecialSupplyDrone, planeReady_, droneReady_, OBJ_SupplyOpenPlane, OBJ_SupplyOpenDrone);
  OPERATIONS(&SupplyExchange::Go_ShopSupplySelect, &SupplyExchange::Select_SpecialSupply,
             &SupplyExchange::Set_SpecialSupplyChoice, &SupplyExchange::Get_SpecialSupply,
             &SupplyExchange::Close_ShopSupplySelect, &SupplyExchange::Close_SpecialSupplyChoice,
             &SupplyExchange::Check_SpecialSupplyValue);
}

void SupplyExchange::OnStart() {
  ShowKeys();
}

// Follows the kind chosen when the list was last opened, so the slider's range, the cost text and
// the final exchange all count the same keys.
int SupplyExchange::Keys() const {
  return OK_SpecialSupplyPlane ? GM->NUM_keyPlane : GM->NUM_keyDrone;
}

void SupplyExchange::ShowKeys() {
  struct Counter {
    Label* text;
    Object* ready;
    Object* open;
    int keys;
  };
  for (const Counter& counter :
       {Counter{TXT_SpecialSupplyPlane, planeReady_, OBJ_SupplyOpenPlane, GM->NUM_keyPlane},
        Counter{TXT_SpecialSupplyDrone, droneReady_, OBJ_SupplyOpenDrone, GM->NUM_keyDrone}}) {
    const bool enough = counter.keys >= GameMnger::baseKey;
    counter.text->SetText(fmt::format("{}/{}", counter.keys, GameMnger::baseKey));
    counter.text->color = enough ? kWhite : kPendingColor;
    // Both signs stay hidden while the list is open, however many keys there are. Callers
    // therefore change OK_ShopSupplySelect before calling ShowKeys.
    counter.ready->SetActive(enough && !GM->OK_ShopSupplySelect);
    counter.open->SetActive(enough && !GM->OK_ShopSupplySelect);
  }
  GM->randomBox->Check_Alarm();
}

// The count is passed in and not read from GM, so that CountUpRow can show values on the way to
// the real total.
void SupplyExchange::ShowRow(int craft, int pieces) {
  const CraftCard& card = GM->roster->Card(Kind(), craft);
  TXT_SpecialSupplyList[craft]->SetText(fmt::format("{}/{}", pieces, card.evolvePieces));
}

void SupplyExchange::Go_ShopSupplySelect(bool plane) {
  GM->AS_click->Play();
  GM->OK_ShopSupplySelect = true;
  OK_SpecialSupplyPlane = plane;
  droneDecoration_->SetActive(!plane);
  listTitle_->SetText(GM->LocalMng->STR_upgrade[plane ? 0 : 1]);
  for (int craft = 0; craft < kCraftCount; ++craft) {
    rowPicture_[craft]->sprite = plane ? IMG_AirplanePiece(craft) : IMG_DronePiece(craft);
    rowPieceIcon_[craft]->sprite = Sprite(plane ? "icons/piece_plane" : "icons/piece_drone");
    rowName_[craft]->SetText(
        (plane ? GM->LocalMng->STR_playerName : GM->LocalMng->STR_droneName)[craft]);
    ShowRow(craft, plane ? GM->NUM_AirplanePiece[craft] : GM->NUM_DronePiece[craft]);
  }
  gainMarker_->Hide();
  DropIn(OBJ_SpecialSupplyMenu);
  ShowKeys();
}

void SupplyExchange::Select_SpecialSupply(int Num_supply) {
  Go_SpecialSupplyChoice(Num_supply);
}

void SupplyExchange::Go_SpecialSupplyChoice(int Num_supply) {
  // A bad row number is dropped here, before it can index the piece arrays or be remembered for
  // the exchange.
  if (Num_supply < 0 || Num_supply >= kCraftCount) {
    return;
  }
  const bool plane = OK_SpecialSupplyPlane;
  choicePicture_->sprite = plane ? IMG_AirplanePiece(Num_supply) : IMG_DronePiece(Num_supply);
  choicePieces_->SetNumber(plane ? GM->NUM_AirplanePiece[Num_supply]
                                 : GM->NUM_DronePiece[Num_supply]);
  GM->OK_specialSupplyResult = true;
  gainMarker_->Hide();
  DropIn(OBJ_SpecialSupplyChoice);
  Num_GetSpecialSupply = Num_supply;
  // With three bundles affordable the slider runs from 1 to 3 and starts at 1. With none it is
  // held at 0, which turns the get button off.
  const int bundles = BundlesFor(Keys());
  choiceSlider_->SetMin(bundles > 0 ? 1 : 0);
  choiceSlider_->SetMax(static_cast<float>(bundles));
  choiceSlider_->SetValue(bundles > 0 ? 1 : 0);
  Check_SpecialSupplyValue();
}

void SupplyExchange::Check_SpecialSupplyValue() {
  GM->AS_click->Play();
  const int bundles = static_cast<int>(choiceSlider_->Value());
  const int keys = Keys();
  choiceGain_->SetText(fmt::format("+{}", bundles * kPiecesPerBundle));
  // Shows the keys held, then the keys to be spent: 37 keys with the slider at 2 read 37/20, for a
  // gain of +6. Below one bundle the held number turns red against the price of a single bundle,
  // as in 7/10.
  choiceCost_->SetText(keys >= kKeysPerBundle
                           ? fmt::format("{}/{}", keys, bundles * kKeysPerBundle)
                           : fmt::format("<color=red>{}</color>/{}", keys, kKeysPerBundle));
  choiceGet_->SetInteractable(bundles > 0);
}

void SupplyExchange::Set_SpecialSupplyChoice(bool Up) {
  // Rounding first makes each press start from a whole bundle: from 1.6, up gives 3 and down gives
  // 1.
  choiceSlider_->SetValue(std::round(choiceSlider_->Value()) + (Up ? 1.0f : -1.0f));
}

void SupplyExchange::Get_SpecialSupply() {
  // Limited again by the keys held now, so the payment cannot exceed them even if the slider's
  // range is out of date.
  const int bundles = std::min(static_cast<int>(choiceSlider_->Value()), BundlesFor(Keys()));
  Close_SpecialSupplyChoice();
  if (bundles <= 0) {
    return;
  }
  const int craft = Num_GetSpecialSupply;
  const int pieces = bundles * kPiecesPerBundle;
  int before = 0;
  if (OK_SpecialSupplyPlane) {
    // Read before the wallet adds the pieces, because the count-up starts from the old number.
    before = GM->NUM_AirplanePiece[craft];
    // Two bundles take 20 keys here and give 6 pieces on the next line.
    GM->wallet->AddPlaneKeys(-bundles * kKeysPerBundle);
    GM->wallet->AddPlanePieces(craft, pieces);
  } else {
    before = GM->NUM_DronePiece[craft];
    GM->wallet->AddDroneKeys(-bundles * kKeysPerBundle);
    GM->wallet->AddDronePieces(craft, pieces);
  }
  GM->questManager->Check_SecretQuest(kSecretQuestSpecialSupply);
  ShowKeys();
  GM->AS_Unlock->Play();
  GM->vibration->Vibration_Button();
  // The one gain marker is moved to the row that was paid, so it leaves the row of an earlier
  // exchange.
  gainMarker_->SetParent(TXT_SpecialSupplyList[craft]->object->Parent(), {190, 70, 0});
  gainMarkerText_->SetText(fmt::format("+{}", pieces));
  gainMarker_->Show();
  PunchScale(gainMarker_, {0.3f, 0.3f, 0}, 0.4f);
  // Restarted, so that a quick second exchange does not leave two counts running together.
  RestartRoutine(&SupplyExchange::CountUpRow, craft, before, bundles);
}

Routine SupplyExchange::CountUpRow(int craft, int before, int bundles) {
  co_await WaitForSeconds(0.5f);
  // The number of ticks is fixed at three, and each adds one piece per bundle: from 4 pieces with
  // 2 bundles the row shows 6, 8, then 10. The last tick equals the total already in the wallet.
  for (int step = 1; step <= kPiecesPerBundle; ++step) {
    GM->AS_click->Play();
    Vibration::CreateOneShot(5, 30);
    ShowRow(craft, before + step * bundles);
    PunchScale(TXT_SpecialSupplyList[craft]->object, {0.2f, 0.2f, 0}, 0.15f);
    co_await WaitForSeconds(0.1f);
  }
}

void SupplyExchange::Close_SpecialSupplyChoice() {
  GM->OK_specialSupplyResult = false;
  OBJ_SpecialSupplyChoice->Hide();
}

void SupplyExchange::Close_ShopSupplySelect() {
  // Stopping the count midway loses nothing but the animation, since the pieces were added before
  // it began.
  StopRoutine(&SupplyExchange::CountUpRow);
  // Cleared before ShowKeys, which can then bring the ready signs back.
  GM->OK_ShopSupplySelect = false;
  OBJ_SpecialSupplyMenu->Hide();
  ShowKeys();
  // Pieces gained in the list may have made an evolve possible, so the alarms are counted again on
  // leaving.
  GM->roster->AlarmCheck_Upgrade();
}
