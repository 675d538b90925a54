/*
 * Turns the text of a score into a flat list of notes. Each file is split into statements first,
 * and these are then carried out in order through a table from keyword to method. The methods
 * share the score being built, the current step length, the tables of tracks, sections and
 * phrases, and pointers to the open instrument and section. Definitions only fill those tables,
 * while strike and play append notes, using the tempo and parts as they stand at that moment. A
 * mistake ends the reading with an exception.
 */
#include "synth/score_reader.h"

#include <fmt/format.h>

#include <ranges>
#include <set>

#include "synth/layer_reader.h"
#include "synth/section.h"

namespace synth {
namespace {

constexpr Range kSeconds{0, 60};

// Fail throws, so at() is reached only with a known name. The reference points into the map and
// stays valid while other names are added.
template <typename Value>
Value& Find(std::map<std::string, Value>& known, const std::string& name, std::string_view kind,
            const Statement& statement) {
  if (!known.contains(name)) {
    statement.Fail(fmt::format("unknown {} '{}'", kind, name));
  }
  return known.at(name);
}

// Enters a value under the name that is the statement's first word.
template <typename Value>
Value& Define(std::map<std::string, Value>& known, const Statement& statement, Value value) {
  // If the name is taken, emplace leaves the first value in place, and the statement fails instead
  // of replacing it.
  const auto [entry, isNew] = known.emplace(statement.Word(0, "a name"), std::move(value));
  if (!isNew) {
    statement.Fail(fmt::format("{} '{}' is defined twice", statement.Keyword(), entry->first));
  }
  return entry->second;
}

float OnlyNumber(const Statement& statement, Range range) {
  statement.RejectWordsFrom(1);
  return statement.Number(statement.Word(0, "a number"), range);
}

int Pitch(const Statement& statement, const std::string& name) {
  const auto pitch = ParsePitch(name);
  if (!pitch) {
    statement.Fail(fmt::format("'{}' is not a note", name));
  }
  return *pitch;
}

Placement TakePlacement(Statement& statement) {
  return {.gain = statement.Take("gain", 0, {-60, 24}),
          .pan = statement.Take("pan", 0, {-1, 1}),
          .echo = statement.Take("echo", 0, {0, 1}),
          .reverb = statement.Take("reverb", 0, {0, 1})};
}

// Carries out a score's statements from top to bottom; a name must be defined before its use.
class ScoreReader {
 public:
  Score Read(const std::filesystem::path& file) {
    ReadFile(file);
    if (score.notes.empty()) {
      throw ScoreError(fmt::format("{}:1: nothing is played", file.string()));
    }
    // The score is moved out, so a reader serves for one Read.
    return std::move(score);
  }

 private:
  void ReadFile(const std::filesystem::path& file) {
    // The canonical path makes two spellings of one file count as the same. It is entered before
    // the statements are carried out, so files that include each other come to an end: the second
    // visit returns at once.
    if (!filesRead.insert(std::filesystem::weakly_canonical(file)).second) {
      return;
    }
    for (Statement& statement : ReadStatements(file)) {
      CarryOut(statement);
      // Methods use up the options they know, so this check has to come after the statement is
      // carried out.
      statement.RejectUnusedOptions();
    }
  }

  void CarryOut(Statement& statement) {
    static const std::map<std::string, void (ScoreReader::*)(Statement&)> kKeywords = {
        {"include", &ScoreReader::Include},
        {"tempo", &ScoreReader::SetTempo},
        {"loudness", &ScoreReader::SetLoudness},
        {"room", &ScoreReader::SetRoom},
        {"loop", &ScoreReader::SetLoop},
        {"instrument", &ScoreReader::OpenInstrument},
        {"strike", &ScoreReader::Strike},
        {"track", &ScoreReader::DefineTrack},
        {"phrase", &ScoreReader::ExtendPhrase},
        {"section", &ScoreReader::OpenSection},
        {"chords", &ScoreReader::SetChords},
        {"part", &ScoreReader::ExtendPart},
        {"play", &ScoreReader::Play}};
    if (const auto layer = ReadLayer(statement)) {
      if (instrument == nullptr) {
        statement.Fail("a layer belongs under an 'instrument'");
      }
      instrument->push_back(*layer);
      return;
    }
    if (!kKeywords.contains(statement.Keyword())) {
      statement.Fail(fmt::format("unknown keyword '{}'", statement.Keyword()));
    }
    // Any keyword other than a layer closes the instrument. This must happen before the call, or
    // OpenInstrument would lose the pointer it has just set. The section stays open.
    instrument = nullptr;
    (this->*kKeywords.at(statement.Keyword()))(statement);
  }

  void Include(Statement& statement) {
    statement.RejectWordsFrom(1);
    // The path is relative to the folder of the including file, not to the working directory.
    const auto file = statement.File().parent_path() / statement.Word(0, "a file");
    if (!std::filesystem::is_regular_file(file)) {
      statement.Fail(fmt::format("there is no file '{}'", file.string()));
    }
    ReadFile(file);
    // The included file may have ended inside an instrument; without this, layers after the
    // include would be added to it.
    instrument = nullptr;
  }

  // At tempo 120 a beat lasts 60 / 120 = 0.5 seconds, which is then divided into steps. The echo
  // is reset to three steps, so a 'room' statement must follow the tempo for its own echo time to
  // hold. Sections already played keep their old timing.
  void SetTempo(Statement& statement) {
    stepSeconds = 60.0 / OnlyNumber(statement, {30, 400}) / kStepsInBeat;
    score.echoSeconds = static_cast<float>(3 * stepSeconds);
  }

