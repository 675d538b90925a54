// The commands that look at the game: `expect` and `print`.

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <variant>

#include <fmt/format.h>

#include "driver/hub_fields.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/content/values.h"

namespace {

using enum Command::Needs;

// As a script would write it. A stored value shows its type by being the same under two fallbacks.
std::string StoredValue(const PreferenceStore& save, const std::string& name) {
  // An absent name gives back 0 and then 1, so the two reads differ; a stored integer gives the
  // same value twice. The float and text checks below work the same way.
  if (save.GetInt(name, 0) == save.GetInt(name, 1)) {
    return std::to_string(save.GetInt(name));
  }
  if (save.GetFloat(name, 0) == save.GetFloat(name, 1)) {
    // The # keeps the decimal point in a whole number, so that a stored float is not mistaken for
    // an integer when written back.
    return fmt::format("{:#}", save.GetFloat(name));
  }
  if (save.GetText(name, "") == save.GetText(name, "?")) {
    return fmt::format("\"{}\"", save.GetText(name));
  }
  return save.Has(name) ? "unreadable" : "absent";
}

// The tolerance is relative: an expected 200 allows 0.02 either way, while an expected 0 must be
// met exactly. NaN is close to nothing.
bool IsClose(double found, double expected) {
  constexpr double kTolerance = 1e-4;
  return std::abs(found - expected) <= kTolerance * std::abs(expected);
}

// Every check in these commands fails through DriverFailure, so a script stops at the first one
// that is not met.
void Expect(bool met, std::string_view expected, std::string_view found) {
  if (!met) {
    throw DriverFailure(fmt::format("expected {}, found {}", expected, found));
  }
}

// The way the expected value is written picks the comparison. Floats are compared with a
// tolerance; integers and texts must match StoredValue's notation exactly, so 5 does not match a
// stored float of 5.
void ExpectValue(Simulation& simulation, Words& words) {
  const std::string name = words.Text();
  const std::string expected = words.Raw();
  const std::string found = StoredValue(simulation.Save(), name);
  // The quote is looked at first, since a text may contain a dot: "1.5" in quotes stays a text.
  const bool isFloat = !expected.starts_with('"') && expected.find('.') != std::string::npos;
  // A missing value comes back as NaN, which fails the comparison, where an ordinary fallback
  // could match by chance.
  const float stored = simulation.Save().GetFloat(name, std::numeric_limits<float>::quiet_NaN());
  Expect(isFloat ? IsClose(stored, Parsed<float>(expected)) : found == expected, expected, found);
}

// Passes only when no type can be read and the store does not have the name; a value that is there
// but unreadable still fails.
void ExpectAbsent(Simulation& simulation, Words& words) {
  const std::string found = StoredValue(simulation.Save(), words.Text());
  Expect(found == "absent", "no value", found);
}

void ExpectState(Simulation& /*simulation*/, Words& words) {
  const std::string expected = words.Text();
  Expect(StateName() == expected, expected, StateName());
}

// Any visible label that contains the wanted text is enough, not just an exact match. One body
// serves both commands through the flag, and a failure lists every label on screen.
template <bool kShown>
void ExpectText(Simulation& /*simulation*/, Words& words) {
  const std::string wanted = words.Text();
  const std::vector<std::string> texts = VisibleTexts();
  const bool shown = std::ranges::any_of(
      texts, [&](const std::string& text) { return text.find(wanted) != text.npos; });
  Expect(shown == kShown, fmt::format("{} label with \"{}\"", kShown ? "a" : "no", wanted),
         fmt::format("\"{}\"", fmt::join(texts, "\", \"")));
}

// The rest of the line is taken, so the name may contain spaces. It can be the full name, as
// `print buttons` shows it, or just the operation, which matches whatever argument the button
// carries.
template <bool kTappable>
void ExpectButton(Simulation& /*simulation*/, Words& words) {
  const std::string name = words.Rest();
  const bool tappable = std::ranges::any_of(TappableButtons(), [&](const NamedButton& button) {
    return button.Name() == name || button.operation == name;
  });
  Expect(tappable == kTappable, kTappable ? "it tappable" : "it not tappable", "otherwise");
}

// Takes the field's name and then the number, with the same relative tolerance as stored floats.
void ExpectHub(Simulation& /*simulation*/, Words& words) {
  const double found = HubNumber(words.Text());
  const double expected = words.Number();
  Expect(IsClose(found, expected), fmt::format("{:g}", expected), fmt::format("{:g}", found));
}

void PrintValue(Simulation& simulation, Words& words) {
  fmt::print("{}\n", StoredValue(simulation.Save(), words.Text()));
}

// As `print events` writes it: a text quoted, a number as it is.
std::string ParameterValue(const AnalyticsParameter& parameter) {
  // A parameter holds either a text or a 64-bit integer; std::get would throw on anything else.
  if (const auto* text = std::get_if<std::string>(&parameter.value)) {
    return fmt::format("\"{}\"", *text);
  }
  return std::to_string(std::get<std::int64_t>(parameter.value));
}

// Gives the name followed by pairs, for example: finish level 3 result "win".
std::string EventLine(const AnalyticsEvent& event) {
  std::string line = event.name;
  for (const AnalyticsParameter& parameter : event.parameters) {
    line += fmt::format(" {} {}", parameter.name, ParameterValue(parameter));
  }
  return line;
}

void PrintEvents(Simulation& simulation, Words& /*words*/) {
  for (const AnalyticsEvent& event : simulation.world.events) {
    fmt::print("{}\n", EventLine(event));
  }
}

// The last event of that name carries each parameter given, with that value; a text may be
// written with or without its quotes.
void ExpectEvent(Simulation& simulation, Words& words) {
  const std::string name = words.Text();
  const auto& events = simulation.world.events;
  // Searching the reversed list finds the latest event of the name first, so earlier ones with
  // other parameters do not matter.
  const auto last = std::ranges::find(events | std::views::reverse, name, &AnalyticsEvent::name);
  if (last == std::ranges::rend(events)) {
    throw DriverFailure(fmt::format("expected an event {}, found none", name));
  }
  // The rest of the line is read as pairs of name and value. With no pairs, it is enough that the
  // event was sent.
  while (!words.Empty()) {
    const std::string parameterName = words.Text();
    const std::string expected = words.Text();
    const auto parameter =
        std::ranges::find(last->parameters, parameterName, &AnalyticsParameter::name);
    // A missing parameter must be ruled out first, because the iterator is dereferenced after it.
    // Integers are compared by their decimal text, so 03 does not match 3.
    const bool met = parameter != last->parameters.end() &&
                     (std::holds_alternative<std::string>(parameter->value)
                          ? std::get<std::string>(parameter->value) == expected
                          : std::to_string(std::get<std::int64_t>(parameter->value)) == expected);
    Expect(met, fmt::format("{} {} {}", name, parameterName, expected), EventLine(*last));
  }
}

// How many events of that name were sent since the script began.
void ExpectEvents(Simulation& simulation, Words& words) {
  const std::string name = words.Text();
  const auto expected = static_cast<std::ptrdiff_t>(words.Number());
  // The count must be exact, and 0 checks that the event was not sent at all.
  const std::ptrdiff_t found =
      std::ranges::count(simulation.world.events, name, &AnalyticsEvent::name);
  Expect(found == expected, fmt::format("{} events {}", expected, name),
         fmt::format("{} of them", found));
}

void PrintButtons(Simulation& /*simulation*/, Words& /*words*/) {
  for (const NamedButton& button : TappableButtons()) {
    fmt::print("{}\n", button.Name());
  }
}

// Commands marked Nothing read only the save or the list of sent events and so work without a
// running game. Those marked Game read its state, labels, buttons or hub.
const Command kCommands[] = {
    {"expect value", Nothing, ExpectValue},
    {"expect absent", Nothing, ExpectAbsent},
    {"expect state", Game, ExpectState},
    {"expect text", Game, ExpectText<true>},
    {"expect no-text", Game, ExpectText<false>},
    {"expect button", Game, ExpectButton<true>},
    {"expect no-button", Game, ExpectButton<false>},
    {"expect hub", Game, ExpectHub},
    {"print value", Nothing, PrintValue},
    {"print hub", Game,
     [](Simulation&, Words& words) { fmt::print("{:.9g}\n", HubNumber(words.Text())); }},
    {"print state", Game, [](Simulation&, Words&) { fmt::print("{}\n", StateName()); }},
    {"print texts", Game,
     [](Simulation&, Words&) { fmt::print("{}\n", fmt::join(VisibleTexts(), "\n")); }},
    {"print buttons", Game, PrintButtons},
    {"print events", Nothing, PrintEvents},
    {"expect event", Nothing, ExpectEvent},
    {"expect events", Nothing, ExpectEvents},
};

}  // namespace
