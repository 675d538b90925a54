// The real driver process is dropped with SIGKILL at random moments while it buys levels and opens
// boxes. Each time, the save must open as it was left, with every price stored beside its goods.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "core/game_state.h"
#include "core/launch.h"
#include "core/stage_rules.h"
#include "core/wallet.h"
#include "driver/script.h"
#include "hangar/hangar_rules.h"
#include "platform/scratch_folder.h"
#include "platform/store/database.h"
#include "tools/cloud_scripts.h"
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

namespace {

// A product, the taps that bring up its offer in the shop, and what it pays on an empty wallet.
struct PurchaseCase {
  const char* product;
  const char* before;
  int gems;
  int coins;
};

// The real driver buys one product and is dropped with SIGKILL at a random moment from the
// store's answer to a few seconds after it, the packs' delayed bonus included; once more right
// after it prints the delivery. Each time the save holds the whole product or none of it.
TEST(KillTest, APurchaseIsKeptWholeOrNotAtAll) {
  const PurchaseCase cases[] = {
      {"hero_pack", "tap Go_ShopHero 1", 200, 200000},
      {"beginner_pack", "tap Go_ShopHero 1", 100, 100000},
      {"special_pack_02", "", 400, 100000},
      {"gem_06", "", 4800, 0},
  };
  std::mt19937 random(std::random_device{}());
  for (const PurchaseCase& purchase : cases) {
    ScratchFolder scripts;
    const std::filesystem::path script = scripts.Write(
        "buy.drive",
        fmt::format(
            "veteran 11\nset gem 0\nset coin 0\nset PayUser 0\nstart\nwait 0.5\ntap Go_Shop "
            "0\nwait 0.3\n{}\ntap BuyProduct {}\nwait 0.1\nprint value "
            "PayUser\ntap PurchaseConfirm\nwait 0.05\nprint value PayUser\n"
            "wait 5\nprint value gem\n",
            purchase.before, purchase.product));
    const auto paidFor = [&](const std::filesystem::path& folder, const std::string& moment) {
      SCOPED_TRACE(fmt::format("{}, {}", purchase.product, moment));
      Simulation game(1, folder);
      PreferenceStore& save = game.Save();
      EXPECT_EQ(save.TakeNotice(), std::nullopt) << "the save was not as it was left";
      const int bought = save.GetInt("PayUser", 0);
      EXPECT_EQ(save.GetInt("gem", 0), bought * purchase.gems);
      EXPECT_EQ(save.GetInt("coin", 0), bought * purchase.coins);
      game.Start();
      game.Quit();
      return bought;
    };

    // How long the purchase and its show take here, from the offer on the screen.
    double buyingSeconds = 0;
    {
      ScratchFolder folder;
      DriverProcess whole(script, folder.path);
      ASSERT_EQ(whole.ReadLine(), "0");
      const auto started = std::chrono::steady_clock::now();
      ASSERT_EQ(whole.ReadLine(), "1");
      EXPECT_EQ(whole.ReadLine(), std::to_string(purchase.gems));
      ASSERT_EQ(whole.Wait(), 0);
      buyingSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      EXPECT_EQ(paidFor(folder.path, "whole"), 1);
    }
    {
      ScratchFolder folder;
      {
        DriverProcess driver(script, folder.path);
        ASSERT_EQ(driver.ReadLine(), "0");
        ASSERT_EQ(driver.ReadLine(), "1");
        driver.Kill();
      }
      EXPECT_EQ(paidFor(folder.path, "killed on the delivery"), 1);
    }
    int delivered = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
      ScratchFolder folder;
      const double delay = std::uniform_real_distribution<double>(0, buyingSeconds)(random);
      {
        DriverProcess driver(script, folder.path);
        ASSERT_EQ(driver.ReadLine(), "0");
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        driver.Kill();
      }
      delivered +=
          paidFor(folder.path, fmt::format("killed {:.3f} of {:.3f} s on", delay, buyingSeconds));
    }
    // Where the kills fell, for a look at how well they spread.
    fmt::print("{}: {} of {} kills after the delivery\n", purchase.product, delivered, Kills());
  }
}

}  // namespace

namespace {

constexpr int kSessionCoins = 100000;

// A part of a playing session from the launch on, and what its save must hold wherever a kill
// cuts it. Each phase ends with `print state`, which tells how far a killed run had gone.
struct Session {
  const char* name;
  std::string script;
  std::function<void(PreferenceStore&)> check;
  // After how many of its lines the account's file must hold the session's backup; none if 0.
  int backedUpAfterLines = 0;
};

// No file of the save or the account was found damaged, and the account holds as many backups as
// it may.
void CheckFolder(const std::filesystem::path& folder, std::size_t fewestBackups,
                 std::size_t mostBackups) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
  }
  Database profile(folder / "profile.sqlite", Database::Access::Inspect);
  EXPECT_EQ(profile.Run("PRAGMA integrity_check(1)"), std::vector<Database::Row>{{"ok"}});
  const std::size_t backups = profile.Run("SELECT name FROM saved_game").size();
  EXPECT_GE(backups, fewestBackups);
  EXPECT_LE(backups, mostBackups);
}

