// Night is more than a tint: the ground's lamps and the glow under the clouds come on at night and
// stay off by day.

#include "core/bg_manager.h"
#include "game_fixture.h"

namespace {

class NightLightsTest : public GameTest {
 protected:
  // The background that the running stage flies over.
  static BgManager& Shown() {
    BgManager* shown = nullptr;
    for (BgManager* background : GM->object->Parent()->FindAll<BgManager>()) {
      if (background->object->IsActive()) {
        shown = background;
      }
    }
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
};

TEST_F(NightLightsTest, TheLampsAndTheCloudGlowShowOnlyOnNightStages) {
  Play("veteran 20");
  for (const auto& [stage, night] :
       {std::pair{12, true}, std::pair{13, false}, std::pair{16, true}}) {
    SCOPED_TRACE(stage);
    Play(fmt::format(
        "start\ntap Go_Map\nwait 0.5\ntap SelectLevel {}\ntap GameStart\nuntil Gameplay\nwait 1",
        stage));
    const Object& background = *Shown().object;
    const Object* lamps = background.Find("OBJ_NightLight");
    const Object* glow = background.Find("cloud")->Find("OBJ_NightLight");
    ASSERT_NE(lamps, nullptr);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(lamps->IsActiveSelf(), night);
    EXPECT_EQ(glow->IsActiveSelf(), night);
    EXPECT_GT(lamps->ChildCount(), 0);
    Play("restart");
  }
}

}  // namespace
