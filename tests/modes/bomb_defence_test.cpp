#include <fstream>
#include <string>

#include "core/game_mnger.h"
#include "fighter/player.h"
#include "game_fixture.h"
#include "modes/mode_prefs.h"
#include "platform/engine/engine.h"

namespace {

int ObjectsBelow(const Object& object) {
  int count = 1;
  for (const auto& child : object.Children()) {
    count += ObjectsBelow(*child);
  }
  return count;
}

// Kilobytes of memory the process holds, for the record.
std::string ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      return std::to_string(std::stol(line.substr(6)));
    }
  }
  return "?";
}

// Bomb defence has no last wave. With the fighter kept unharmed and left to its guns, a run
// outlasts any fixed timetable, meets new waves all the way, is never cleared and holds no more at
// the hour than at ten minutes; once the fighter is lost its kills are the score and count for
// the week. What the stage holds (its minutes, their waves and enemies) must not grow.
class BombDefenceTest : public GameTest {
 protected:
  void PlayUnharmedUntil(int seconds) {
    for (; flown_ < seconds; flown_ += 5) {
      if (Player* fighter = GM->player) {
        fighter->OK_shield = true;
      }
      Play("wait 5");
      ASSERT_EQ(GM->GS, GameState::Gameplay) << "the run ended after " << flown_ << " s";
      ASSERT_FALSE(GM->OK_stageClear) << "cleared after " << flown_ << " s";
      ASSERT_LT(GM->NUM_destroyEnemies, GM->NUM_allEnemies)
          << "the sky ran out of enemies after " << flown_ << " s";
    }
  }

  int flown_ = 0;
};

TEST_F(BombDefenceTest, RunsUntilTheFighterIsLostAndHoldsNoMoreAtTheHour) {
  Play(R"(
veteran 60
set Select_Flag 1
set UserFlag 1
set InfinityBomb_TotalScore 40
start
tap Go_Map
wait 1
tap Go_InfinityMenu
tap Go_InfinityResult 1
tap Go_Buff
tap GameStart_Buff
until Gameplay 10
)");
  PlayUnharmedUntil(600);
  const int atTenMinutes = ObjectsBelow(*GM->OBJ_tempCurrentLevel);
  const int sceneAtTenMinutes = ObjectsBelow(Engine::Current().scene.Root());
  RecordProperty("rss_kb_at_10_min", ResidentKilobytes());
  // Half an hour and a little: as far as a timetable laid down in advance could reach.
  PlayUnharmedUntil(1850);
  const int placedByThen = GM->NUM_allEnemies;
  const int goneByThen = GM->NUM_destroyEnemies;
  PlayUnharmedUntil(3600);
  const int atTheHour = ObjectsBelow(*GM->OBJ_tempCurrentLevel);
  const int sceneAtTheHour = ObjectsBelow(Engine::Current().scene.Root());
  RecordProperty("stage_objects_at_10_min", atTenMinutes);
  RecordProperty("stage_objects_at_60_min", atTheHour);
  RecordProperty("scene_objects_at_10_min", sceneAtTenMinutes);
  RecordProperty("scene_objects_at_60_min", sceneAtTheHour);
  RecordProperty("rss_kb_at_60_min", ResidentKilobytes());
  EXPECT_GT(GM->NUM_allEnemies, placedByThen + 200) << "waves are still placed";
  EXPECT_GT(GM->NUM_destroyEnemies, goneByThen + 200) << "and flown";
  // The last minutes are denser and their enemies tougher, so more of them are about at once;
  // a timetable laid down in advance would hold fifty minutes' worth.
  EXPECT_LE(atTheHour, 2 * atTenMinutes);
  // Pools may still find a few more shots and effects to keep, never an hour's worth.
  EXPECT_LE(sceneAtTheHour, sceneAtTenMinutes + sceneAtTenMinutes / 20);

  // Left unshielded against an hour's toughness, the fighter is soon lost.
  Play("fly 300");
  ASSERT_EQ(GM->GS, GameState::Continue);
  const int kills = GM->NUM_PlayerDestroyEnemies;
  ASSERT_GT(kills, 0);
  Play("wait 20\nuntil InfinityResult 30\nwait 10");
  EXPECT_EQ(EndlessPref("InfinityBomb_", "Score").Get(), kills);
  EXPECT_EQ(EndlessPref("InfinityBomb_", "TotalScore").Get(), 40 + kills);
}

}  // namespace
