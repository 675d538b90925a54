/*
 * Plays scripted sessions of the whole game to check the shop's packs, medal shop, premium
 * membership, growth pass and time deal, mostly by the numbers left in the save. A session begins
 * with a script that seeds the save and then starts the game; taps follow through Play, and
 * purchases through Deliver, which asks the store directly. A "kill" or "restart" begins another
 * session on the same save, so what was stored carries over. Some tests need no game and call the
 * date and sold-out arithmetic directly. Expected dates count from the game's clock, which starts
 * at noon on 10 March 2026.
 */
#include "core/energy.h"
#include "game_fixture.h"
#include "settings/localizing_mnger.h"
#include "shop/growth_pack.h"
#include "shop/in_app_store.h"
#include "shop/medal_shop.h"
#include "shop/premium.h"

namespace {

class PacksTest : public GameTest {
 protected:
  // The save lines stand between "veteran 11" and "start", so they override the veteran's values
  // and are in place when the game loads. The half second lets the lobby settle before the first
  // tap.
  void Start(const char* save = "") { Play(fmt::format("veteran 11\n{}\nstart\nwait 0.5", save)); }

  // Calls the store instead of tapping a buy button, so the offer need not be on screen. The last
  // wait is only 0.05 seconds, which lets a test kill the game after the purchase but before the
  // bonus is shown.
  void Deliver(const char* product) {
    GM->store->BuyProduct(product);
    Play("wait 0.1\ntap PurchaseConfirm\nwait 0.05");
  }

  int Saved(const char* key) { return game.Save().GetInt(key); }

  // The medal shop from the lobby of a veteran's game started with the save.
  void OpenMedalShop(const char* save) {
    Start(save);
    Play(kToMedalShop);
  }

  // The same game started again with the save changed, and the medal shop opened.
  void ReopenMedalShop(const char* change) {
    // The change comes after "restart" and before "start", so the new session loads it.
    Play(fmt::format("restart\n{}\nstart\nwait 0.3\n{}", change, kToMedalShop));
  }

  // Taps a product and closes its reward: the price leaves `currency`, the goods come, and the
  // product is gone for the day.
  void ExpectSold(const std::string& tap, const char* currency, int price, const std::string& goods,
                  int amount) {
    // Amounts are compared with those just before the tap, so products can be bought one after
    // another in one session, even when two offers name the same craft. The goods must not be the
    // currency itself, or the two checks would contradict each other.
    const int paid = Saved(currency);
    const int before = Saved(goods.c_str());
    Play(fmt::format("tap {}\nwait 0.1\ntap Close_RewardPopup", tap));
    EXPECT_EQ(Saved(currency), paid - price) << tap;
    EXPECT_EQ(Saved(goods.c_str()), before + amount) << tap;
    Play(fmt::format("expect no-button {}", tap));
  }

