/*
 * Plays through the limited offers, the first purchase reward, the consent question, the app-open
 * advertisement and the VIP edition, mostly by scripted taps. The results are read from the save,
 * from the game's own flags and from what the simulated world has recorded. Several cases move the
 * clock, so the moment at which an offer or an advertisement began matters for the result.
 */
#include "game_fixture.h"
#include "rewards/event_manager.h"
#include "shop/admob_ad_manager.h"
#include "shop/admob_gdpr_manager.h"
#include "shop/app_open_ad_manager.h"
#include "shop/shop_menus.h"

namespace {

class OffersTest : public GameTest {
 protected:
  // Reads the stored number and not the field in memory, so a value that was never saved does not
  // pass.
  int Saved(const char* key) { return game.Save().GetInt(key); }
};

TEST_F(OffersTest, TheTimeDealOpensOnceAndEndsAfterTwelveHours) {
  // With no gems the purchase of energy cannot go through, and closing the shop after it brings up
  // the deal. The saved value goes from 0, not yet offered, to 1 while it runs and 2 once it has
  // ended.
  Play("veteran 11\nset gem 0\nstart\nwait 0.5\ntap Go_EnergyShop\ntap Buy_EnergyGem");
  EXPECT_EQ(Saved("Timedeal"), 0);
  Play("tap Close_ShopPopup\nwait 0.6\nexpect button Close_TimeDeal");
  EXPECT_EQ(Saved("Timedeal"), 1);
  Play("tap Close_TimeDeal\nexpect button Go_TimeDeal\nrestart\nstart\nwait 0.6");
  Play("expect button Close_TimeDeal\ntap Close_TimeDeal");
  // Its lobby icon opens it again, until it ends.
  Play("tap Go_TimeDeal\nwait 0.6\nexpect button BuyProduct time_deal\ntap Close_TimeDeal");
  // The same failed purchase again must not open the deal a second time.
  Play("tap Go_EnergyShop\ntap Buy_EnergyGem\ntap Close_ShopPopup\nwait 0.6");
  // The game's day starts at noon on the tenth, so five seconds past midnight lies just beyond the
  // twelve hours.
  Play("expect no-button Close_TimeDeal\nclock 2026-03-11T00:00:05Z\nwait 1.5");
  EXPECT_EQ(Saved("Timedeal"), 2);
  Play("expect no-button Go_TimeDeal");
}

TEST_F(OffersTest, TheFirstPurchaseRewardCountsEarlierPurchasesAndRemovesAdvertisements) {
  // Two purchases of one pack and one unlocked plane make the three that PayUser must show, though
  // none was made in this session.
  Play("veteran 11\nset Buy_Gem3 2\nset playerUnlock7 1\nset gem 0\nstart\nwait 0.5");
  Play("tap Go_FirstBuyReward\nwait 0.6");
  EXPECT_EQ(Saved("PayUser"), 3);
  Play("tap Get_FirstBuyReward\nwait 2\ntap Close_RewardPopup");
  EXPECT_EQ(Saved("gem"), 200);
  EXPECT_EQ(Saved("SupplyKey_Plane"), 10);
  EXPECT_EQ(Saved("stone"), 5);
  EXPECT_EQ(Saved("FirstBuyReward"), 1);
  EXPECT_TRUE(GM->adMnger->is_AdRemove);
  Play("expect no-button Go_FirstBuyReward");
}

TEST_F(OffersTest, TheFirstPurchaseRewardWaitsForAPurchase) {
  Play("veteran 11\nstart\nwait 0.5\ntap Go_FirstBuyReward\nwait 0.6");
  // Without a purchase the reward cannot be taken, and the window offers the way to the shop
  // instead.
  Play("expect no-button Get_FirstBuyReward\ntap Go_ShopMenu");
  Play("expect state ShopMenu");
}

// The special packs grant only with the network at hand, so that is asked before paying.
TEST_F(OffersTest, SpecialPacksAreNotSoldOffline) {
  Play("veteran 11\nset gem 0\nstart\nwait 0.5\ntap Go_Shop 0\nservice network fail");
  // The missing confirm button shows that the refusal comes before any payment. Once the network
  // is back, the same purchase succeeds.
  Play("tap BuyProduct special_pack_02\nwait 0.2\nexpect no-button PurchaseConfirm");
  Play("tap Close_ConnectErrorMenu\nservice network ok\ntap BuyProduct special_pack_02\nwait 0.2");
  Play("tap PurchaseConfirm\nwait 2");
  EXPECT_EQ(Saved("gem"), 400);
  EXPECT_EQ(Saved("Buy_Limited1"), 1);
}

TEST_F(OffersTest, SeasonalPacksShowOnlyDuringTheirEventUntilBought) {
  Play("veteran 11\nset Event_NewYearPack 1\nstart\nwait 0.5");
  // Both events are switched on by hand, so the New Year pack is absent only because the save
  // marks it as bought, and the Halloween pack because its event is not running.
  GM->eventManager->OK_Christmas = true;
  GM->eventManager->OK_NewYear = true;
  Play("tap Go_Shop 0\nexpect button BuyProduct christmas_pack");
  Play("expect no-button BuyProduct newyear_pack\nexpect no-button BuyProduct halloween_pack");
}

TEST_F(OffersTest, ThePrivacyButtonAsksAgainAndAppliesTheAnswer) {
  Play("veteran 11\nstart\nwait 0.5");
  // A count of 1 is stored first, so the 0 found after the refusal must have been written by it.
  game.Save().SetInt("Ad_InterstitialCount", 1);
  GM->object->Get<Admob_GDPRManager>()->Popup_GDPR();
  Play("wait 0.1\ntap ConsentRefuse\nwait 0.2");
  EXPECT_EQ(Saved("CheckGDPR"), 0);
  EXPECT_EQ(Saved("Ad_InterstitialCount"), 0);
  EXPECT_EQ(game.world.analyticsConsent, false);
  EXPECT_FALSE(GM->adMnger->Ok_GDPR);
  GM->object->Get<Admob_GDPRManager>()->Popup_GDPR();
  Play("wait 0.1\ntap ConsentAccept\nwait 0.2");
  EXPECT_EQ(Saved("CheckGDPR"), 1);
  EXPECT_TRUE(GM->adMnger->Ok_GDPR);
}

TEST_F(OffersTest, TheAppOpenAdvertisementGreetsAReturnWithinFourHours) {
  Play("veteran 11\nstart\nwait 0.5\nfocus lose\nwait 0.1\nfocus gain\nwait 0.1");
  Play("expect button AdFinish\ntap AdFinish\nwait 0.2");
  // Half past four is more than four hours after the noon start, so a return to the game shows no
  // advertisement.
  Play("clock 2026-03-10T16:30:00Z\nfocus lose\nwait 0.1\nfocus gain\nwait 0.1");
  Play("expect no-button AdFinish");
}

// Nothing is asked of the networks before the consent step; after it every format, the app-open
// advertisement too, carries the answer.
TEST_F(OffersTest, TheAppOpenAdvertisementWaitsForConsentAndCarriesItsAnswer) {
  // Without this key the consent question counts as unanswered and comes up after the start.
  game.Save().Delete("CheckGDPR");
  Play("stages 1 11 1\nstart\nwait 0.3\nexpect button ConsentAccept");
  Play("focus lose\nwait 0.1\nfocus gain\nwait 0.1");
  // Leaving and returning would normally call for an app-open advertisement; before the answer not
  // even a load may be requested.
  EXPECT_TRUE(game.world.adLoads.empty());
  Play("tap ConsentRefuse\nwait 0.3");
  const auto& loads = game.world.adLoads;
  // An app-open load must be present, or the check below, that no load is personalised, would hold
  // for an empty list too.
  EXPECT_TRUE(std::ranges::any_of(
      loads, [](const SimulatedWorld::AdLoad& load) { return load.format == AdFormat::AppOpen; }));
  EXPECT_TRUE(std::ranges::none_of(loads, &SimulatedWorld::AdLoad::personalised));
  Play("focus lose\nwait 0.1\nfocus gain\nwait 0.1\ntap AdFinish\nexpect state Lobby");
}

TEST_F(OffersTest, TheVipEditionShowsNoAppOpenInterstitialOrExitBanner) {
  Play("veteran 11\nsetting application.identifier \"com.example.orvalis.vip\"\nstart\nwait 0.5");
  EXPECT_TRUE(GM->adMnger->is_AdRemove);
  Play("focus lose\nwait 0.1\nfocus gain\nwait 0.1\nexpect no-button AdFinish");
  GM->adMnger->ShowAdIfNeeded();
  Play("wait 0.1\nexpect no-button AdFinish\nback\nexpect no-text \"Stand-in banner\"");
  // Rewarded advertisements are the exception: the player asks for them, so they still play in
  // this edition.
  Play(
      "tap Close_ExitMenu\ntap Go_EnergyShop\ntap ShowRewardedAd 3\nwait 0.1\nexpect button "
      "AdFinish");
}

TEST_F(OffersTest, TheVipEditionsGiftIsAWeekOfMembershipAndGemsOnce) {
  const char* vip = "setting application.identifier \"com.example.orvalis.vip\"\n";
  Play(fmt::format("veteran 11\nset gem 0\n{}start\nwait 0.5\ntap VIP_PremiumReward\nwait 1", vip));
  EXPECT_EQ(Saved("gem"), 100);
  EXPECT_EQ(Saved("VipReward"), 1);
  // Only the start of the text is compared, down to the minute, because the seconds depend on how
  // long the script has run. The date is one week after the tenth.
  EXPECT_TRUE(game.Save().GetText("Premium_day").starts_with("2026-03-17 12:00"));
  EXPECT_TRUE(GM->OK_PremiumMember);
  Play(fmt::format("tap Close_RewardPopup\nexpect no-button VIP_PremiumReward\nrestart\n{}start",
                   vip));
  Play("wait 0.5\nexpect no-button VIP_PremiumReward");
  // The stored VipReward keeps the gift from being offered again after further restarts.
  Play("restart\nstart\nwait 0.5\nexpect no-button VIP_PremiumReward");
}

TEST_F(OffersTest, TheMedalShopOverASideModeReturnsToIt) {
  Play("veteran 31\nstart\nwait 0.5");
  // The state is set directly, without playing the mode. Opening the medal shop from it must
  // choose the weekly variant, which remembers where back has to lead.
  GM->GS = GameState::WeeklyBoss;
  GM->shopMenus->Go_MedalShop();
  EXPECT_EQ(GM->GS, GameState::MedalShop_Weekly);
  Play("expect button Get_Energy\nexpect no-button Go_ShopGem\nback");
  EXPECT_EQ(GM->GS, GameState::WeeklyBoss);
  Play("expect no-button Get_Energy");
}

}  // namespace
