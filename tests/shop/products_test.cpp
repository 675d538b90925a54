/*
 * Buys each product in a game of its own and checks what the save gains, then checks the product
 * table against the store's prices and the shop's buttons. Each row of kCases drives one run of
 * ProductsTest, which cancels the purchase, lets it fail and only then confirms it. That order
 * matters: the first two attempts are held against a snapshot that the delivery makes out of date.
 * The table tests walk kProducts instead, so they also cover a product added without a case.
 */
#include <map>
#include <set>

#include "platform/services/services.h"

#include "game_fixture.h"
#include "shop/in_app_store.h"
#include "shop/products.h"
#include "shop/shop.h"

namespace {

// What a delivered product changes: counts that rise by an amount, and values that are set.
struct ProductCase {
  const char* product;
  // Taps that bring up the offer first, as a player would.
  const char* before = "";
  // Added to what the save held before the purchase, where an absent key counts as 0.
  std::map<std::string, int> rises;
  // Compared as text, even for integers, in the form that Value returns. A closing "*" asks only
  // for the part before it to match.
  std::map<std::string, std::string> sets;
};

void PrintTo(const ProductCase& productCase, std::ostream* out) {
  *out << productCase.product;
}

// There are 33 rows, one for each product in the table; a new product needs its own, or its
// contents go unchecked. Save keys count craft from 1 but currentPlayer and currentDrone from 0,
// so owning fighter 8 goes with currentPlayer 7. The package pieces number fighters from 0 and
// drones from 30: piece 2 is paid into playerPiece3, and piece 33 into dronePiece4.
const ProductCase kCases[] = {
    {"gem_01", "", {{"gem", 40}}, {{"Buy_Gem1", "1"}}},
    {"gem_02", "", {{"gem", 200}}, {{"Buy_Gem2", "1"}}},
    {"gem_03", "", {{"gem", 420}}, {{"Buy_Gem3", "1"}}},
    {"gem_04", "", {{"gem", 1100}}, {{"Buy_Gem4", "1"}}},
    {"gem_05", "", {{"gem", 2300}}, {{"Buy_Gem5", "1"}}},
    {"gem_06", "", {{"gem", 4800}}, {{"Buy_Gem6", "1"}}},
    {"hero_pack",
     "tap Go_ShopHero",
     {{"gem", 200}, {"coin", 200000}},
     {{"playerUnlock8", "2"}, {"droneUnlock8", "1"}, {"currentPlayer", "7"}}},
    {"hero_pack2",
     "tap Go_ShopHero",
     {{"gem", 200}, {"coin", 200000}},
     {{"playerUnlock7", "2"}, {"droneUnlock7", "1"}, {"currentDrone", "6"}}},
    {"hero_pack3",
     "",
     {{"gem", 600}, {"coin", 400000}},
     {{"playerUnlock7", "2"}, {"droneUnlock8", "2"}, {"playerGrade8", "4"}, {"droneGrade7", "4"}}},
    {"beginner_pack",
     "tap Go_ShopHero",
     {{"gem", 100}, {"coin", 100000}},
     {{"playerUnlock6", "2"}, {"droneUnlock6", "1"}}},
    {"fighter_apollo", "", {}, {{"playerUnlock8", "2"}, {"currentPlayer", "7"}}},
    {"fighter_volcanus", "", {}, {{"playerUnlock7", "2"}}},
    {"fighter_minerva", "", {}, {{"playerUnlock6", "2"}}},
    {"drone_argos", "", {}, {{"droneUnlock8", "2"}, {"currentDrone", "7"}}},
    {"drone_cacus", "", {}, {{"droneUnlock7", "2"}}},
    {"drone_ladon", "", {}, {{"droneUnlock6", "2"}}},
    {"special_pack_02", "", {{"gem", 400}, {"coin", 100000}}, {{"Buy_Limited1", "1"}}},
    {"special_pack_1", "", {{"gem", 200}, {"coin", 50000}}, {{"Buy_SpecialPack1", "1"}}},
    {"premium_7", "", {}, {{"Premium_day", "2026-03-17 12:00:*"}, {"PremiumOn", "1"}}},
    {"premium_30days", "", {}, {{"Premium_day", "2026-04-09 12:00:*"}}},
    {"premium_forever", "", {}, {{"Premium_day", "9999-12-31 23:59:59"}}},
    {"supplies_pack1",
     "tap Go_CustomPackageMenu\ntap Go_CustomPackageSelect 0\ntap Select_CustomPackagePiece 33",
     {{"gem", 300}, {"dronePiece4", 50}},
     {{"Custom1_Remaining", "1"}}},
    {"supplies_pack2",
     "tap Go_CustomPackageMenu\ntap Go_CustomPackageSelect 1\ntap Select_CustomPackagePiece 2",
     {{"gem", 600}, {"playerPiece3", 100}},
     {{"Custom2_Remaining", "1"}}},
    {"supplies_pack3",
     "tap Go_CustomPackageMenu\ntap Go_CustomPackageSelect 2\ntap Select_CustomPackagePiece 37",
     {{"gem", 1200}, {"dronePiece8", 200}},
     {{"Custom3_Remaining", "1"}}},
    {"stone_pack1", "", {{"stone", 10}, {"coin", 10000}}, {{"Stone1_Remaining", "1"}}},
    {"stone_pack2", "", {{"stone", 35}, {"coin", 50000}}, {{"Stone2_Remaining", "1"}}},
    {"stone_pack3", "", {{"stone", 80}, {"coin", 200000}}, {{"Stone3_Remaining", "1"}}},
    {"growth_pack", "", {}, {{"GrowthPack", "1"}}},
    {"growth_pack2", "", {}, {{"GrowthPack", "2"}}},
    {"time_deal", "", {{"gem", 600}}, {{"Timedeal", "3"}}},
    {"christmas_pack",
     "",
     {{"gem", 600}, {"coin", 100000}, {"stone", 10}},
     {{"Event_ChristmasPack", "1"}}},
    {"newyear_pack",
     "",
     {{"gem", 600}, {"coin", 100000}, {"medal", 2000}},
     {{"Event_NewYearPack", "1"}}},
    {"halloween_pack", "", {{"gem", 600}, {"coin", 100000}}, {{"Event_HalloweenPack", "1"}}},
};

class ProductsTest : public GameTest, public testing::WithParamInterface<ProductCase> {
 protected:
  // A veteran's progress is needed, since packs bought before the first clear do not grant their
  // gems.
  void SetUp() override { Play("veteran 11\nstart\nwait 0.5\ntap Go_Shop 0\nwait 0.3"); }

