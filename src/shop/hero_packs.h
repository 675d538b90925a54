#pragma once

#include <string>

#include "platform/platform.h"

// The packs of the three premium fighters and drones (indexes 5 to 7), the single fighters and
// drones, the lobby icon that offers the packs, and the package bonus: a week in which the packs
// pay three times their gems and coins.
class HeroPacks : public Component {
 public:
  static constexpr int kBonusDays = 7;

  void Go_ShopHero();
  void Go_ShopBeginner();
  void Close_ShopHero();
  // Brings the next pack (1) or the one before (-1) into view.
  void Check_HeroPackIcon();

  void Start_HeroPackTime();
  void Stop_HeroPackTime();

  void Buy_HeroPack();
  void Buy_HeroPack2();
  void Buy_HeroPackS();
  void Buy_BeginnerPack();
  // By 0-based index, 5 to 7.
  void Buy_Fighter(int index);
  void Buy_Drone(int index);

  void Bind(Binder& bind) override;

  bool OK_PackageBonus = false;

 private:
  void CountPanels();
  Routine Check_HeroPackTime();
  void BuyCraft(bool drone, int index);
  Routine Buy_Fighter2(int index);
  Routine Buy_Drone2(int index);
  void Buy_HeroPackGive(int number);
  void Buy_HeroPackDelay1();
  void Buy_HeroPackDelay2();
  void Buy_HeroPackDelay();
  void Buy_HeroPackSDelay();
  void Buy_BeginnerPack2();
  void PayLater(int gems, int coins);
  void ShowPaid();
  void RecordOwnership(int number);
  void GiveCraft(int index);
  void ShowBonus(bool shown);
  void FillPanel(Object* panel, int index, const std::string& title);

  int paidGems_ = 0;
  int paidCoins_ = 0;
  Ref<Object> OBJ_SwipeHeroMenu;
  Ref<ScrollView> heroScroll_;
  Ref<Object> OBJ_ShopHeroMenu;
  Ref<Object> OBJ_ShopHeroMenu2;
  Ref<Object> OBJ_ShopHeroMenu3;
  Ref<Object> OBJ_ShopBegiMenu;
  Ref<Object> OBJ_HeroPackIcon;
  Ref<Image> heroPackIconImage_;
  Ref<Object> heroPackIconBonus_;
  Ref<Label> heroPackIconTimer_;
  Ref<Label> heroPackSTimer_;
};
