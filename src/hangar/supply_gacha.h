#pragma once

#include <array>

#include "core/game_state.h"
#include "hangar/hangar_rules.h"
#include "platform/platform.h"

// The supply boxes: one draw or five of fighter or drone pieces, paid with gems or given by
// rewards. A box is drawn, paid and stored at once; its show only presents what it gave, so
// leaving during the show loses nothing.
class SupplyGacha : public Component {
 public:
  static constexpr int kMostDraws = 5;

  // What one box gave.
  struct Opening {
    CraftKind kind = CraftKind::Fighter;
    bool free = false;
    int draws = 0;
    std::array<int, kMostDraws> drawn{};
    int keys = 0;
  };

  void Go_SupplyShuffle1(int supplyGroup);
  void Go_SupplyShuffle5(int supplyGroup);
  void Go_SupplyShuffleDrone1(int supplyGroup);
  void Go_SupplyShuffleDrone5(int supplyGroup);
  void Go_SupplyShuffle1_Free();
  void Go_SupplyShuffle5_Free();
  void Go_SupplyShuffleDrone1_Free();
  void Go_SupplyShuffleDrone5_Free();
  void Skip_SupplyShuffle();
  void SupplyNeedGemCheck();
  void SupplyPieceCheck();
  void Close_SupplyShuffle();

  // The page of boxes, which the hangar opens.
  void Go_SupplyMenu();

  // Draws, pays and stores a box; the show follows.
  Opening Open(CraftKind kind, int draws, bool free, SupplyGroup group);

  void Bind(Binder& bind) override;
  void OnStart() override;

  // The pieces that the last draw gave each craft, for the reward panels that show them.
  std::array<int, kCraftCount> AirplaneRewardPieceNum{};
  std::array<int, kCraftCount> DroneResultPieceNum{};

 private:
  void BuyBox(CraftKind kind, int draws, SupplyGroup group);
  Routine SupplyShow(Opening opening);
  void ShowDraw(const Opening& opening, int slot, int draw, bool animate);
  void ShowKeyCounters();

  std::array<Ref<Object>, 2> OBJ_SupplyMenu;
  Ref<ScrollView> supplyScroll;
  Ref<Label> TXT_supplyBtnGem;
  Ref<Label> TXT_supplyBtnGem5;
  Ref<Label> TXT_supplyBtnDroneGem;
  Ref<Label> TXT_supplyBtnDroneGem5;
  Ref<Object> IMG_supplyShuffleSkip;

  Ref<Object> OBJ_SupplyResultMenu;
  Ref<Object> resultTitle_;
  Ref<Object> closeButton_;
  std::array<Ref<Object>, kMostDraws> OBJ_SupplyResultIcon;
  std::array<Ref<Image>, kMostDraws> IMG_SupplyResultPiece;
  std::array<Ref<Label>, kMostDraws> TXT_ResultAirplanePiece;
  std::array<Ref<Label>, kMostDraws> resultName_;
  std::array<Ref<Image>, kMostDraws> resultPlate_;
  std::array<Ref<Image>, kMostDraws> resultCrest_;
  std::array<Ref<Image>, kMostDraws> resultPieceIcon_;
  std::array<Ref<Object>, kMostDraws> resultBurst_;
  Ref<Object> OBJ_SupplyResultKey;
  Ref<Image> resultKeyIcon_;
  Ref<Label> resultKeyAmount_;
  Ref<Label> resultKeyCount_;
  Ref<Object> OBJ_boxOpen;
  Ref<Image> boxBody_;
  Ref<Image> boxLid_;
  Ref<Object> boxRays_;
  Ref<Object> boxBurst_;
  Ref<Object> boxGlow_;

  bool OK_supplyShuffleSkip = false;
  bool OK_supplyFree = false;
};
