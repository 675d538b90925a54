#include <fstream>
#include <string>

#include "core/game_mnger.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "modes/mode_scripts.h"
#include "platform/engine/engine.h"

namespace {

// An endless run goes on until the fighter is lost, however long that is: nothing it makes may
// pile up. The fighter is kept unharmed here and left to its guns, so that the run lasts.
class EndlessMemoryTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static int ObjectsBelow(const Object& object) {
    int count = 1;
    for (const auto& child : object.Children()) {
      count += ObjectsBelow(*child);
    }
    return count;
  }

  static int SceneObjects() { return ObjectsBelow(Engine::Current().scene.Root()); }

  // Kilobytes of memory the process holds, for the record.
  static long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) {
        return std::stol(line.substr(6));
      }
    }
    return 0;
  }

  void PlayUnharmed(int seconds) {
    for (int flown = 0; flown < seconds; flown += 5) {
      if (Player* fighter = GM->player) {
        fighter->OK_shield = true;
      }
      Play("wait 5");
      ASSERT_EQ(GM->GS, GameState::Gameplay) << "the run ended after " << flown << " s";
    }
  }
};

TEST_P(EndlessMemoryTest, ALongRunHoldsNoMoreObjectsThanItsSecondMinute) {
  Play(OnEndlessScreen(60, GetParam()));
  Play(kTakeOff);
  PlayUnharmed(120);
  const int early = SceneObjects();
  const long earlyMemory = ResidentKilobytes();
  PlayUnharmed(480);
  const int late = SceneObjects();
  RecordProperty("objects_at_2_min", early);
  RecordProperty("objects_at_10_min", late);
  RecordProperty("rss_kb_at_2_min", std::to_string(earlyMemory));
  RecordProperty("rss_kb_at_10_min", std::to_string(ResidentKilobytes()));
  // Pools may still find a few more shots and effects to keep, never a run's worth.
  EXPECT_LE(late, early + early / 20);
}

INSTANTIATE_TEST_SUITE_P(Endless, EndlessMemoryTest, testing::Values(Infinity_Bomb, Infinity_Roket),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == Infinity_Bomb ? "BombDefence" : "RocketDodge";
                         });

}  // namespace
