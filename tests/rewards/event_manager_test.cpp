/*
 * Plays the seasonal events through the simulated game: a script sets the clock and saved values,
 * starts the game and taps buttons, and the tests read back what was saved or shown. The point
 * shop test runs once per season from a shared parameter, while others reach into GM for what they
 * can't get by tapping. The clock is set before start, so the event is already running when the
 * first tap comes.
 */
#include "rewards/event_manager.h"
#include "core/game_mnger.h"
#include "game_fixture.h"
#include "rewards/event_halloween_mission.h"
#include "rewards/events_prefs.h"
#include "shop/shop.h"

namespace {

using EventManagerTest = GameTest;

struct PointShopCase {
  const char* season;  // the event's clock and its year's mark
  const char* points;
  bool stoneSlot;  // Halloween sells a growth stone where the New Year sells a day of membership
};

void PrintTo(const PointShopCase& shop, std::ostream* out) {
  *out << shop.points;
}

class EventPointShopTest : public GameTest, public testing::WithParamInterface<PointShopCase> {
 protected:
  int Saved(const std::string& key) { return game.Save().GetInt(key); }

  // Sums the shards of crafts 1 to 8, because the test doesn't know which craft a draw will land
  // on.
  int Shards(const char* kind) {
    int shards = 0;
    for (int craft = 1; craft <= 8; ++craft) {
      shards += Saved(fmt::format("{}{}", kind, craft));
    }
    return shards;
  }
};

// Each slot takes its points and pays its goods, up to its limit; both tabs switch pages.
TEST_P(EventPointShopTest, EachSlotPaysItsGoodsUpToItsLimit) {
  const PointShopCase& shop = GetParam();
  Play(fmt::format("veteran 11\n{}\nset {} 200\nset energy 0\nstart\nwait 1", shop.season,
                   shop.points));
  // The event opens on its missions, where the shop's gem button must not show; the second tap
  // brings up the shop's page.
  Play("tap Go_EventMission\nexpect no-button GetReward_Gems\ntap Go_EventRewardGroup");
  struct Slot {
    const char* tap;
    int price;
    const char* goods;
    int amount;
  };
  const std::vector<Slot> slots = {
      {"GetReward_Gems", 20, "gem", 20},
      {"GetReward_Coins", 20, "coin", 10000},
      {"GetReward_Energe", 10, "energy", 20},
      {"GetReward_AirplaneKey", 10, "SupplyKey_Plane", 10},
      {"GetReward_DroneKey", 10, "SupplyKey_Drone", 10},
  };
  for (const Slot& slot : slots) {
    const int points = Saved(shop.points);
    const int before = Saved(slot.goods);
    Play(fmt::format("tap {}\nwait 0.5\ntap Close_RewardPopup", slot.tap));
    EXPECT_EQ(Saved(shop.points), points - slot.price) << slot.tap;
    EXPECT_EQ(Saved(slot.goods), before + slot.amount) << slot.tap;
  }
  const int stones = Saved("stone");
  const std::string thirdSlot = shop.stoneSlot ? "GetReward_Stone" : "GetReward_Premium";
  Play("tap " + thirdSlot + "\nwait 0.5\ntap Close_RewardPopup");
  if (shop.stoneSlot) {
    EXPECT_EQ(Saved("stone"), stones + 1);
  } else {
    // One day of membership from the clock's 2027-01-05 ends on 2027-01-06; the first ten
    // characters are the date without the time.
    EXPECT_EQ(game.Save().GetText("Premium_day").substr(0, 10), "2027-01-06");
  }
  // One each of these, so a second is sold out; the gems sell three times.
  Play("expect no-button " + thirdSlot + "\nexpect no-button GetReward_AirplaneKey");
  Play("expect no-button GetReward_DroneKey");
  // The five slots in the table cost 20 + 20 + 10 + 10 + 10 = 70, which leaves 50 as the price of
  // the third slot.
  EXPECT_EQ(Saved(shop.points), 200 - 120);
  // A free box of either kind shows its draw and lands its shards.
  for (const auto& [tap, kind] : {std::pair{"GetReward_PieceFighter", "playerPiece"},
                                  std::pair{"GetReward_PieceDrone", "dronePiece"}}) {
    const int shards = Shards(kind);
    Play(fmt::format("tap {}\nwait 8\ntap Close_SupplyShuffle", tap));
    EXPECT_GT(Shards(kind), shards) << tap;
  }
  // The two boxes took 20 of the remaining 80 points between them.
  EXPECT_EQ(Saved(shop.points), 60);
  const int gems = Saved("gem");
  Play("tap GetReward_Gems\nwait 0.5\ntap Close_RewardPopup\ntap GetReward_Gems\nwait 0.5");
  Play("tap Close_RewardPopup\nexpect no-button GetReward_Gems");
  EXPECT_EQ(Saved("gem"), gems + 40);
  EXPECT_EQ(Saved(shop.points), 20);
  Play("tap Go_EventMissionGroup\nexpect no-button GetReward_Coins\ntap Close_EventMission");
  Play("expect state Lobby");
}

// The points' names also name the tests, so they must differ and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Seasons, EventPointShopTest,
    testing::Values(PointShopCase{"clock 2027-01-05T10:00:00Z\nset Event_NewYear 2027",
                                  "EventMission_Point", false},
                    PointShopCase{"clock 2026-10-20T10:00:00Z\nset Event_Halloween 2026",
                                  "EventMissionH_Point", true}),
    [](const auto& info) { return std::string(info.param.points); });

