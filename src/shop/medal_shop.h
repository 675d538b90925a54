#pragma once

#include <array>

#include "platform/platform.h"

// Which products of a shop are sold out today, kept as the decimal digits of one number with the
// first product most significant.
struct SoldOutDigits {
  static constexpr int kPlaces = 9;

  static std::array<bool, kPlaces> Unpack(int packed);
  static int Pack(const std::array<bool, kPlaces>& soldOut);
};

// The special supply station: nine products for the medals of the side modes and six shards for
// coins, each once a day; a refresh at every daily reset, or now for gems, draws new shards. A
// free energy is offered once ever. Every purchase does the day's special-supply mission.
class MedalShop : public Component {
 public:
  enum MedalProduct : int {
    Product_Energy,
    Product_Coins,
    Product_Gems,
    Product_PlanePiece1,
    Product_PlanePiece2,
    Product_PlaneKey,
    Product_DronePiece1,
    Product_DronePiece2,
    Product_DroneKey,
    kMedalProducts,
  };
  static constexpr int kCoinProducts = 6;
  static constexpr std::array kMedalPrices = {50, 100, 200, 100, 300, 400, 100, 300, 400};
  static constexpr std::array kCoinPrices = {6000, 8000, 10000, 6000, 8000, 10000};
  static constexpr int kRefreshGems = 9;
  static constexpr int kFreeEnergy = 10;

  void Get_Energy();
  void Get_Coins();
  void Get_Gems();
  void Get_PlanePiece(int addPiece);
  void Get_PlaneKey();
  void Get_DronePiece(int addPiece);
  void Get_DroneKey();
  void Get_CoinPlanePiece(int offer);
  void Get_CoinDronePiece(int offer);
  void Get_EnergyFree();

  void SoldOut_Check();
  void SoldOutCoin_Check();
  void Check_MedalNeed();
  void Check_CoinNeed();
  void PieceRandom();
  void MedalShop_Reset();
  void MedalShopReset_Gme();

  void StartTimer();
  // From the daily mission's shortcut: the free energy at the top, until it is taken.
  void OfferFreeEnergyOnTop();

  void Bind(Binder& bind) override;
  void OnStart() override;

  // Fighters and drones of the shard offers, by offer from 0: two for medals, three for coins.
  std::array<int, 5> NUM_planePiece{};
  std::array<int, 5> NUM_dronePiece{};
  std::array<bool, SoldOutDigits::kPlaces> NUM_soldOut{};
  std::array<bool, SoldOutDigits::kPlaces> NUM_soldOutCoin{};

 private:
  Routine MedalTimer();
  bool BuyForMedals(MedalProduct product);
  bool BuyForCoins(int product);
  void SellOut(Button* button, std::array<bool, SoldOutDigits::kPlaces>& soldOut, int product,
               const Pref<int>& stored);
  void SpecialSupplyMission();
  void ShowPictures();
  void ShowSoldOut();
  ScrollView* FreeEnergyList() const;

  std::array<Ref<Button>, kMedalProducts> BTN_medalProduct;
  std::array<Ref<Button>, kCoinProducts> BTN_coinProduct;
  std::array<Ref<Image>, 5> IMG_planePiece;
  std::array<Ref<Image>, 5> IMG_dronePiece;
  Ref<Label> TXT_medalTimer;
  Ref<Label> TXT_resetNeedGem;
  Ref<Object> OBJ_FirstBuyMedalBtn;
};