 private:
  static constexpr char kToMedalShop[] = "tap Go_Shop 0\ntap Go_MedalShop";
};

struct KillCase {
  const char* product;
  const char* before;
  // The whole count after the kill, not a rise, since the test sets the gems to 0 first.
  int gems;
};

// GoogleTest finds this by the argument's type and names a failing case by its product instead of
// printing its bytes.
void PrintTo(const KillCase& kill, std::ostream* out) {
  *out << kill.product;
}

class KillAfterPurchaseTest : public PacksTest, public testing::WithParamInterface<KillCase> {};

// The bonus of a pack is shown half a second after the pack, but stored with it.
TEST_P(KillAfterPurchaseTest, LosesNothing) {
  Start("set gem 0");
  Play(GetParam().before);
  Deliver(GetParam().product);
  // The new start has only what reached the save within about 0.05 seconds of the confirmation, so
  // a bonus stored when it is shown would be missing here.
  Play("kill\nstart");
  EXPECT_EQ(Saved("gem"), GetParam().gems);
  EXPECT_EQ(Saved("PayUser"), 1);
}

// The products serve as test names, which must be unique and hold only letters, digits and
// underscores; a second case for one product would need another name.
INSTANTIATE_TEST_SUITE_P(Packs, KillAfterPurchaseTest,
                         testing::Values(KillCase{"hero_pack", "tap Go_ShopHero", 200},
                                         KillCase{"beginner_pack", "tap Go_ShopHero", 100},
                                         KillCase{"hero_pack3", "", 600},
                                         KillCase{"time_deal", "", 600}),
                         [](const auto& info) { return std::string(info.param.product); });

TEST_F(PacksTest, TodaysPremiumRewardIsStoredWithItsMark) {
  Start("set gem 0\nset Premium_day \"2026-04-01 00:00:00\"");
  // The kill falls just after the popup opens. With the mark stored alone, the 40 gems would be
  // lost; with the goods stored alone, the second visit below would pay again and leave 80.
  Play("tap Go_ShopPremium\nwait 0.05\nkill\nstart");
  EXPECT_EQ(Saved("gem"), 40);
  EXPECT_EQ(Saved("coin"), 5000);
  EXPECT_EQ(Saved("Premium_reward"), 1);
  Play("tap Go_ShopPremium\nwait 1");
  EXPECT_EQ(Saved("gem"), 40) << "once a day";
}

TEST_F(PacksTest, AMemberStartsEveryModeForNothing) {
  // Adds up the switches of the five marks as 0 or 1. The empty suffix stands for
  // OBJ_StartBtnFreeEnergy itself.
  const auto marks = [] {
    int shown = 0;
    for (const char* mode : {"", "Mode", "Raid", "Chall", "Weekly"}) {
      shown += GM->OBJ_MainCanvas->Parent()
                   ->Find(fmt::format("OBJ_StartBtnFreeEnergy{}", mode))
                   ->IsActiveSelf();
    }
    return shown;
  };
  Start();
  EXPECT_EQ(marks(), 0);
  Deliver("premium_7");
  EXPECT_EQ(marks(), 5);
}

TEST(PremiumDays, AddToWhatIsStillAheadAndLifetimeStaysLifetime) {
  const DateTime now{2026, 3, 10, 12};
  const DateTime ahead{2026, 3, 20, 12};
  const DateTime passed{2026, 3, 1};
  // Days are added to the later of the present end and now. Thirty days on an end of 20 March
  // reach 19 April, while seven days on an end already passed count from 10 March and reach the
  // 17th.
  EXPECT_EQ(PremiumEndAfter(std::nullopt, now, 7), now.AddDays(7));
  EXPECT_EQ(PremiumEndAfter(ahead, now, 30), ahead.AddDays(30));
  EXPECT_EQ(PremiumEndAfter(passed, now, 7), now.AddDays(7));
  // kLifetimeDays selects the latest date instead of being added, whatever the end was before.
  // Further days leave that date as it is.
  EXPECT_EQ(PremiumEndAfter(std::nullopt, now, Premium::kLifetimeDays), DateTime::Latest());
  EXPECT_EQ(PremiumEndAfter(ahead, now, Premium::kLifetimeDays), DateTime::Latest());
  EXPECT_EQ(PremiumEndAfter(DateTime::Latest(), now, 30), DateTime::Latest());
}

TEST(PremiumCountdowns, ShowHoursOnTheLastDayAndDaysBefore) {
  // Under a day the lobby text is the padded time with a leading space. The member's line puts a
  // space of its own before it, hence the two after the colour tag.
  const PremiumCountdown hours = FormatPremiumCountdown(5 * 3600 + 3 * 60 + 9, "Time left", "days");
  EXPECT_EQ(hours.lobby, " 05:03:09");
  EXPECT_EQ(hours.memberLine, "Time left<color=red>  05:03:09</color> ");
  // Three days and two hours: the lobby drops the remainder and shows "3days", while the member's
  // line keeps it as "02:00:00".
  const PremiumCountdown days = FormatPremiumCountdown((3 * 24 + 2) * 3600, "Time left", "days");
  EXPECT_EQ(days.lobby, "3days");
  EXPECT_EQ(days.memberLine, "Time left<color=red> 3days 02:00:00</color> ");
}

// A member's energy shows the unlimited mark in place of its count and its refill time; once the
// membership is suspended the count comes back.
TEST_F(PacksTest, AMembersEnergyCounterGivesWayToTheUnlimitedMark) {
  Start("set Premium_day \"2026-03-20 12:00:00\"");
  ASSERT_TRUE(GM->OK_PremiumMember);
  EXPECT_FALSE(GM->energy->TXT_energy->object->IsActive());
  EXPECT_FALSE(GM->energy->TXT_energyTime->object->IsActive());
  Play("expect no-text \"100/100\"");
  // Time that is not automatic suspends the membership. Calling Start_PremiumRealTime has it
  // judged again at once, without waiting for the game to do so.
  game.world.automaticTime = false;
  GM->premium->Start_PremiumRealTime();
  EXPECT_TRUE(GM->energy->TXT_energy->object->IsActive());
  Play("expect text \"100/100\"");
}

// A member who buys lifetime reads ": Forever" at once: the countdown of the old end stops there.
TEST_F(PacksTest, LifetimeBoughtByAMemberStopsTheCountdownAtOnce) {
  Start("set Premium_day \"2026-03-20 12:00:00\"");
  // The first visit pays the day's reward. Closing it here leaves the later Close_RewardPopup to
  // the purchase.
  Play("tap Go_ShopPremium\nwait 0.8\ntap Close_RewardPopup");
  Deliver("premium_forever");
  // The last wait gives a countdown still running on the old end time to write over the new line.
  Play("wait 1.5\ntap Close_RewardPopup\nwait 2.5");
  EXPECT_EQ(game.Save().GetText("Premium_day"), "9999-12-31 23:59:59");
  const std::string line = GM->LocalMng->STR_ResetTime[0] + ": Forever";
  // From just after noon on 10 March to noon on the 20th is a little under ten days, so the old
  // countdown would read 9 and the word for days.
  Play(fmt::format("expect text \"{}\"\nexpect no-text \"9{}\"", line, GM->LocalMng->SRT_etc[9]));
}

// Days granted while the device's time is not automatic must not replace a paid end.
TEST_F(PacksTest, DaysGrantedWhileSuspendedKeepThePaidDays) {
  Start("set Premium_day \"2026-03-20 12:00:00\"");
  game.world.automaticTime = false;
  GM->premium->Start_PremiumRealTime();
  EXPECT_FALSE(GM->OK_PremiumMember);
  // Counted from now, seven days would end on 17 March and take three paid days away. Counted from
  // the stored end of 20 March, they reach the 27th.
  GM->premium->Buy_Premium(7);
  EXPECT_EQ(game.Save().GetText("Premium_day"), "2026-03-27 12:00:00");
}

struct DeliveryCase {
  const char* name;
  // The script up to the delivery.
  const char* before;
  const char* product;
  // Each key with the exact value it must hold afterwards, not a rise.
  std::vector<std::pair<const char*, int>> saved;
};

void PrintTo(const DeliveryCase& delivery, std::ostream* out) {
  *out << delivery.name;
}

class DeliveryTest : public PacksTest, public testing::WithParamInterface<DeliveryCase> {};

// What a pack leaves in the save once its show is over.
TEST_P(DeliveryTest, StoresWhatThePackGrants) {
  // The case's script is the whole setup, "start" included, because one case needs a save without
  // a veteran's progress and so cannot use Start.
  Play(GetParam().before);
  Deliver(GetParam().product);
  Play("wait 1");
  for (const auto& [key, value] : GetParam().saved) {
    EXPECT_EQ(Saved(key), value) << key;
  }
}

// hero_pack3 brings fighter 8 to grade 4 but leaves fighter 7 at the 6 it already has. With
// fighter 8 owned beforehand, the same pack adds neither gems nor drone 7. Without a veteran's
// progress, hero_pack stores its two crafts and no gems.
INSTANTIATE_TEST_SUITE_P(
    Packs, DeliveryTest,
    testing::Values(
        DeliveryCase{"TheGradeSPackKeepsAHigherGrade",
                     "veteran 11\nset playerUnlock7 1\nset playerGrade7 6\nstart\nwait 0.5",
                     "hero_pack3",
                     {{"playerGrade7", 6}, {"playerGrade8", 4}}},
        DeliveryCase{"TheGradeSPackGrantsNothingOnceFighterEightIsOwned",
                     "veteran 11\nset playerUnlock8 2\nset gem 0\nstart\nwait 0.5",
                     "hero_pack3",
                     {{"gem", 0}, {"droneUnlock7", 0}}},
        DeliveryCase{"PacksBeforeTheFirstClearOnlyRecordOwnership",
                     "set gem 0\nset CheckGDPR 1\nstart\nwait 0.5",
                     "hero_pack",
                     {{"playerUnlock8", 2}, {"droneUnlock8", 2}, {"gem", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoldOutDigitsTest, PackTheFirstProductMostSignificant) {
  // Written with nine digits, 1001 is 000001001: the ones stand at places 5 and 8, counted from 0
  // at the left.
  auto soldOut = SoldOutDigits::Unpack(1001);
  for (int product = 0; product < SoldOutDigits::kPlaces; ++product) {
    EXPECT_EQ(soldOut[product], product == 5 || product == 8) << product;
  }
  EXPECT_TRUE(SoldOutDigits::Unpack(100000000)[0]);
  // Places left out of the braces are false, so only the first digit is set.
  EXPECT_EQ(SoldOutDigits::Pack({true}), 100000000);
  std::array<bool, SoldOutDigits::kPlaces> last{};
  last[8] = true;
  EXPECT_EQ(SoldOutDigits::Pack(last), 1);
}

TEST_F(PacksTest, MedalProductsSellOutForTheDayAndCompleteTheMissionOnce) {
  // One medal short of the price of 100, so the tap must take nothing and must not count for the
  // mission.
  OpenMedalShop("set medal 99");
  Play("tap Get_Coins");
  EXPECT_EQ(Saved("medal"), 99);
  EXPECT_EQ(Saved("Mission_SpecialSupply"), 0);
  ReopenMedalShop("set medal 500");
  Play("tap Get_Coins");
  EXPECT_EQ(Saved("medal"), 400);
  // With nine digits this is 010000000, so Get_Coins is product 1. Get_Energy is product 0 and
  // later adds 100000000.
  EXPECT_EQ(Saved("MedalShop_SoldOut"), 10000000);
  EXPECT_EQ(Saved("Mission_SpecialSupply"), 1);
  Play("tap Close_RewardPopup\nexpect no-button Get_Coins\ntap Get_Energy\ntap Close_RewardPopup");
  EXPECT_EQ(Saved("MedalShop_SoldOut"), 110000000);
  // Called directly, the reset clears both digits and brings the button back while the shop stays
  // open.
  GM->medalShop->MedalShop_Reset();
  EXPECT_EQ(Saved("MedalShop_SoldOut"), 0);
  Play("expect button Get_Coins");
}

struct MedalGoods {
  const char* tap;
  int price;
  const char* goods;  // a key, or a craft's shards where it is picked by the offer
  int amount;
};

// Each product takes its price and gives its goods, once a day; the paid refresh sells them again.
TEST_F(PacksTest, EveryMedalProductPaysItsGoodsAndThePaidRefreshSellsThemAgain) {
  // The seven products cost 1,800 medals together. The 9 gems are exactly the price of the
  // refresh, so the 20 bought on the way must remain at the end.
  Start("set medal 5000\nset gem 9");
  Play("tap Go_Shop 0\ntap Go_MedalShop");
  const MedalShop& shop = *GM->medalShop;
  // The shop counts craft from 0 and the save's keys from 1, so an offer of 3 is paid into
  // playerPiece4.
  const std::string plane1 = fmt::format("playerPiece{}", shop.NUM_planePiece[0] + 1);
  const std::string plane3 = fmt::format("playerPiece{}", shop.NUM_planePiece[1] + 1);
  const std::string drone1 = fmt::format("dronePiece{}", shop.NUM_dronePiece[0] + 1);
  const std::string drone3 = fmt::format("dronePiece{}", shop.NUM_dronePiece[1] + 1);
  // The rows keep pointers into the four strings above, which must therefore outlive the list; a
  // temporary string here would leave a dangling pointer.
  const std::vector<MedalGoods> products = {
      {"Get_Gems", 200, "gem", 20},
      {"Get_PlanePiece 1", 100, plane1.c_str(), 1},
      {"Get_PlanePiece 3", 300, plane3.c_str(), 3},
      {"Get_PlaneKey", 400, "SupplyKey_Plane", 10},
      {"Get_DronePiece 1", 100, drone1.c_str(), 1},
      {"Get_DronePiece 3", 300, drone3.c_str(), 3},
      {"Get_DroneKey", 400, "SupplyKey_Drone", 10},
  };
  for (const MedalGoods& product : products) {
    ExpectSold(product.tap, "medal", product.price, product.goods, product.amount);
  }
  EXPECT_EQ(Saved("Mission_SpecialSupply"), 1);
  Play("tap MedalShopReset_Gme\nwait 0.1");
  EXPECT_EQ(Saved("gem"), 9 + 20 - 9);
  EXPECT_EQ(Saved("MedalShop_SoldOut"), 0);
  for (const MedalGoods& product : products) {
    Play(fmt::format("expect button {}", product.tap));
  }
  ReopenMedalShop("set gem 8");
  // Something must be sold out first, or the check that the refused refresh left the marks alone
  // would prove nothing. With 8 gems the refresh is one short.
  Play("tap Get_Coins\ntap Close_RewardPopup");
  Play("tap MedalShopReset_Gme\nexpect button Close_ShopPopup");
  EXPECT_EQ(Saved("gem"), 8);
  EXPECT_NE(Saved("MedalShop_SoldOut"), 0);
}

TEST_F(PacksTest, CoinPlaneShardsPayTheirOfferedCraft) {
  Start("set coin 30000");
  Play("tap Go_Shop 0\ntap Go_MedalShop");
  // Places 0 and 1 of NUM_planePiece belong to the medal offers, so coin offers 0 to 2 use places
  // 2 to 4. Their prices come to 24,000 of the 30,000 coins.
  for (const auto& [offer, price] : {std::pair{0, 6000}, {1, 8000}, {2, 10000}}) {
    ExpectSold(fmt::format("Get_CoinPlanePiece {}", offer), "coin", price,
               fmt::format("playerPiece{}", GM->medalShop->NUM_planePiece[2 + offer] + 1), 1);
  }
}

TEST_F(PacksTest, CoinShardsAskForCoinsFirstAndSellOutForTheDay) {
  // The shard costs 8,000: 7,000 coins are refused with a popup, and 9,000 leave 1,000.
  OpenMedalShop("set coin 7000");
  Play("tap Get_CoinDronePiece 4\nexpect button Close_ShopPopup");
  EXPECT_EQ(Saved("coin"), 7000);
  EXPECT_EQ(Saved("MedalShopCoin_SoldOut"), 0);
  ReopenMedalShop("set coin 9000");
  // Button 4 pays the craft at place 3 of NUM_dronePiece; the two numbers are not the same.
  const std::string pieces = fmt::format("dronePiece{}", GM->medalShop->NUM_dronePiece[3] + 1);
  const int before = Saved(pieces.c_str());
  Play("tap Get_CoinDronePiece 4");
  EXPECT_EQ(Saved("coin"), 1000);
  EXPECT_EQ(Saved(pieces.c_str()), before + 1);
  // As nine digits, 000010000: place 4, which is the button's own number.
  EXPECT_EQ(Saved("MedalShopCoin_SoldOut"), 10000);
  EXPECT_EQ(Saved("Mission_SpecialSupply"), 1);
  Play("tap Close_RewardPopup\nexpect no-button Get_CoinDronePiece 4");
}

TEST_F(PacksTest, GrowthMilestonesPayInOrderOnlyWithThePass) {
  Start("stages 1 20 1");
  Play("tap Go_ShopGrowthPack\nexpect button Get_GrowthGem 100\nexpect button Get_GrowthGem 400");
  // Without the pass, the tap on a reached milestone only brings up the lock message and stores
  // nothing.
  Play("expect no-button Get_GrowthGem 500\ntap Get_GrowthGem 100");
  EXPECT_EQ(Saved("GrowthPack_Reward"), 0);
  Play("tap Close_LockMessagePopup");
  Deliver("growth_pack2");
  // Once the pass is owned, a milestone can be tapped only after the one before it is taken, so
  // 200 must wait for 100.
  Play("wait 1\nexpect no-button Get_GrowthGem 200\ntap Get_GrowthGem 100\ntap Close_RewardPopup");
  EXPECT_EQ(Saved("GrowthPack_Reward"), 1);
  Play("expect button Get_GrowthGem 200");
}

TEST_F(PacksTest, TheLobbyIconGoesOnceAllThreePacksAreOwned) {
  // One craft is enough to tell each pack: fighter 8 for hero_pack, drone 7 for hero_pack2 and,
  // set after the restart, fighter 6 for beginner_pack.
  Start("set playerUnlock8 2\nset droneUnlock7 1");
  Play("expect button Go_ShopHero");
  Play("restart\nset playerUnlock6 2\nstart\nwait 0.5\nexpect no-button Go_ShopHero");
}

TEST_F(PacksTest, TheStonePackagesWaitForTheFirstAbilityRank) {
  Start();
  Play("tap Go_Shop 0\nexpect no-button Go_StonePackageMenu\ntap Go_Lobby");
  // Written into the running game's save without a restart, so the shop must look at the rank
  // again when it is next opened.
  game.Save().SetInt("AbilityRank3", 1);
  Play("tap Go_Shop 0\nexpect button Go_StonePackageMenu");
}

TEST_F(PacksTest, NoPremiumRewardOnTheEndsDayOfTheYear) {
  // The end falls on the clock's own day and month, 10 March, but a year ahead. That day pays no
  // reward although the membership still runs.
  Start("set gem 0\nset Premium_day \"2027-03-10 18:00:00\"");
  Play("tap Go_ShopPremium\nwait 1\nexpect no-button Close_RewardPopup");
  EXPECT_EQ(Saved("gem"), 0);
}

TEST_F(PacksTest, DaysBoughtFromTheLobbysPremiumPopupPayTodaysRewardAgain) {
  Start("set gem 0\nset Premium_day \"2026-04-01 00:00:00\"");
  Play("tap Go_ShopPremium\nwait 1\ntap Close_RewardPopup");
  EXPECT_EQ(Saved("gem"), 40);
  Play("tap BuyProduct premium_30days\nwait 0.1\ntap PurchaseConfirm\nwait 1");
  // The purchase pays the day's 40 gems a second time, and its 30 days run on from the stored end,
  // 1 April, to 1 May.
  EXPECT_EQ(Saved("gem"), 80);
  EXPECT_EQ(game.Save().GetText("Premium_day"), "2026-05-01 00:00:00");
}

TEST_F(PacksTest, EarlyShardOffersKeepToTheFirstFourCraft) {
  Start();
  GM->NUM_lastClearLevel = 30;
  // The offers are drawn at random, so one good draw shows little. ASSERT stops at the first bad
  // one instead of reporting up to 800.
  for (int draw = 0; draw < 200; ++draw) {
    GM->medalShop->PieceRandom();
    for (const int offer : {0, 1}) {
      ASSERT_LT(GM->medalShop->NUM_planePiece[offer], 4);
      ASSERT_LT(GM->medalShop->NUM_dronePiece[offer], 4);
    }
  }
}

TEST_F(PacksTest, AnUnreadableTimeDealStartEndsTheDeal) {
  Start("set Timedeal 1\nset Timedeal_Time \"soon\"");
  Play("wait 1.5");
  // 2 marks a deal that ended unsold; a purchase stores 3 instead.
  EXPECT_EQ(Saved("Timedeal"), 2);
  Play("expect no-button Go_TimeDeal");
}

TEST_F(PacksTest, ClosingTheGrowthPackQuietsItsBadgeUntilAMilestoneIsTapped) {
  Start("stages 1 20 1");
  EXPECT_EQ(Saved("GrowthPack_Alarm"), 2);
  Play("tap Go_ShopGrowthPack\ntap Close_ShopGrowthPack");
  // Closing the pack lowers the alarm from 2 to 1, and the next start must not raise it again.
  // Tapping a milestone brings it to 0, even without the pass.
  EXPECT_EQ(Saved("GrowthPack_Alarm"), 1);
  Play("restart\nstart\nwait 0.5");
  EXPECT_EQ(Saved("GrowthPack_Alarm"), 1);
  Play("tap Go_ShopGrowthPack\ntap Get_GrowthGem 100");
  EXPECT_EQ(Saved("GrowthPack_Alarm"), 0);
}

}  // namespace
