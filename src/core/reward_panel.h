#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

enum RewardSlot : int {
  RewardSlot_Gem,
  RewardSlot_Coin,
  RewardSlot_Energy,
  RewardSlot_PlaneKey,
  RewardSlot_DroneKey,
  RewardSlot_PlanePiece,
  RewardSlot_DronePiece,
  RewardSlot_MissionPoint,
  RewardSlot_InfinityMedal,
  RewardSlot_Medal,
  RewardSlot_Stone,
  RewardSlot_Premium,
  kRewardSlotCount,
};

// The one panel in which rewards are shown. Each Get_ operation grants and stores a reward and adds
// its slot to those already showing; the slots arrange themselves.
class RewardPanel : public Component {
 public:
  void Get_CoinPopup(int addCoins);
  void Get_GemPopup(int addGems);
  void Get_RewardPopup(int addGems, int addCoins);
  void Get_EnergyPopup(int addEnergy);
  void Get_MedalPopup(int earnedMedal);
  void Get_KeyPlane(int key);
  void Get_KeyDrone(int key);
  void Get_PlanePiece(int planeNum, int piece);
  void Get_DronePiece(int droneNum, int piece);
  void Get_StonePopup(int addStone);
  void Get_StonePackPopup(int addStone, int addCoins);
  void Get_PremiumPopup(int day);
  void Get_InfinityMedalPopup(int addInfinity);

  // The caller has stored the pieces, or the points, itself.
  void Get_CustomPackagePopup(int addGems, int addPiece, int Num_Piece, bool Plane);
  void Get_DailyMissionPointPopup(int addPoint);

  // Opens the panel with one more slot, and grants nothing.
  void ShowSlot(RewardSlot slot, int amount);
  void ShowPieces(bool fighter, int index, int amount);
  // A line under the slots, for a reward that says what earned it; gone when the panel closes.
  void ShowNote(const std::string& text);

  void Close_RewardPopup();

  // For a screen that takes over; leaves the back key's lock alone.
  void Close_ShopResultPopup();

  void Bind(Binder& bind) override;

 private:
  void Close();

  Ref<Object> OBJ_ShopRewardResult;
  std::array<Ref<Object>, kRewardSlotCount> slots_;
  std::array<Ref<Label>, kRewardSlotCount> amounts_;
  Ref<Image> planePieceIcon_;
  Ref<Image> dronePieceIcon_;
  Ref<Layout> grid_;
  Ref<Label> note_;
};
