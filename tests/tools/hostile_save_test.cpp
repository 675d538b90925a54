// Saves with a value out of all reason: each name that a seasoned player's save holds, and each
// that the game declares besides, is set in turn below zero, far too high or to another type. The
// game must start on each and stand some random play.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <regex>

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

enum class Kind { Int, Float, Text };

Kind KindOf(const PreferenceStore& save, const std::string& name) {
  constexpr int kUnset = INT_MIN;
  if (save.GetInt(name, kUnset) != kUnset) {
    return Kind::Int;
  }
  if (!std::isnan(save.GetFloat(name, std::numeric_limits<float>::quiet_NaN()))) {
    return Kind::Float;
  }
  return Kind::Text;
}

// A number of the wrong type is a word; a word of the wrong type is a number.
void SetWrong(PreferenceStore& save, const std::string& name, Kind kind, Wrong wrong) {
  const bool negative = wrong == Wrong::Negative;
  if (wrong == Wrong::OtherType) {
    return kind == Kind::Text ? save.SetInt(name, 7) : save.SetText(name, "seven");
  }
  switch (kind) {
    case Kind::Int:
      return save.SetInt(name, negative ? -1 : INT_MAX);
    case Kind::Float:
      return save.SetFloat(name, negative ? -1e9f : std::numeric_limits<float>::max());
    case Kind::Text:
      return save.SetText(name, negative ? "-1" : std::string(100000, '9'));
  }
}

// Every value the game declares under a name of its own, and the first of each numbered family,
// with its type, as the sources declare them. A seasoned save lacks those that only settings,
// events and offers write.
std::map<std::string, Kind> DeclaredNames() {
  const std::regex declaration(R"re(Pref(Family)?<(int|float|std::string)>\s+k\w+\{"([^"]+)"\})re");
  std::map<std::string, Kind> names;
  const std::filesystem::path sources =
      std::filesystem::path(ORVALIS_CONTENT).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") {
      continue;
    }
    std::ifstream file(entry.path());
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (auto match = std::sregex_iterator(text.begin(), text.end(), declaration);
         match != std::sregex_iterator(); ++match) {
      const std::string type = (*match)[2];
      const Kind kind = type == "int" ? Kind::Int : type == "float" ? Kind::Float : Kind::Text;
      names.emplace((*match)[3].str() + ((*match)[1].matched ? "1" : ""), kind);
    }
  }
  return names;
}

// All three wrongs of each name when asked; otherwise one a name, in turn, to keep the run short.
bool EveryWrong() {
  return std::getenv("ORVALIS_EVERY_WRONG") != nullptr;
}

TEST(HostileSaveTest, EachStoredValueSetWrongStartsAndPlays) {
  ScratchFolder seasoned;
  std::vector<std::pair<std::string, Kind>> names;
  {
    Simulation game(1, seasoned.path);
    RunScript(game, kSeasoned);
    game.Quit();
    for (const std::string& name : game.Save().Names()) {
      names.emplace_back(name, KindOf(game.Save(), name));
    }
  }
  ASSERT_GT(names.size(), 50U);
  const std::size_t stored = names.size();
  for (const auto& [name, kind] : DeclaredNames()) {
    if (std::ranges::find(names, name, &std::pair<std::string, Kind>::first) == names.end()) {
      names.emplace_back(name, kind);
    }
  }
  ASSERT_GT(names.size(), stored + 20) << "the settings and the events' values are missing";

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
      SetWrong(game.Save(), names[index].first, names[index].second, wrong);
      game.Save().Commit();
      try {
        RunScript(game, "start\nmonkey 20\n");
      } catch (const std::exception& problem) {
        faults.push_back(fmt::format("{} {}: {}", names[index].first,
                                     kWrongNames[static_cast<int>(wrong)], problem.what()));
      }
      game.Quit();
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << "of " << names.size() << " names";
}

}  // namespace
