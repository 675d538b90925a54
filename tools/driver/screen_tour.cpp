#include "driver/screen_tour.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/render/word_breaks.h"

namespace {

struct Tap {
  std::string operation;
  std::string argument;
};

// A way to a screen: the save it starts from and the taps that lead there.
struct Way {
  std::string start;
  std::vector<Tap> taps;
};

// A popup drops in within half a second; a menu's counters settle soon after.
constexpr double kSettleSeconds = 0.8;

// Operations that end the session or the game, and so lead to no screen.
const std::set<std::string> kLeaves = {"QuitGame", "Exit_Game", "ExitGame_Yes", "Quit"};

// A new player, and one well into the campaign with plenty to spend, who has taken the star
// rewards as the stars came in, up to the one that the 60th star has just earned.
const std::map<std::string, std::string> kStarts = {
    {"new", ""},
    {"seasoned",
     "veteran 60\nset coin 250000\nset gem 20000\nset medal 5000\nset stone 3000\n"
     "set SupplyKey_Plane 40\nset SupplyKey_Drone 40\nset StarReward 5\n"},
};

std::string PathOf(const Object* object) {
  std::string path = object->name;
  for (const Object* parent = object->Parent(); parent != nullptr && parent->Parent() != nullptr;
       parent = parent->Parent()) {
    path.insert(0, 1, '/');
    path.insert(0, parent->name);
  }
  return path;
}

// Type smaller than this is hard to read on a phone, in canvas units.
constexpr float kSmallestType = 40;

// How large the label's smallest type stands on its canvas; labels in the world are not judged.
float CanvasTypeSize(const Label& label) {
  for (const Object* above = label.object->Parent(); above != nullptr; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get());
          graphic != nullptr && graphic->IsCanvas()) {
        return label.SmallestTypeSize() * label.object->WorldScale().y / above->WorldScale().y;
      }
    }
  }
  return kSmallestType;
}

bool IsOneWord(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \r\n");
  const std::size_t last = line.find_last_not_of(" \r\n");
  return first == std::string_view::npos ||
         line.substr(first, last - first + 1).find(' ') == std::string_view::npos;
}

// Whether the last line of a wrapped paragraph holds a lone word below a line of several, or in
// Chinese and Japanese a lone sign.
bool IsWidow(std::string_view line, std::string_view lineBefore, std::string_view language) {
  if (WritesWithoutSpaces(language)) {
    return LettersIn(line) <= 1;
  }
  return IsOneWord(line) && !IsOneWord(lineBefore);
}

// The word that a line break cuts in two, as "メ / ダル"; nothing when it falls between words.
std::optional<std::string> CutWord(const std::string& text, std::size_t lineBegin,
                                   const std::vector<WordSpan>& words) {
  for (const WordSpan& word : words) {
    if (word.isWord && word.begin < lineBegin && lineBegin < word.end) {
      return text.substr(word.begin, lineBegin - word.begin) + " / " +
             text.substr(lineBegin, word.end - lineBegin);
    }
  }
  return std::nullopt;
}

// What tells one screen from another: the state and the kinds of button a finger can reach.
std::string Fingerprint() {
  std::set<std::string> operations;
  for (const NamedButton& button : TappableButtons()) {
    operations.insert(button.operation);
  }
  return fmt::format("{}|{}", StateName(), fmt::join(operations, ","));
}

std::vector<Tap> ChoicesHere() {
  std::map<std::string, std::vector<Tap>> families;
  for (const NamedButton& button : TappableButtons()) {
    if (!kLeaves.contains(button.operation)) {
      families[button.operation].push_back({button.operation, button.argument});
    }
  }
  std::vector<Tap> choices;
  for (auto& [operation, members] : families) {
    const std::size_t count = members.size();
    // Of a family, the first two, the middle and the last: the rest lead to the same screens.
    const std::set<std::size_t> picks = {0, 1, count / 2, count - 1};
    for (const std::size_t pick : picks) {
      if (pick < count) {
        choices.push_back(members[pick]);
      }
    }
  }
  return choices;
}

std::string FileNameFor(int number, const Way& way) {
  std::string last = way.taps.empty() ? "start" : way.taps.back().operation;
  if (!way.taps.empty() && !way.taps.back().argument.empty()) {
    last += "-" + way.taps.back().argument;
  }
  std::string name = fmt::format("{:03}_{}_{}_{}", number, way.start, StateName(), last);
  std::ranges::replace_if(
      name,
      [](char letter) {
        return !std::isalnum(static_cast<unsigned char>(letter)) && letter != '_' && letter != '-';
      },
      '_');
  return name + ".png";
}

class Tour {
 public:
  explicit Tour(const ScreenTour::Options& options) : options_(options) {}