TEST(SeasonTest, WindowsIncludeTheirFirstAndLastDays) {
  // December 31 and January 1 touch: no empty day lies between Christmas and the New Year.
  const std::pair<DateTime, Season> days[] = {
      {DateTime(2026, 1, 1), Season::NewYear},     {DateTime(2026, 1, 31), Season::NewYear},
      {DateTime(2026, 2, 1), Season::None},        {DateTime(2026, 10, 14), Season::None},
      {DateTime(2026, 10, 15), Season::Halloween}, {DateTime(2026, 10, 31), Season::Halloween},
      {DateTime(2026, 11, 1), Season::None},       {DateTime(2026, 12, 14), Season::None},
      {DateTime(2026, 12, 15), Season::Christmas}, {DateTime(2026, 12, 31), Season::Christmas},
  };
  for (const auto& [date, season] : days) {
    EXPECT_EQ(SeasonOf(date), season) << date.Format();
  }
}

TEST_F(EventManagerTest, PumpkinsJoinRunsFiveTimesADayUntilSixtyAreShot) {
  Play("veteran 11\nclock 2026-10-20T10:00:00Z\nset Event_Halloween 2026\nstart\nwait 1");
  ASSERT_TRUE(GM->eventManager->OK_Halloween);
  Object* level = GM->OBJ_MainCanvas->AddChild("level");
  // Gives the check a run in play and a level to fill, then lets 31 seconds pass for the pumpkin
  // to appear before going back to the lobby.
  const auto spawnInARun = [&] {
    GM->GS = GameState::Gameplay;
    GM->OBJ_tempCurrentLevel = level;
    GM->eventManager->Check_HalloweenPumpkin();
    game.Wait(31);
    GM->GS = GameState::Lobby;
  };
  for (int run = 1; run <= 6; ++run) {
    spawnInARun();
    EXPECT_EQ(kPumpkinsSpawnedPref.Get(), std::min(run, 5)) << run;
  }
  // With the count back at 0, the limit of five can't be what stops the next run; the 60 pumpkins
  // shot have to do it alone.
  kPumpkinsSpawnedPref.Set(0);
  kPumpkinsShotPref.Set(60);
  spawnInARun();
  EXPECT_EQ(kPumpkinsSpawnedPref.Get(), 0);
  // Five from the first five runs, none from the sixth or from the run after the sixtieth shot.
  EXPECT_EQ(level->ChildCount(), 5);
}

TEST_F(EventManagerTest, TheChristmasBoardStartsAfreshEachYearAndWaitsForAutomaticTime) {
  // The saved mark says 2025 and the clock 2026, so the start takes the board for last year's,
  // sets its rewards and pack back to 0 and writes the new year.
  Play(R"(set Event_Christmas 2025
set Event_ChristmasReward 10
set Event_ChristmasAttend 1
set Event_ChristmasPack 1
veteran 11
clock 2026-12-15T10:00:00Z
start
wait 1
expect value Event_Christmas 2026
expect value Event_ChristmasReward 0
expect value Event_ChristmasPack 0)");
  // Without automatic time the tap brings an alert and no reward to claim. The alert is closed
  // before the second try, which then claims the first reward.
  game.world.automaticTime = false;
  Play("tap Go_ChristmasAttend\nexpect no-button Get_Reward\ntap Close_ChangeTimeAlert");
  game.world.automaticTime = true;
  Play("tap Go_ChristmasAttend\ntap Get_Reward\nexpect value Event_ChristmasReward 1");
}

// The event's first and last day, as the device's region writes dates, head its menu and stand on
// its pack in the shop.
TEST_F(EventManagerTest, TheEventsDaysAreWrittenAsTheRegionWritesDates) {
  Play("veteran 11\nlocale de_DE\nclock 2026-10-20T10:00:00Z\nstart\nwait 1");
  EXPECT_EQ(GM->eventManager->halloween->Txt_EventDate->Text(), "event : 15.10.2026 ~ 31.10.2026");
  const Object* pack = GM->shop->OBJ_HalloweenPackage->Find("eventDate");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->Get<Label>()->Text(), "15.10.2026 ~ 31.10.2026");
}

TEST_F(EventManagerTest, APumpkinBouncesInsideTheView) {
  Play("veteran 11\nclock 2026-10-20T10:00:00Z\nstart");
  Object* pumpkin = Template("templates/events/pumpkin").Instantiate()->Find("lantern");
  for (int second = 0; second < 20; ++second) {
    game.Wait(1);
    // Viewport coordinates run from 0 to 1 across the view, so the bounds keep the pumpkin's
    // position at least 4% away from the edges at each one-second sample.
    const Vec2 at = Camera::WorldToViewport(pumpkin->Position());
    EXPECT_GE(at.x, 0.04f);
    EXPECT_LE(at.x, 0.96f);
    EXPECT_GE(at.y, 0.04f);
    EXPECT_LE(at.y, 0.96f);
  }
}

}  // namespace
