// Saves with a value out of all reason: each name that a seasoned player's save holds is set in
// turn below zero, far too high or to another type. The game must start on each and stand some
// random play.

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "driver/script.h"
#include "platform/scratch_folder.h"

namespace {

// A player at the end of the campaign, who has been about the menus.
constexpr const char* kSeasoned = R"(
veteran 120
set coin 250000
set gem 20000
set medal 5000
set stone 3000
set SupplyKey_Plane 40
set SupplyKey_Drone 40
start
monkey 300
)";

enum class Wrong { Negative, Huge, OtherType };
constexpr Wrong kWrongs[] = {Wrong::Negative, Wrong::Huge, Wrong::OtherType};
constexpr const char* kWrongNames[] = {"negative", "huge", "of another type"};

void SetWrong(PreferenceStore& save, const std::string& name, Wrong wrong) {
  constexpr int kUnset = INT_MIN;
  const bool isInt = save.GetInt(name, kUnset) != kUnset;
  const bool isFloat = !std::isnan(save.GetFloat(name, std::numeric_limits<float>::quiet_NaN()));
  if (isInt) {
    switch (wrong) {
      case Wrong::Negative:
        return save.SetInt(name, -1);
      case Wrong::Huge:
        return save.SetInt(name, INT_MAX);
      case Wrong::OtherType:
        return save.SetText(name, "seven");
    }
  } else if (isFloat) {
    switch (wrong) {
      case Wrong::Negative:
        return save.SetFloat(name, -1e9f);
      case Wrong::Huge:
        return save.SetFloat(name, std::numeric_limits<float>::max());
      case Wrong::OtherType:
        return save.SetText(name, "seven");
    }
  } else {
    switch (wrong) {
      case Wrong::Negative:
        return save.SetText(name, "-1");
      case Wrong::Huge:
        return save.SetText(name, std::string(100000, '9'));
      case Wrong::OtherType:
        return save.SetInt(name, 7);
    }
  }
}

// All three wrongs of each name when asked; otherwise one a name, in turn, to keep the run short.
bool EveryWrong() {
  return std::getenv("ORVALIS_EVERY_WRONG") != nullptr;
}

TEST(HostileSaveTest, EachStoredValueSetWrongStartsAndPlays) {
  ScratchFolder seasoned;
  std::vector<std::string> names;
  {
    Simulation game(1, seasoned.path);
    RunScript(game, kSeasoned);
    game.Quit();
    names = game.Save().Names();
  }
  ASSERT_GT(names.size(), 50U);

  std::vector<std::string> faults;
  for (std::size_t index = 0; index < names.size(); ++index) {
    for (const Wrong wrong : kWrongs) {
      if (!EveryWrong() && static_cast<std::size_t>(wrong) != index % std::size(kWrongs)) {
        continue;
      }
      ScratchFolder folder;
      std::filesystem::copy(seasoned.path, folder.path,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
      Simulation game(static_cast<std::uint32_t>(index + 1), folder.path);
      SetWrong(game.Save(), names[index], wrong);
      game.Save().Commit();
      try {
        RunScript(game, "start\nmonkey 20\n");
      } catch (const std::exception& problem) {
        faults.push_back(fmt::format("{} {}: {}", names[index],
                                     kWrongNames[static_cast<int>(wrong)], problem.what()));
      }
      game.Quit();
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << "of " << names.size() << " names";
}

}  // namespace
