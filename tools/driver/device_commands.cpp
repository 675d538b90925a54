// The commands that set up the save and the device, start and stop the game, and act as a player.

#include <fmt/format.h>

#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/content/values.h"

namespace {

using enum Command::Needs;

// The way the value is written decides the type stored: 1 is an integer, 1.0 a float and "1" a
// text. The quote is tested first so that a dot inside a text does not turn it into a float.
void Set(Simulation& simulation, Words& words) {
  const std::string name = words.Text();
  const std::string value = words.Raw();
  if (value.starts_with('"')) {
    // The raw word still has its quotes, and reading it once more as a word takes them off.
    simulation.Save().SetText(name, Words(value).Text());
  } else if (value.find('.') != std::string::npos) {
    simulation.Save().SetFloat(name, Parsed<float>(value));
  } else {
    simulation.Save().SetInt(name, Parsed<int>(value));
  }
}

// The save keeps each stage's record under the bare stage number. `stages 1 20 3` writes 3 under
// the keys 1 to 20, both ends included; an end below the start writes nothing.
void Stages(Simulation& simulation, Words& words) {
  const int from = words.Int();
  const int to = words.Int();
  const int record = words.Int();
  for (int stage = from; stage <= to; ++stage) {
    simulation.Save().SetInt(std::to_string(stage), record);
  }
}

// A player who has answered the consent form and cleared the stages up to this one on Easy.
void Veteran(Simulation& simulation, Words& words) {
  // Builds the arguments of a `stages` command and reuses it: `veteran 12` is the same as `stages
  // 1 12 1`.
  Words stages(fmt::format("1 {} 1", words.Int()));
  Stages(simulation, stages);
  simulation.Save().SetInt("CheckGDPR", 1);
}

void SetClock(Simulation& simulation, Words& words) {
  const std::string text = words.Text();
  std::array<int, 6> fields{};
  // Without a Z, find gives npos and the whole text is kept, so the suffix is optional.
  const std::vector<std::string_view> halves =
      Split(std::string_view(text).substr(0, text.find('Z')), 'T');
  if (halves.size() != 2) {
    throw DriverFailure("expected a time such as 2026-03-10T12:00:00Z");
  }
  // The date is split at its dashes and the time at its colons, then all parts are joined with
  // commas into one list of six numbers. Their order, from year to second, is the order in which
  // DateTime's constructor receives them.
  ParseValue(fmt::format("{},{}", fmt::join(Split(halves[0], '-'), ","),
                         fmt::join(Split(halves[1], ':'), ",")),
             fields);
  simulation.world.SetTime(std::make_from_tuple<DateTime>(fields));
}

// Any word other than the two is refused, so that a misspelt state cannot pass silently as a
// working service.
void SetService(Simulation& simulation, Words& words) {
  const std::string name = words.Text();
  const std::string state = words.Text();
  if (state != "ok" && state != "fail") {
    throw DriverFailure("a service is ok or fail");
  }
  simulation.world.SetFailing(name, state == "fail");
}

// The value is the rest of the line, so it may contain spaces.
void SetSetting(Simulation& simulation, Words& words) {
  const std::string key = words.Text();
  simulation.settings.Override(key, words.Rest());
}

void SetAutomaticTime(Simulation& simulation, Words& words) {
  const std::string state = words.Text();
  if (state != "on" && state != "off") {
    throw DriverFailure("automatic time is on or off");
  }
  simulation.world.automaticTime = state == "on";
}

// The rate is checked before the display is changed, so a refused rate leaves the old one in
// place.
void SetFrameRate(Simulation& simulation, Words& words) {
  const double rate = words.Number();
  if (rate <= 0) {
    throw DriverFailure("a screen shows more than 0 pictures a second");
  }
  simulation.display.framesPerSecond = static_cast<float>(rate);
}

// Runs the game until the state is reached, for at most the seconds given or 60 without a number.
// Running out of time fails the script and names the state it was left in.
void Until(Simulation& simulation, Words& words) {
  constexpr double kDefaultLimit = 60;
  const std::string state = words.Text();
  if (!simulation.RunUntil([&] { return StateName() == state; }, words.NumberOr(kDefaultLimit))) {
    throw DriverFailure(fmt::format("expected state {}, found {}", state, StateName()));
  }
}

// The first word is the button's operation and the rest its argument: `tap SelectLevel plane4`
// looks for SelectLevel with plane4, and `tap Go_Map` passes an empty argument.
void TapButton(Simulation& simulation, Words& words) {
  const std::string operation = words.Text();
  Tap(simulation, operation, words.Rest());
}

void Drag(Simulation& simulation, Words& words) {
  // Braces evaluate their items from left to right, which is what makes the first number x and the
  // second y. Arguments in parentheses would have no such guaranteed order.
  const Vec2 from{words.Number(), words.Number()};
  const Vec2 to{words.Number(), words.Number()};
  simulation.Drag(from, to, words.Number());
}

// Commands marked Nothing can prepare the save, the device and the settings before `start`; those
// marked Game act on a running one.
const Command kCommands[] = {
    {"set", Nothing, Set},
    {"stages", Nothing, Stages},
    {"veteran", Nothing, Veteran},
    {"clock", Nothing, SetClock},
    {"zone", Nothing,
     [](Simulation& game, Words& words) { game.world.clock.SetZone(words.Text()); }},
    {"locale", Nothing, [](Simulation& game, Words& words) { game.world.locale = words.Text(); }},
    {"setting", Nothing, SetSetting},
    {"service", Nothing, SetService},
    {"automatic-time", Nothing, SetAutomaticTime},
    {"frame-rate", Nothing, SetFrameRate},
    {"start", Nothing, [](Simulation& game, Words&) { game.Start(); }},
    {"restart", Nothing, [](Simulation& game, Words&) { game.Quit(); }},
    {"kill", Nothing, [](Simulation& game, Words&) { game.Kill(); }},
    {"focus lose", Game, [](Simulation& game, Words&) { game.Game().SetPaused(true); }},
    {"focus gain", Game, [](Simulation& game, Words&) { game.Game().SetPaused(false); }},
    {"wait", Game, [](Simulation& game, Words& words) { game.Wait(words.Number()); }},
    {"until", Game, Until},
    {"tap", Game, TapButton},
    {"back", Game, [](Simulation& game, Words&) { game.Back(); }},
    {"drag", Game, Drag},
    {"shot", Game, [](Simulation& game, Words& words) { game.Screenshot(words.Text()); }},
};

}  // namespace
