/*
 * Writes small scores to a temporary file and reads them back through the real reader, then checks
 * the error messages, the notes or the rendered sound. Every score begins with the same three-line
 * band, which defines the instrument `tone` and the track `lead`. Line numbers in the expected
 * messages therefore count from the top of the file, not of the case's text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "synth/renderer.h"
#include "synth/score_reader.h"
#include "synth/statement.h"

namespace {

// Three lines, so that a case's own text starts at line 4.
constexpr const char* kBand =
    "instrument tone\n"
    "  sine env=0.01,0.1,1,0.4  # held\n"
    "track lead tone from=A3 gate=1\n";

class ScoreTest : public testing::Test {
 protected:
  ~ScoreTest() override { std::filesystem::remove(file); }

  synth::Score Read(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadScore opens the file. Opening it also truncates it, so nothing of an earlier case
    // remains.
    std::ofstream(file) << kBand << text;
    return synth::ReadScore(file);
  }

  // The process id keeps test processes that run at the same time from overwriting each other's
  // score.
  const std::string file = testing::TempDir() + "orvalis_" + std::to_string(getpid()) + ".score";
};

TEST_F(ScoreTest, AMistakeNamesItsFileAndLine) {
  // In the bar line case the length 4 carries over to D4 and E4, which gives 4 + 4 + 4 = 12 steps.
  // Mistakes in a part are expected at the part's own line, even where a `play` follows it.
  const std::pair<const char*, const char*> cases[] = {
      {"tempi 120", ":4: unknown keyword 'tempi'"},
      {"\n# slow\ntempo 0", ":6: '0' is not a number from 30 to 400"},
      {"include nowhere.score", ":4: there is no file"},
      {"sine", ":4: a layer belongs under an 'instrument'"},
      {"instrument tone", ":4: instrument 'tone' is defined twice"},
      {"instrument b\nsaw lowpas=300", ":5: 'saw' has no option 'lowpas'"},
      {"instrument b\nsaw env=1,1,1,1,1", ":5: 'env' takes 1 to 4 numbers"},
      {"strike gong C4", ":4: unknown instrument 'gong'"},
      {"strike tone H4", ":4: 'H4' is not a note"},
      {"phrase a C4:4 D4 E4 |", ":4: a bar line falls after step 12 of bar 1"},
      {"phrase a @b", ":4: unknown phrase 'b'"},
      {"part lead C4", ":4: 'part' belongs under a 'section'"},
      {"section a\nchords Am Cmoll", ":5: 'Cmoll' is not a chord"},
      {"section a\nchords Am C G", ":5: 3 bars of chords do not divide"},
      {"section a\npart lead C4:3\nplay a", ":5: the 3 steps of 'lead' do not divide"},
      {"section a\npart lead 1:4\nplay a", ":5: this part follows the chords"},
      {"section a\nchords C\npart lead 2:4\nplay a", ":6: degree 2 is not a chord tone"},
      {"", ":1: nothing is played"},
  };
  for (const auto& [text, message] : cases) {
    // The matcher calls this lambda itself to catch the exception. `text` is copied by name
    // because not every compiler lets a lambda capture a structured binding directly.
    const auto read = [&, text = text] { Read(text); };
    EXPECT_THAT(read,
                testing::ThrowsMessage<synth::ScoreError>(testing::StartsWith(file + message)));
  }
}

TEST_F(ScoreTest, PartsRepeatFollowTheChordsAndAreReplacedInALikeSection) {
  const synth::Score score = Read(
      "tempo 60\n"
      "section a bars=2\n chords Am C,G7\n part lead 1:8 10\n"
      "section b like=a\n part lead -:16 F#5:4 Bb2 *:8\n"
      "play a b");
  std::vector<std::pair<double, int>> played;
  played.reserve(score.notes.size());
  for (const synth::Note& note : score.notes) {
    played.emplace_back(note.start, static_cast<int>(note.pitch));
  }
  // A step lasts 0.25 s here and a bar 4 s. In `a`, degrees 1 and 10 give A3 (57) and C5 (72) over
  // Am, then 60 over C and 83 over G7. Section `b` starts at 8 s, keeps the chords and replaces
  // the part: a bar of rest, F#5 at 12, Bb2 at 13, and at 14 `*` sounds all four notes of G7.
  // Order matters in the comparison.
  const std::vector<std::pair<double, int>> expected = {{0, 57},  {2, 72},  {4, 60},  {6, 83},
                                                        {12, 78}, {13, 46}, {14, 67}, {14, 59},
                                                        {14, 62}, {14, 65}};
  EXPECT_EQ(played, expected);
  EXPECT_EQ(score.loopSeconds, 16);
}

TEST_F(ScoreTest, ANoteIsInTuneAndItsTailWrapsRoundALoop) {
  // The note is held from 1.5 s to 3 s in a loop of 2 s, so its last second must land on the first
  // second of the audio. Without the wrap that second would be silent and the count below 0.
  const synth::Audio audio = synth::Render(Read("loop 2\nstrike tone A4 at=1.5 hold=1.5"));
  ASSERT_EQ(audio.size(), synth::FramesIn(2));
  int cycles = 0;
  for (std::size_t index = 1; index < synth::FramesIn(1); ++index) {
    // Each rise of the left channel through zero counts as one cycle; the tolerance of 1 allows
    // for a cycle cut at either end.
    cycles += audio[index - 1].left < 0 && audio[index].left >= 0 ? 1 : 0;
  }
  EXPECT_NEAR(cycles, 440, 1);
}

}  // namespace
