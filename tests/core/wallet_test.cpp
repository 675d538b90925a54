/*
 * Checks upgrade prices and the wallet, where a grant reaches the save at once while the shown
 * balance is still counting up to it. GM holds the counting value and `expect value` reads the
 * stored one. The fixture starts with 100 gems and 1000 coins, and the sums in the tests build on
 * these.
 */
#include "core/wallet.h"

#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/reward_panel.h"
#include "game_fixture.h"

namespace {

class WalletTest : public GameTest {
 protected:
  void SetUp() override { Play("veteran 11\nset gem 100\nset coin 1000\nstart"); }
};

TEST(UpgradePrice, RisesByBand) {
  EXPECT_EQ(Get_UpgradeCoin(1), 270);
  // The level is multiplied by its band's factor and 100 is added: 49 gives 8430, and 50, where
  // the next band begins, gives 9100.
  EXPECT_EQ(Get_UpgradeCoin(49), 49 * 170 + 100);
  EXPECT_EQ(Get_UpgradeCoin(50), 50 * 180 + 100);
  EXPECT_EQ(Get_UpgradeCoin(130), 130 * 220 + 100);
}

// Whatever happens during a count-up, the save holds the balance and every grant still counting,
// so that a game dropped in the middle loses nothing that was paid for.
TEST_F(WalletTest, GrantsStillCountingAreStoredAtOnce) {
  GM->rewardPanel->Get_GemPopup(200);
  Play("wait 0.3\nexpect value gem 300");
  GM->wallet->GemSpend(30);
  Play("expect value gem 270");
  GM->rewardPanel->Get_GemPopup(50);
  Play("expect value gem 320");
  GM->rewardPanel->Get_CoinPopup(500);
  // The kill lands while the 500 coins are still counting, so 1000 + 500 after the restart can
  // come from the save alone.
  Play("wait 0.2\nkill\nstart\nexpect value gem 320\nexpect value coin 1500");
  EXPECT_EQ(GM->NUM_gem, 320);

  GM->rewardPanel->Get_GemPopup(80);
  Play("wait 3\nexpect value gem 400");
  EXPECT_EQ(GM->NUM_gem, 400) << "the count-up ends on the stored balance";
  Play("expect text \"400\"");
}

TEST_F(WalletTest, EnergyStillCountingIsStoredAtOnce) {
  GM->rewardPanel->Get_EnergyPopup(40);
  Play("wait 0.3");
  EXPECT_LT(GM->NUM_energy, 140) << "still counting";
  Play("expect value energy 140\nkill\nstart\nexpect value energy 140");
  // Energy may pass its maximum of 100: 140 + 100 = 240, paid with 50 of the 100 gems.
  Play(
      "tap Go_EnergyShop\ntap Buy_EnergyGem\nwait 0.2\nexpect value energy 240\nexpect value gem "
      "50");
  Play("wait 2\nexpect text \"240/100\"");
}

TEST_F(WalletTest, PlentyOfEnergyCoversTheShopsOffers) {
  Play("restart\nset energy 300\nstart\ntap Go_EnergyShop\nexpect no-button Buy_EnergyGem");
  Play("tap Close_EnergyShop\nexpect state Lobby");
  Play("restart\nset energy 299\nstart\ntap Go_EnergyShop\nexpect button Buy_EnergyGem");
}

TEST_F(WalletTest, AClosedRewardPanelShowsOnlyWhatTheNextOneGrants) {
  GM->rewardPanel->Get_RewardPopup(5, 300);
  // The plus buttons are hidden here so that the check below shows that closing the panel brings
  // them back.
  GM->wallet->ShowPlusButtons(false);
  GM->rewardPanel->Close_ShopResultPopup();
  EXPECT_FALSE(GM->OK_ShopResultPopup);
  Play("expect button Go_EnergyShop");

  GM->rewardPanel->Get_KeyPlane(2);
  Play("expect text \"X2\"\nexpect no-text \"X300\"\nexpect no-text \"X5\"");
  Play("tap Close_RewardPopup\nexpect no-button Close_RewardPopup\nexpect value SupplyKey_Plane 2");
}

}  // namespace