  std::string Value(const std::string& key) {
    PreferenceStore& save = game.Save();
    if (!save.Has(key)) {
      // Kept apart from "0", so that an attempt which merely creates the key shows up as a change.
      return "absent";
    }
    // The control character is a fallback that no real text equals. Getting it back means that the
    // key holds an integer, which is then read as one; an empty fallback could be mistaken for a
    // stored empty text.
    const std::string text = save.GetText(key, "\x01");
    return text != "\x01" ? text : std::to_string(save.GetInt(key));
  }

  std::map<std::string, std::string> Snapshot(const ProductCase& productCase) {
    // PayUser is in every snapshot, so a cancelled or failed purchase may not mark the player as
    // paying either.
    std::map<std::string, std::string> values{{"PayUser", Value("PayUser")}};
    for (const auto& [key, amount] : productCase.rises) {
      values[key] = Value(key);
    }
    for (const auto& [key, value] : productCase.sets) {
      values[key] = Value(key);
    }
    return values;
  }

  // The answer is the script line that responds to the confirmation. It is empty when the purchase
  // service is set to fail. The two seconds let the rewards finish, as parts of a pack can come
  // after the purchase itself.
  void Buy(const char* answer) {
    GM->store->BuyProduct(GetParam().product);
    Play(fmt::format("wait 0.1\n{}\nwait 2", answer));
  }
};

TEST_P(ProductsTest, GrantsItsContentsOnceOnlyWhenDelivered) {
  const ProductCase& productCase = GetParam();
  ASSERT_NE(FindProduct(productCase.product), nullptr);
  if (*productCase.before != '\0') {
    Play(productCase.before);
  }
  // Taken after the opening taps, so that whatever they store is not blamed on the purchase.
  const auto before = Snapshot(productCase);

  Buy("tap PurchaseCancel");
  EXPECT_EQ(Snapshot(productCase), before) << "cancelled";
  // The loading menu must be gone after each outcome, or it would stay over the shop.
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf()) << "cancelled";
  Play("service purchases fail");
  Buy("");
  EXPECT_EQ(Snapshot(productCase), before) << "failed";
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf());
  EXPECT_TRUE(GM->OK_ConnectErrorPopup) << "a failure is told";
  // The service is restored and the error closed before the real purchase, which would otherwise
  // fail like the one before it.
  Play("service purchases ok\ntap Close_ConnectErrorMenu");

  Buy("tap PurchaseConfirm");
  EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActiveSelf());
  EXPECT_EQ(Value("PayUser"), "1");
  for (const auto& [key, amount] : productCase.rises) {
    // The absent marker is not a number and would make std::stoi throw, so it is turned into 0
    // first.
    const int was = before.at(key) == "absent" ? 0 : std::stoi(before.at(key));
    EXPECT_EQ(Value(key), std::to_string(was + amount)) << key;
  }
  // A time set from the clock ends in "*", for the seconds that the show takes.
  for (const auto& [key, value] : productCase.sets) {
    if (value.ends_with('*')) {
      // For premium_7 this compares only "2026-03-17 12:00:", so the seconds may differ but the
      // minute may not.
      EXPECT_TRUE(Value(key).starts_with(value.substr(0, value.size() - 1))) << key << Value(key);
    } else {
      EXPECT_EQ(Value(key), value) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, ProductsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.product); });

