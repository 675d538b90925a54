#pragma once

#include <array>

#include "platform/platform.h"
#include "platform/services/date_time.h"

// The grants of the stone and custom packages, by package.
struct PackageGrant {
  int limit;
  int stones;
  int pieces;
  int gems;
  int coins;
};
inline constexpr std::array kStonePackages = {PackageGrant{3, 10, 0, 0, 10000},
                                              PackageGrant{2, 35, 0, 0, 50000},
                                              PackageGrant{1, 80, 0, 0, 200000}};
inline constexpr std::array kCustomPackages = {PackageGrant{3, 0, 50, 300, 0},
                                               PackageGrant{2, 0, 100, 600, 0},
                                               PackageGrant{1, 0, 200, 1200, 0}};

// The shop's offers: the first-purchase reward, which every player who has obtained a product can
// claim once and which removes advertisements; the stone and custom packages, each with a limit of
// grants; the time deal, offered once per save for twelve hours; and the three seasonal packs.
class Shop : public Component {
 public:
  static constexpr int kTimeDealHours = 12;
  static constexpr int kTimeDealGems = 600;
  // A custom package's shard: a fighter's index, or this plus a drone's.
  static constexpr int kDronePieceBase = 30;

  enum TimeDealState : int { TimeDeal_Never, TimeDeal_Running, TimeDeal_Expired, TimeDeal_Granted };

  void Go_FirstBuyReward();
  void Get_FirstBuyReward();
  void Get_FirstBuyRewardPopup();
  void Go_ShopMenu();
  // The marks that say the reward can be claimed.
  void ShowFirstBuyMarks(bool shown);
  void HideFirstBuyReward();
  void Close_FirstBuyReward();

  void Go_StonePackageMenu();
  void Close_StonePackageMenu();
  void Check_StonePackRemaining();
  void Buy_StonePackage(int stone);

  void Go_CustomPackageMenu();
  void Close_CustomPackageMenu();
  void Go_CustomPackageSelect(int CustomPackage);
  void Close_CustomPackageSelect();
  void Select_CustomPackagePiece(int Num);
  void Check_CustomRemaining();
  void Buy_CustomPackage(int custom);

  void Start_TimeDeal();
  void Check_TimeDeal();
  void Go_TimeDeal();
  void Close_TimeDeal();
  void Buy_TimeDeal();

  void Buy_ChristmasPack();
  void Buy_NewYearPack();
  void Buy_HalloweenPack();

  // The seasonal packs of the event that is on, unless bought.
  void ShowEventPacks();

  // At the start: the first-purchase icon and the time deal.
  void ShowPurchases();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_StonePackageShopMenu;
  Ref<Object> OBJ_ChristmasPackage;
  Ref<Object> OBJ_NewYearPackage;
  Ref<Object> OBJ_HalloweenPackage;

  int NUM_CustomPackage = 0;
  std::array<int, 3> NUM_CustomPackagePiece{};
  DateTime StartDate;

 private:
  Routine Check_TimeDealTimer();
  void ShowPackageLabel(Object* button, int count, int limit);

  Ref<Object> OBJ_firstBuyIcon;
  Ref<Object> firstBuyMarks_;
  Ref<Object> OBJ_firstBuyReward;
  Ref<Button> firstBuyClaim_;
  Ref<Object> firstBuyHint_;
  Ref<Object> OBJ_StonePackageMenu;
  std::array<Ref<Button>, 3> BTN_BuyStonePackage;
  Ref<Object> OBJ_CustomPackageMenu;
  Ref<Object> OBJ_CustomPackageSelect;
  std::array<Ref<Button>, 3> BTN_BuyCustomPackage;
  std::array<Ref<Button>, 3> customPickers_;
  std::array<Ref<Object>, 3> OBJ_SelectedPiece;
  std::array<Ref<Image>, 3> selectedPieceImage_;
  Ref<Object> OBJ_TimedealMenu;
  Ref<Object> OBJ_TimedealIcon;
  Ref<Label> Txt_TimedealTimer;
  Ref<Label> Txt_TimedealIconTimer;
};