std::vector<Session> Sessions() {
  return {
      {"menus", R"(veteran 11
set coin 5000
set gem 300
start
print state
tap Go_Option
wait 0.6
print state
back
wait 0.6
tap Go_UpgradeMunu
wait 0.5
print state
back
wait 0.6
tap Go_Shop 0
wait 0.5
tap Go_ShopSupply
wait 0.5
print state
back
wait 0.6
tap Go_Map 0
wait 0.5
print state
)",
       [](PreferenceStore& save) {
         // Looking about costs nothing; before the first commit the save is a new one.
         EXPECT_EQ(save.GetInt("coin", 5000), 5000);
         EXPECT_EQ(save.GetInt("gem", 300), 300);
       }},
      {"stage run", R"(veteran 11
set 1 0
set coin 0
start
print state
tap Go_Map
wait 0.5
tap SelectLevel 1
tap GameStart
wait 3
print state
fly 200
print state
wait 6
print state
)",
       [](PreferenceStore& save) {
         // The first clear and its coins are stored together.
         const int coins = save.GetInt("coin", 0);
         if (save.GetInt("1", 0) > 0) {
           EXPECT_GE(coins, FirstClearRewardOf(1, Difficulty_Easy).coins);
         } else {
           EXPECT_EQ(coins, 0);
         }
       }},
      {"cloud save",
       fmt::format(R"(veteran 11
set coin {}
start
print state
tap Go_Option
wait 0.6
tap Go_AccountMenu
wait 0.6
tap DataSave
wait 1
print state
tap Close_CloudCompleteMenu
tap Close_AccountMenu
back
wait 0.6
tap Go_UpgradeMunu
repeat 10 tap Upgrade_Player
print state
back
wait 0.6
{}print state
)",
                   kSessionCoins, kCloudRestore),
       [](PreferenceStore& save) {
         // Levels bought after the backup, or none once it is restored: never coins without their
         // levels, nor a restore of one without the other.
         const int level = save.GetInt("playerLevel1", 1);
         EXPECT_EQ(kSessionCoins - save.GetInt("coin", kSessionCoins),
                   CoinsForLevels(std::max(level, 1)))
             << "at level " << level;
       },
       2},
  };
}

// The real driver plays each session and is dropped with SIGKILL at a random moment of its launch
// or of its play. Each time the save and the account's file open as they were left, the save holds
// what the session promises, the account the backup once it was made, and the game starts with no
// balance below zero.
TEST(KillTest, AKillAtAnyMomentOfASessionLeavesASaveThatOpensWhole) {
  std::mt19937 random(std::random_device{}());
  for (const Session& session : Sessions()) {
    ScratchFolder scripts;
    const std::filesystem::path script = scripts.Write("session.drive", session.script);

    // How long the launch and the rest of the session take here.
    double launchSeconds = 0;
    double playSeconds = 0;
    {
      ScratchFolder folder;
      const auto launched = std::chrono::steady_clock::now();
      DriverProcess whole(script, folder.path);
      ASSERT_FALSE(whole.ReadLine().empty()) << session.name;
      const auto started = std::chrono::steady_clock::now();
      while (!whole.ReadLine().empty()) {
      }
      ASSERT_EQ(whole.Wait(), 0) << session.name;
      launchSeconds = std::chrono::duration<double>(started - launched).count();
      playSeconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    std::map<std::string, int> moments;
    for (int kill = 0; kill < Kills(); ++kill) {
      ScratchFolder folder;
      // One kill in four falls in the launch, the others in the play that follows.
      const bool inLaunch = std::uniform_int_distribution<int>(0, 3)(random) == 0;
      const double delay =
          std::uniform_real_distribution<double>(0, inLaunch ? launchSeconds : playSeconds)(random);
      std::string reached = "launch";
      int lines = 0;
      {
        DriverProcess driver(script, folder.path);
        if (!inLaunch) {
          reached = driver.ReadLine();
          ++lines;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        driver.Kill();
        for (std::string line = driver.ReadLine(); !line.empty(); line = driver.ReadLine()) {
          reached = line;
          ++lines;
        }
      }
      ++moments[reached];
      SCOPED_TRACE(fmt::format("{}: kill {} {:.3f} s into the {}, past {}", session.name, kill + 1,
                               delay, inLaunch ? "launch" : "play", reached));
      Simulation game(1, folder.path);
      EXPECT_EQ(game.Save().TakeNotice(), std::nullopt) << "the save was not as it was left";
      session.check(game.Save());
      game.Start();
      for (const char* balance : {"coin", "gem", "medal", "energy", "stone"}) {
        EXPECT_GE(game.Save().GetInt(balance, 0), 0) << balance;
      }
      game.Quit();
      // A kill between the backup and the line that tells of it may leave either.
      const bool backedUp = session.backedUpAfterLines > 0 && lines >= session.backedUpAfterLines;
      CheckFolder(folder.path, backedUp ? 1 : 0, session.backedUpAfterLines > 0 ? 1 : 0);
      if (HasFailure()) {
        return;
      }
    }
    // Where the kills fell, for a look at how well they spread.
    std::string spread;
    for (const auto& [moment, kills] : moments) {
      spread += fmt::format(" {} past {},", kills, moment);
    }
    fmt::print("{}:{}\n", session.name, spread);
  }
}

}  // namespace
