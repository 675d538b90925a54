/*
 * Drives the popup that hands over a newly earned fighter or drone, using input scripts run on the
 * fixture's game. The fighter tests raise it by calling OfferEarnedFighter on the map, the drone
 * test by claiming a star reward. Leaving the popup is what stores the unlock.
 */
#include "game_fixture.h"
#include "hangar/roster.h"

using NewFighterTest = GameTest;

TEST_F(NewFighterTest, MapOffersTheEarnedFighterAndTheHangarShowsIt) {
  Play("veteran 25\nstart\ntap Go_Map\nwait 0.5");
  GM->roster->OfferEarnedFighter();
  // The save key counts fighters from 1 and the hub field from 0, so playerUnlock2 and
  // NUM_tempUiPlayer 1 mean the same fighter.
  Play(R"(

expect text "Castor"
expect absent playerUnlock2
tap Go_UpgradeFromPlanePopup
expect state UpgradeMenu
expect value playerUnlock2 1
expect hub NUM_tempUiPlayer 1
expect button PlayerEquip
)");
}

TEST_F(NewFighterTest, ClosingThePopupTakesTheFighterToo) {
  Play("veteran 25\nstart\ntap Go_Map\nwait 0.5");
  GM->roster->OfferEarnedFighter();
  Play("tap Close_GetPlanePopup\nexpect value playerUnlock2 1\nexpect state MapMenu");
  // A second offer must find nothing left to give, so no close button may appear.
  GM->roster->OfferEarnedFighter();
  Play("expect no-button Close_GetPlanePopup");
}

TEST_F(NewFighterTest, TheNewDronePopupOpensTheDroneTabOnTheNewDrone) {
  Play(R"(
veteran 30
set StarReward 2
start
tap Go_Map
wait 1
tap Go_StarRewardMenu
tap GetStarReward
wait 0.5
expect text "Harpy"
tap Go_UpgradeFromPlanePopup 0
expect state UpgradeMenu
expect hub OK_dronMenu 1
expect hub NUM_tempUiDrone 1
expect value droneUnlock2 1
expect button DroneEquip
)");
}

// The back key would leave the map under the popup; it waits until the popup is taken.
TEST_F(NewFighterTest, TheBackKeyWaitsForThePopup) {
  Play("veteran 25\nstart\ntap Go_Map\nwait 0.5");
  GM->roster->OfferEarnedFighter();
  Play(R"(
wait 1
back
wait 0.6
expect state MapMenu
tap Close_GetPlanePopup
expect value playerUnlock2 1
wait 0.6
back
wait 0.6
expect state Lobby
)");
}
