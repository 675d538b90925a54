// The real driver process is dropped with SIGKILL at random moments while it buys levels and opens
// boxes. Each time, the save must open as it was left, with every price stored beside its goods.

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "core/launch.h"
#include "core/wallet.h"
#include "driver/script.h"
#include "hangar/hangar_rules.h"
#include "platform/scratch_folder.h"
#include "tools/driver_process.h"

namespace {

constexpr int kCoins = 100000;
constexpr int kGems = 1200;
constexpr int kBoxes = 8;
constexpr int kMostFighters = 20;

// The spending, after a line that says the game has started.
std::string SpendingScript() {
  std::string script = fmt::format(
      "set CheckGDPR 1\nset coin {}\nset gem {}\nstart\nprint value coin\n", kCoins, kGems);
  script += "tap Go_UpgradeMunu\n";
  for (int level = 1; level < 20; ++level) {
    script += "tap Upgrade_Player\n";
  }
  script += "tap Go_SupplyMenu\n";
  for (int box = 0; box < kBoxes; ++box) {
    script += "tap Go_SupplyShuffle1 0\nwait 4\ntap Close_SupplyShuffle\n";
  }
  return script + "print value gem\n";
}

int Kills() {
  const char* asked = std::getenv("ORVALIS_KILLS");
  return asked != nullptr ? std::atoi(asked) : 4;
}

// What the first fighter's levels have cost from level 1, as the hangar prices them.
int CoinsForLevels(int level) {
  int coins = 0;
  for (int from = 1; from < level; ++from) {
    coins += IsFreeFighterLevel(from, 0) ? 0 : Get_UpgradeCoin(from);
  }
  return coins;
}

// How far the spending had gone when a kill came.
struct Progress {
  int level;
  int boxes;
};

// The save as the game would open it, checked against what was bought.
Progress CheckSave(Simulation& game, const std::string& moment) {
  SCOPED_TRACE(moment);
  PreferenceStore& save = game.Save();
  EXPECT_EQ(save.TakeNotice(), std::nullopt) << "the save was not as it was left";
  const int coins = save.GetInt("coin", kCoins);
  const int level = save.GetInt("playerLevel1", 1);
  EXPECT_EQ(kCoins - coins, CoinsForLevels(level)) << "coins paid for level " << level;
  int pieces = 0;
  for (int fighter = 1; fighter <= kMostFighters; ++fighter) {
    pieces += save.GetInt(fmt::format("playerPiece{}", fighter), 0);
  }
  const int boxes = (kGems - save.GetInt("gem", kGems)) / kSingleBoxGems;
  EXPECT_EQ((kGems - save.GetInt("gem", kGems)) % kSingleBoxGems, 0);
  EXPECT_EQ(pieces, boxes * kPiecesPerDraw) << "pieces from " << boxes << " boxes";
  game.Start();
  EXPECT_GE(game.Save().GetInt("coin", 0), 0);
  game.Quit();
  return {level, boxes};
}

TEST(KillTest, EveryKillLeavesASaveWhosePricesStandBesideTheirGoods) {
  ScratchFolder scripts;
  const std::filesystem::path script = scripts.Write("spend.drive", SpendingScript());

  // How long the spending takes here, from the line that says the game is up.
  double spendingSeconds = 0;
  {
    ScratchFolder folder;
    DriverProcess whole(script, folder.path);
    ASSERT_EQ(whole.ReadLine(), std::to_string(kCoins));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(whole.ReadLine(), std::to_string(kGems - kBoxes * kSingleBoxGems));
    ASSERT_EQ(whole.Wait(), 0);
    spendingSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }

  std::mt19937 random(std::random_device{}());
  std::map<std::pair<int, int>, int> landings;
  for (int kill = 0; kill < Kills(); ++kill) {
    ScratchFolder folder;
    const double delay = std::uniform_real_distribution<double>(0, spendingSeconds)(random);
    {
      DriverProcess driver(script, folder.path);
      ASSERT_EQ(driver.ReadLine(), std::to_string(kCoins));
      std::this_thread::sleep_for(std::chrono::duration<double>(delay));
      driver.Kill();
    }
    Simulation game(1, folder.path);
    const Progress progress = CheckSave(
        game, fmt::format("kill {} after {:.3f} of {:.3f} s", kill + 1, delay, spendingSeconds));
    ++landings[{progress.level, progress.boxes}];
    if (HasFailure()) {
      break;
    }
  }
  // Where the kills fell, for a look at how well they spread.
  for (const auto& [where, kills] : landings) {
    fmt::print("level {:2}, {} boxes: {} kills\n", where.first, where.second, kills);
  }
}

}  // namespace
