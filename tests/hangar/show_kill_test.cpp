// The real driver process is dropped with SIGKILL at set moments inside each of the hangar's
// shows: the four supply boxes, an evolution, the exchange, and the popups of a new fighter and a
// new drone.
// What was paid for, or given, must be in the save that the next start opens.

#include <numeric>

#include "core/game_state.h"
#include "driver/script.h"
#include "driver/simulation.h"
#include "hangar/hangar_rules.h"
#include "platform/scratch_folder.h"
#include "tools/driver_process.h"

namespace {

constexpr char kStopHere[] = "print state\nhold 60\n";

struct Moment {
  const char* show;
  // Everything before the moment of the kill, which `kStopHere` follows.
  const char* script;
  // The state the driver prints when it stands at that moment.
  const char* state;
};

// Runs the script up to its stop, kills the process there, and hands back the save it left.
void KillAt(const Moment& moment, const ScratchFolder& folder) {
  ScratchFolder scripts;
  const std::filesystem::path script =
      scripts.Write("show.drive", fmt::format("set CheckGDPR 1\n{}{}", moment.script, kStopHere));
  DriverProcess driver(script, folder.path);
  ASSERT_EQ(driver.ReadLine(), moment.state) << "the script did not reach its moment";
  EXPECT_EQ(driver.Kill(), -SIGKILL);
}

int Sum(PreferenceStore& save, std::string_view family) {
  int sum = 0;
  for (int index = 1; index <= kCraftCount; ++index) {
    sum += save.GetInt(fmt::format("{}{}", family, index), 0);
  }
  return sum;
}

// A box that has begun its show has been paid, and its pieces and keys are stored.
TEST(ShowKillTest, ABoxKilledDuringItsShowKeepsItsPiecesAndKeys) {
  constexpr char kFighterPicks[] =
      "set fighterSlot1 2\nset fighterSlot2 3\nset fighterSlot3 5\nset fighterSlot4 8\n";
  constexpr char kDronePicks[] =
      "set droneSlot1 1\nset droneSlot2 4\nset droneSlot3 6\nset droneSlot4 7\n";
  struct Box {
    const char* tap;
    const char* picks;
    CraftKind kind;
    int draws;
  };
  const Box boxes[] = {{"Go_SupplyShuffle1 0", "", CraftKind::Fighter, 1},
                       {"Go_SupplyShuffle5 1", kFighterPicks, CraftKind::Fighter, 5},
                       {"Go_SupplyShuffleDrone1 0", "", CraftKind::Drone, 1},
                       {"Go_SupplyShuffleDrone5 1", kDronePicks, CraftKind::Drone, 5}};
  for (const Box& box : boxes) {
    // Just opened, half way, and on the last draw.
    for (const double into : {0.1, 1.6, box.draws == 1 ? 2.4 : 5.5}) {
      const std::string script = fmt::format(
          "set gem 100\n{}start\ntap Go_UpgradeMunu\ntap Go_SupplyMenu\ntap {}\nwait {}\n",
          box.picks, box.tap, into);
      SCOPED_TRACE(fmt::format("{} killed {} s into its show", box.tap, into));
      ScratchFolder folder;
      KillAt({box.tap, script.c_str(), "ShopMenu"}, folder);
      Simulation game(1, folder.path);
      PreferenceStore& save = game.Save();
      EXPECT_EQ(save.TakeNotice(), std::nullopt);
      const bool fighter = box.kind == CraftKind::Fighter;
      const int price = box.draws == 1 ? kSingleBoxGems : kFiveBoxGems;
      EXPECT_EQ(save.GetInt("gem", 0), 100 - price);
      EXPECT_EQ(Sum(save, fighter ? "playerPiece" : "dronePiece"), box.draws * kPiecesPerDraw);
      EXPECT_EQ(save.GetInt(fighter ? "SupplyKey_Plane" : "SupplyKey_Drone", 0), box.draws);
      game.Start();
      EXPECT_EQ(game.Save().GetInt("gem", 0), 100 - price);
      game.Quit();
    }
  }
}

// An evolve is stored whole before its show: the step, the pieces and the gems together.
TEST(ShowKillTest, AnEvolutionKilledDuringItsShowIsKeptWhole) {
  struct Evolve {
    const char* setup;
    const char* tab;
    const char* grade;
    int step;
    const char* pieces;
  };
  const Evolve evolves[] = {
      {"set playerLevel1 20\nset playerPiece1 45\n", "", "playerGradePlus1", 1, "playerPiece1"},
      {"set droneLevel1 20\nset dronePiece1 40\n", "tap Go_DronUpgrade\n", "droneGrade1", 1,
       "dronePiece1"}};
  for (const Evolve& evolve : evolves) {
    // The charge, the new grade's name, the cap counting up, and the end.
    for (const double into : {0.5, 2.5, 4.0, 6.5}) {
      const std::string script = fmt::format(
          "set gem 60\n{}start\ntap Go_UpgradeMunu\n{}tap Go_EvolveInfoMenu 1\n"
          "tap EvolveCheckGemBtn\nwait {}\n",
          evolve.setup, evolve.tab, into);
      SCOPED_TRACE(fmt::format("{} killed {} s into its show", evolve.grade, into));
      ScratchFolder folder;
      KillAt({evolve.grade, script.c_str(), "EvolveMenu"}, folder);
      Simulation game(1, folder.path);
      PreferenceStore& save = game.Save();
      EXPECT_EQ(save.TakeNotice(), std::nullopt);
      EXPECT_EQ(save.GetInt(evolve.grade, 0), evolve.step);
      EXPECT_EQ(save.GetInt(evolve.pieces, -1), 0);
      EXPECT_LT(save.GetInt("gem", 60), 60);
    }
  }
}

// The exchange's count-up only presents the pieces that the keys have already paid for.
TEST(ShowKillTest, AnExchangeKilledWhileItCountsKeepsKeysAndPiecesTogether) {
  for (const double into : {0.1, 0.55, 0.65}) {
    SCOPED_TRACE(fmt::format("killed {} s into the count", into));
    const std::string script = fmt::format(
        "set SupplyKey_Plane 25\nset playerPiece3 4\nstart\ntap Go_UpgradeMunu\n"
        "tap Go_SupplyMenu\ntap Go_ShopSupplySelect true\ntap Select_SpecialSupply 2\n"
        "tap Set_SpecialSupplyChoice true\ntap Get_SpecialSupply\nwait {}\n",
        into);
    ScratchFolder folder;
    KillAt({"exchange", script.c_str(), "ShopMenu"}, folder);
    Simulation game(1, folder.path);
    EXPECT_EQ(game.Save().GetInt("SupplyKey_Plane", 0), 5);
    EXPECT_EQ(game.Save().GetInt("playerPiece3", 0), 10);
  }
}

// A fighter or drone announced by its popup is the player's after a kill: taken or offered again.
TEST(ShowKillTest, ANewCraftKilledDuringItsPopupIsStillThePlayers) {
  {
    SCOPED_TRACE("the new-fighter popup after a clear");
    ScratchFolder folder;
    KillAt({"new fighter",
            "veteran 21\nstart\ntap Go_Map\ntap SelectLevel 1\ntap GameStart\nfly 300\n"
            "until MapSelectMenu\nwait 6\ntap Go_Map\nwait 0.3\nexpect hub OK_getPlanePopup 1\n",
            "MapMenu"},
           folder);
    Simulation game(1, folder.path);
    RunScript(game, R"(
start
tap Go_UpgradeMunu
tap PlayerChoice 1
expect value playerUnlock2 1
expect button PlayerEquip
)");
  }
  {
    SCOPED_TRACE("the new-drone popup of the star rewards");
    ScratchFolder folder;
    KillAt({"new drone",
            "veteran 30\nset StarReward 2\nstart\ntap Go_Map\nwait 1\ntap Go_StarRewardMenu\n"
            "tap GetStarReward\nwait 0.3\nexpect hub OK_getPlanePopup 1\n",
            "StarRewardMenu"},
           folder);
    Simulation game(1, folder.path);
    EXPECT_EQ(game.Save().GetInt("StarReward", 0), 3);
    RunScript(game, R"(
start
tap Go_UpgradeMunu
tap Go_DronUpgrade
tap DroneChoice 1
expect value droneUnlock2 1
expect button DroneEquip
)");
  }
}

}  // namespace