  ScreenTour Run() {
    std::filesystem::create_directories(options_.folder);
    std::deque<Way> open;
    for (const auto& [start, script] : kStarts) {
      open.push_back({start, {}});
    }
    while (!open.empty()) {
      const Way way = open.front();
      open.pop_front();
      if (result_.screens.size() >= static_cast<std::size_t>(options_.mostScreens)) {
        result_.reachedLimit = true;
        break;
      }
      Simulation simulation(options_.seed);
      if (!Follow(simulation, way)) {
        continue;
      }
      // A screen is pictured once, but explored from each start, since what lies beyond it
      // may differ.
      const std::string fingerprint = Fingerprint();
      if (!seen_.insert(way.start + "|" + fingerprint).second) {
        continue;
      }
      if (pictured_.insert(fingerprint).second) {
        Record(simulation, way);
      }
      if (way.taps.size() >= static_cast<std::size_t>(options_.mostTaps)) {
        continue;
      }
      for (const Tap& choice : ChoicesHere()) {
        Way next = way;
        next.taps.push_back(choice);
        open.push_back(std::move(next));
      }
    }
    return result_;
  }

 private:
  // Plays the way from a fresh start. False when a tap on it is no longer possible.
  bool Follow(Simulation& simulation, const Way& way) {
    try {
      RunScript(simulation, fmt::format("{}set Language {}\nstart\nwait {}", kStarts.at(way.start),
                                        options_.language, kSettleSeconds));
      for (const Tap& tap : way.taps) {
        ::Tap(simulation, tap.operation, tap.argument);
        simulation.Wait(kSettleSeconds);
        if (!simulation.IsRunning()) {
          return false;
        }
      }
      return true;
    } catch (const DriverFailure&) {
      return false;
    }
  }

  void Record(Simulation& simulation, const Way& way) {
    const std::string file = FileNameFor(static_cast<int>(result_.screens.size()) + 1, way);
    simulation.Screenshot(options_.folder / file);
    result_.screens.push_back(file);
    for (const Label* label : VisibleLabels()) {
      Check(file, *label);
    }
  }

  void Check(const std::string& screen, const Label& label) {
    static const std::regex kRawTag(R"(<[/a-z=#0-9]+>|\b(STR|TXT|SRT)_\w+|@\w|\{\d\})");
    const std::string text = label.PlainText();
    const auto report = [&](const std::string& what) {
      result_.problems.push_back({screen, PathOf(label.object), what});
    };
    // A label that code has emptied says nothing on purpose; one whose key gives nothing is missing
    // a text.
    if (text.empty()) {
      if (label.IsKeyed()) {
        report("is empty");
      }
      return;
    }
    if (std::regex_search(text, kRawTag)) {
      report(fmt::format("shows a raw tag: \"{}\"", text));
    }
    const Typesetter::Fit fit = label.Measure();
    if (fit.missesGlyphs) {
      report(fmt::format("misses glyphs: \"{}\"", text));
    }
    if (fit.overflows) {
      report(fmt::format("overflows its box: \"{}\"", text));
    }
    if (const float size = CanvasTypeSize(label); size < kSmallestType) {
      report(fmt::format("sets type at {:.1f} units: \"{}\"", size, text));
    }
    CheckLines(label, report);
  }

  // Where the box's width broke the text: never inside a word of Chinese or Japanese, nor between
  // a Japanese word and its kana ending, and never so that a paragraph's last line holds one word
  // alone.
  template <class Report>
  static void CheckLines(const Label& label, const Report& report) {
    const std::string& language = Engine::Current().assets.typesetter.Language();
    const Typesetter::Setting setting = label.Lines();
    const std::vector<Typesetter::Line>& lines = setting.lines;
    const std::vector<WordSpan> words = WritesWithoutSpaces(language)
                                            ? PhrasesOf(setting.plain, language)
                                            : std::vector<WordSpan>();
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const Typesetter::Line& line = lines[index];
      if (!line.wrapped) {
        continue;
      }
      const std::string_view text =
          std::string_view(setting.plain).substr(line.begin, line.end - line.begin);
      const Typesetter::Line& before = lines[index - 1];
      const std::string_view textBefore =
          std::string_view(setting.plain).substr(before.begin, before.end - before.begin);
      const bool endsParagraph = index + 1 == lines.size() || !lines[index + 1].wrapped;
      if (endsParagraph && IsWidow(text, textBefore, language)) {
        report(fmt::format("leaves \"{}\" alone on its last line", text));
      }
      if (const std::optional<std::string> cut = CutWord(setting.plain, line.begin, words)) {
        report(fmt::format("breaks a word across lines: \"{}\"", *cut));
      }
    }
  }

  const ScreenTour::Options& options_;
  ScreenTour result_;
  std::set<std::string> seen_;
  std::set<std::string> pictured_;
};

}  // namespace

ScreenTour ScreenTour::Run(const Options& options) {
  return Tour(options).Run();
}