using ProductTable = GameTest;

// Drops the first character, the currency sign, and reads the rest as a number. A product without
// a price gives 0, which the check for a price above 0 then catches.
double Price(const std::string& product) {
  const auto text = Outside().purchases->PriceText(product);
  return text ? std::stod(text->substr(1)) : 0;
}

TEST_F(ProductTable, HoldsEveryProductOnceWithAPriceAndCrossesOutOnlyDearerOnes) {
  Play("start");
  std::set<std::string_view> ids;
  for (const Product& product : kProducts) {
    // The insertion reports false for an id already in the set, which catches a product listed
    // twice.
    EXPECT_TRUE(ids.insert(product.id).second) << product.id;
    EXPECT_GT(Price(std::string(product.id)), 0) << product.id;
  }
  EXPECT_EQ(ids.size(), 33U);
  EXPECT_LT(Price("time_deal"), Price("hero_pack"));
  // A delivery outside the table, such as the old promotion, only counts as a purchase.
  const int gems = game.Save().GetInt("gem", 0);
  // Called directly, with no payment before it. An id missing from the table must still set
  // PayUser and leave the gems as they were.
  GM->store->UnlockContent("hero1_promo");
  EXPECT_EQ(game.Save().GetInt("PayUser", 0), 1);
  EXPECT_EQ(game.Save().GetInt("gem", 0), gems);
  for (const char* craft : {"fighter_apollo", "fighter_volcanus", "fighter_minerva", "drone_argos",
                            "drone_cacus", "drone_ladon"}) {
    EXPECT_LT(Price(craft), Price("gem_05")) << craft;
  }
}

// A shop button that names a product the store does not sell would take the money for nothing, and
// a product without a button could never be bought.
TEST_F(ProductTable, EveryBuyButtonSellsAKnownProductAndEveryProductHasOne) {
  Play("veteran 60\nstart\nwait 1");
  std::set<std::string> sold;
  // Reads the handlers of the buttons instead of tapping them, so nothing is bought. The argument
  // of a BuyProduct handler is the product's id.
  for (Button* button : Engine::Current().scene.Root().FindAll<Button>()) {
    for (const Action::Handler& handler : button->tap.handlers) {
      if (handler.operation == "BuyProduct") {
        EXPECT_NE(FindProduct(handler.arguments), nullptr) << handler.arguments;
        sold.insert(handler.arguments);
      }
    }
  }
  // The twelve-milestone growth pass is no longer offered; an earlier purchase is still delivered.
  for (const Product& product : kProducts) {
    // The comparison works both ways: growth_pack must have no button, and each other product must
    // have at least one.
    EXPECT_EQ(sold.contains(std::string(product.id)), product.id != "growth_pack") << product.id;
  }
}

}  // namespace
