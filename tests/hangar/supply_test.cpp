/*
 * Buys supply boxes and trades supply keys through scripted taps, then checks the gems, pieces,
 * keys and mission counts that result. Most checks read the save straight after the tap, before
 * the show has ended, because the payment and the goods must be stored together at that moment.
 * The free box and the exchange with too few keys are started through the hub's objects instead.
 */
#include "game_fixture.h"
#include "hangar/supply_exchange.h"
#include "hangar/supply_gacha.h"

using SupplyTest = GameTest;

TEST_F(SupplyTest, SingleBoxPaysDrawsAndStoresAtOnce) {
  // One gem short of the price of 12, the tap must change nothing, not even the tutorial mark.
  Play(R"(
set gem 11
start
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_SupplyShuffle1 0
expect value gem 11
expect absent Tuto_Supply
)");
  Play(R"(
restart
set gem 12
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_SupplyShuffle1 0
expect value gem 0
expect value playerPiece1 10
expect value Tuto_Supply 1
expect value SupplyKey_Plane 1
expect value Mission_SupplyOpne 1
back
expect no-button Close_SupplyShuffle
kill
start
expect value playerPiece1 10
expect value SupplyKey_Plane 1
)");
}

TEST_F(SupplyTest, FiveDrawsWaitForFourPicksAndThenDrawOnlyThem) {
  // Slots store the fighter's index plus one, so picking 3 gives fighterSlot2 4. The repeated pick
  // of 2 must not use up a second slot.
  Play(R"(
start
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_SupplyShuffle5 1
tap Select_ChanceUpFighter 2
tap Go_SupplyShuffle5 1
tap Select_ChanceUpFighter 2
tap Select_ChanceUpFighter 3
expect value fighterSlot2 4
tap Go_SupplyShuffle5 1
tap Select_ChanceUpFighter 4
tap Go_SupplyShuffle5 1
tap Select_ChanceUpFighter 6
expect value fighterSlot4 7
tap Go_SupplyShuffle5 1
expect no-button Select_ChanceUpFighter
)");
  Play(R"(
restart
set gem 60
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_SupplyShuffle5 1
expect value gem 0
expect value SupplyKey_Plane 5
expect value Mission_SupplyOpne 5
wait 8
tap Close_SupplyShuffle
)");
  int drawn = 0;
  for (int fighter : {2, 3, 4, 6}) {
    drawn += GM->NUM_AirplanePiece[fighter];
  }
  // The first fighter draw ever is the first fighter's.
  EXPECT_EQ(GM->NUM_AirplanePiece[0], 10);
  // Five draws of 10 pieces make 50; the first 10 went to fighter 0, so the four picks share 40.
  EXPECT_EQ(drawn, 40);
}

TEST_F(SupplyTest, FreeBoxesGiveNoKeys) {
  Play("start\ntap Go_UpgradeMunu");
  GM->supplyGacha->Go_SupplyShuffleDrone5_Free();
  Play(R"(
expect absent SupplyKey_Drone
expect value Mission_SupplyOpneDrone 5
wait 8
expect button Close_SupplyShuffle
)");
  int pieces = 0;
  for (int drone = 0; drone < kCraftCount; ++drone) {
    pieces += GM->NUM_DronePiece[drone];
  }
  // No picks were made, so the 50 pieces may lie with any drone and are summed over all of them.
  EXPECT_EQ(pieces, 50);
}

TEST_F(SupplyTest, SkippedShowEndsSoon) {
  Play(R"(
set gem 12
set supplyShuffleSkip 1
start
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_SupplyShuffle1 0
wait 1.1
tap Close_SupplyShuffle
)");
}

TEST_F(SupplyTest, ExchangeTradesWholeBundlesAndKeepsThemOnAKill) {
  // 25 keys hold two whole bundles of 10, so the second raise of the amount adds nothing: 20 keys
  // go, 5 stay, and 4 pieces become 10.
  Play(R"(
set SupplyKey_Plane 25
set playerPiece3 4
start
tap Go_UpgradeMunu
tap Go_SupplyMenu
tap Go_ShopSupplySelect true
tap Select_SpecialSupply 2
tap Set_SpecialSupplyChoice true
tap Set_SpecialSupplyChoice true
tap Get_SpecialSupply
expect value SupplyKey_Plane 5
expect value playerPiece3 10
kill
start
expect value SupplyKey_Plane 5
expect value playerPiece3 10
tap Go_UpgradeMunu
tap Go_SupplyMenu
expect no-button Go_ShopSupplySelect
)");
}

TEST_F(SupplyTest, ExchangeWithTooFewKeysCannotBeTaken) {
  Play("set SupplyKey_Drone 9\nstart");
  GM->supplyExchange->Go_ShopSupplySelect(false);
  GM->supplyExchange->Select_SpecialSupply(0);
  Play("expect text \"9/10\"\nexpect no-button Get_SpecialSupply\nexpect value SupplyKey_Drone 9");
}
