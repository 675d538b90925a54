#pragma once

#include "platform/platform.h"

// The cap of the timed refill at a rank of the fourth ability.
int EnergyCapFor(int abilityRank);

// The energy that runs cost, and the shop that sells it. Like the wallet, it stores a counted grant
// when the count-up begins.
class Energy : public Component {
 public:
  static constexpr int kAdsADay = 5;
  // What a save holds before its first energy is stored.
  static constexpr int kStartingEnergy = 100;

  void Load();

  // Stores and shows a new amount, against the current NUM_energyMax.
  void Set(int amount);

  // Takes NUM_needEnergy, from all but members. When that is too much, opens the shop instead.
  bool Charge();
  bool CanCharge() const;

  void Start_EnergyCounting(int addEnergy);

  void Go_EnergyShop();
  void Close_EnergyShop();
  void Buy_EnergyGem();
  void Buy_EnergyAD();

  void Bind(Binder& bind) override;

  // The count, the time until the next unit, and the wallet bar's button, which members do not
  // need.
  Ref<Label> TXT_energy;
  Ref<Label> TXT_energyTime;
  Ref<Button> OBJ_EnergyBtn;

 private:
  Routine Energy_Counting(int addEnergy);
  void Show(int amount);

  int counting_ = 0;
  Ref<Object> OBJ_EnergyShop;
  Ref<Object> offers_;
  Ref<Object> plentyNotice_;
  Ref<Label> gemPrice_;
  Ref<Label> adsLeft_;
  Ref<Button> adButton_;
};
