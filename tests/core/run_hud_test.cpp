/*
 * Checks the numbers the HUD shows during a run: the kill banner's thresholds and the rounding of
 * shares. The tests write the kill counters or the health slider directly, call the HUD method
 * that reads them, and look at what is shown.
 */
#include "core/run_hud.h"

#include "core/game_mnger.h"
#include "game_fixture.h"

namespace {

class RunHudTest : public GameTest {
 protected:
  void SetUp() override {
    Play("veteran 11\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\ntap GameStart");
    Play("until Gameplay\nwait 7");
    GM->hud->ShowControls(true);
  }

  // The kills at which the banner came out.
  std::vector<int> BannersOver(int enemies) {
    std::vector<int> shown;
    GM->NUM_allEnemies = enemies;
    for (int kills = 1; kills <= enemies; ++kills) {
      GM->NUM_PlayerDestroyEnemies = kills;
      // Hidden before each call, so a banner found active was brought out by this kill and not by
      // an earlier one.
      GM->hud->Eff_DestroyTitle->Hide();
      GM->hud->DestroyTitle();
      if (GM->hud->Eff_DestroyTitle->IsActive()) {
        shown.push_back(kills);
      }
    }
    return shown;
  }
};

TEST_F(RunHudTest, TheKillBannerComesAtThirtySixtyAndNinetyPercentExactly) {
  using testing::ElementsAre;
  EXPECT_THAT(BannersOver(20), ElementsAre(6, 12, 18));
  // Thresholds are rounded down: 30 %, 60 % and 90 % of 33 are 9.9, 19.8 and 29.7, which give 9,
  // 19 and 29.
  EXPECT_THAT(BannersOver(33), ElementsAre(9, 19, 29));
  EXPECT_THAT(BannersOver(3), ElementsAre(1, 2)) << "thresholds 0, 1 and 2";
  Play("wait 0.9\nexpect text \"90%\"");

  GM->NUM_PlayerDestroyEnemies = 1;
  GM->hud->DestroyTitle();
  // The lower share when two coincide.
  Play("wait 0.9\nexpect text \"60%\"");
}

TEST_F(RunHudTest, SharesAreWholePercentsAndAnythingAtAllIsOne) {
  GM->Slider_playerHp->SetMax(100);
  GM->Slider_playerHp->SetValue(0.4f);
  GM->hud->Hp_Text();
  Play("expect text \"1%\"");
  GM->Slider_playerHp->SetValue(99.9f);
  GM->hud->Hp_Text();
  Play("expect text \"99%\"");
  // At zero the label is left as it was, so it still reads 99%.
  GM->Slider_playerHp->SetValue(0);
  GM->hud->Hp_Text();
  Play("expect text \"99%\"");

  GM->NUM_allEnemies = 10;
  GM->NUM_PlayerDestroyEnemies = 7;
  GM->hud->Count_EnemyDestroy();
  Play("expect text \"70%\"");
}

}  // namespace