  void SetLoudness(Statement& statement) { score.loudness = OnlyNumber(statement, {-50, -6}); }

  void SetRoom(Statement& statement) {
    statement.RejectWordsFrom(0);
    statement.Take("echo", {{score.echoSeconds, {0.01f, 1}}});
    statement.Take("reverb", {{score.reverbSeconds, {0.1f, 5}}});
  }

  void SetLoop(Statement& statement) { score.loopSeconds = OnlyNumber(statement, {0.1f, 60}); }

  void OpenInstrument(Statement& statement) {
    statement.RejectWordsFrom(1);
    instrument = &Define(score.instruments, statement, {});
  }

  // Three pitches with at=1 and every=0.5 start at 1, 1.5 and 2 seconds. Without 'every' the
  // interval is 0, and they all sound together as a chord.
  void Strike(Statement& statement) {
    Note note{.instrument = statement.Word(0, "an instrument"),
              .start = statement.Take("at", 0, kSeconds),
              .hold = statement.Take("hold", 0.1f, kSeconds),
              .placement = TakePlacement(statement)};
    // Called only for its check: the note stores the instrument's name, not a reference.
    Find(score.instruments, note.instrument, "instrument", statement);
    const float interval = statement.Take("every", 0, kSeconds);
    for (const std::string& name : statement.WordsFrom(1)) {
      note.pitch = static_cast<float>(Pitch(statement, name));
      score.notes.push_back(note);
      note.start += interval;
    }
  }

  void DefineTrack(Statement& statement) {
    statement.RejectWordsFrom(2);
    Track track{.instrument = statement.Word(1, "a name and an instrument"),
                .placement = TakePlacement(statement)};
    Find(score.instruments, track.instrument, "instrument", statement);
    if (const auto lowest = statement.TakeText("from")) {
      track.lowest = Pitch(statement, *lowest);
    }
    statement.Take("transpose", {{track.transpose, {-48, 48}}});
    statement.Take("gate", {{track.gate, {0.05f, 2}}});
    Define(tracks, statement, std::move(track));
  }

  // The first mention creates the phrase and later ones append to it, so repeating a name is no
  // error here, unlike with Define.
  void ExtendPhrase(Statement& statement) {
    AppendNotes(phrases[statement.Word(0, "a name")], statement, phrases);
  }

  void OpenSection(Statement& statement) {
    statement.RejectWordsFrom(1);
    Section opened{.bars = 8};
    if (const auto model = statement.TakeText("like")) {
      opened = Find(sections, *model, "section", statement);
      for (auto& part : opened.parts | std::views::values) {
        // Marks the copied parts, so that ExtendPart replaces them instead of adding to the
        // model's notes.
        part.inherited = true;
      }
    }
    opened.bars =
        static_cast<int>(statement.Take("bars", static_cast<float>(opened.bars), {1, 64}));
    section = &Define(sections, statement, std::move(opened));
  }

  Section& CurrentSection(const Statement& statement) {
    if (section == nullptr) {
      statement.Fail(fmt::format("'{}' belongs under a 'section'", statement.Keyword()));
    }
    return *section;
  }

  // Each word is one bar, with its chords separated by commas. The new list replaces the old one,
  // including chords copied from a model.
  void SetChords(Statement& statement) {
    auto& bars = CurrentSection(statement).chordsByBar;
    bars.clear();
    for (const std::string& bar : statement.WordsFrom(0)) {
      bars.emplace_back();
      for (const std::string& symbol : Split(bar, ',')) {
        const auto chord = Chord::Parse(symbol);
        if (!chord) {
          statement.Fail(fmt::format("'{}' is not a chord", symbol));
        }
        bars.back().push_back(*chord);
      }
    }
    // Chords repeat to fill the section: 4 bars go twice into 8, but 3 are refused. WordsFrom
    // demands at least one word, so the divisor is not 0.
    if (section->bars % bars.size() != 0) {
      statement.Fail(fmt::format("{} bars of chords do not divide the section's {}", bars.size(),
                                 section->bars));
    }
  }

  void ExtendPart(Statement& statement) {
    auto& parts = CurrentSection(statement).parts;
    const std::string& name = statement.Word(0, "a track");
    // The first statement for a track starts a fresh part, which also clears the inherited mark;
    // further ones extend its phrase. The part keeps copies of the statement, for errors found
    // later in Perform, and of the track.
    if (!parts.contains(name) || parts.at(name).inherited) {
      parts.insert_or_assign(name, Part{statement, Find(tracks, name, "track", statement)});
    }
    AppendNotes(parts.at(name).phrase, statement, phrases);
  }

  // Sections follow one another, and the end of the last becomes the loop length. That length is
  // also where the next 'play' begins: after two sections of 16 seconds it starts at 32.
  void Play(Statement& statement) {
    double end = score.loopSeconds.value_or(0);
    for (const std::string& name : statement.WordsFrom(0)) {
      const Section& played = Find(sections, name, "section", statement);
      const std::vector<Note> notes = Perform(played, end, stepSeconds);
      score.notes.insert(score.notes.end(), notes.begin(), notes.end());
      end += played.bars * kStepsInBar * stepSeconds;
    }
    score.loopSeconds = end;
  }

  Score score;
  double stepSeconds = 0.125;
  std::set<std::filesystem::path> filesRead;
  std::map<std::string, Track> tracks;
  std::map<std::string, Section> sections;
  PhraseBook phrases;
  // Points into score.instruments, and is null while no instrument is open for layers.
  Instrument* instrument = nullptr;
  Section* section = nullptr;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
  return ScoreReader().Read(file);
}

}  // namespace synth
