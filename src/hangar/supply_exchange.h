#pragma once

#include <array>

#include "core/game_state.h"
#include "hangar/hangar_rules.h"
#include "platform/platform.h"

// The exchange of supply keys for pieces of a chosen craft: ten keys a bundle, three pieces for
// each. Keys and pieces are stored together; the count-up on the row only presents them.
class SupplyExchange : public Component {
 public:
  // Redraws the key counters and their marks.
  void ShowKeys();

  void Go_ShopSupplySelect(bool plane);
  void Select_SpecialSupply(int Num_supply);
  void Go_SpecialSupplyChoice(int Num_supply);
  void Check_SpecialSupplyValue();
  void Set_SpecialSupplyChoice(bool Up);
  void Get_SpecialSupply();
  void Close_ShopSupplySelect();
  void Close_SpecialSupplyChoice();

  void Bind(Binder& bind) override;
  void OnStart() override;

  int Num_GetSpecialSupply = 0;
  bool OK_SpecialSupplyPlane = true;

 private:
  CraftKind Kind() const { return OK_SpecialSupplyPlane ? CraftKind::Fighter : CraftKind::Drone; }
  int Keys() const;
  void ShowRow(int craft, int pieces);
  Routine CountUpRow(int craft, int before, int bundles);

  Ref<Object> OBJ_SpecialSupplyMenu;
  Ref<Object> droneDecoration_;
  Ref<Label> listTitle_;
  std::array<Ref<Image>, kCraftCount> rowPicture_;
  std::array<Ref<Label>, kCraftCount> rowName_;
  std::array<Ref<Image>, kCraftCount> rowPieceIcon_;
  std::array<Ref<Label>, kCraftCount> TXT_SpecialSupplyList;
  Ref<Object> gainMarker_;
  Ref<Label> gainMarkerText_;

  Ref<Object> OBJ_SpecialSupplyChoice;
  Ref<Slider> choiceSlider_;
  Ref<Label> choiceCost_;
  Ref<Image> choicePicture_;
  Ref<Label> choicePieces_;
  Ref<Label> choiceGain_;
  Ref<Button> choiceGet_;

  Ref<Label> TXT_SpecialSupplyPlane;
  Ref<Label> TXT_SpecialSupplyDrone;
  Ref<Object> planeReady_;
  Ref<Object> droneReady_;
  Ref<Object> OBJ_SupplyOpenPlane;
  Ref<Object> OBJ_SupplyOpenDrone;
};
