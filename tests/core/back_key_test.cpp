/*
 * Presses the back key in menus, runs and popups and checks which state follows. Several screens
 * ignore the key for a while, so the waits between presses are part of what is tested: shortening
 * or lengthening one can move a press to the other side of such a limit.
 */
#include "core/back_key.h"

#include "core/buff.h"
#include "core/continue_offer.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/run_end.h"
#include "game_fixture.h"

namespace {

class BackKeyTest : public GameTest {
 protected:
  void SetUp() override { Play("veteran 11\nstart"); }

  void StartRun() {
    // A second run in the same test starts from the map, where there is no need to go through the
    // lobby again.
    if (GM->GS == GameState::Lobby) {
      Play("tap Go_Map\nwait 0.5");
    }
    Play("tap SelectLevel 1\ntap GameStart\nuntil Gameplay\nwait 7");
  }
};

TEST_F(BackKeyTest, LeadsBackThroughTheMenus) {
  Play("back\nexpect state Exit\nback\nexpect state Lobby");
  // The map keeps the key for its first moment.
  Play("tap Go_Map\nback\nexpect state MapMenu");
  Play("wait 0.5\ntap SelectLevel 1\nexpect state MapSelectMenu");
  Play("back\nexpect state MapMenu\nwait 0.5\nback\nexpect state Lobby");
}

TEST_F(BackKeyTest, PausesResumesAndFromTheLeaveConfirmationResumesToo) {
  StartRun();
  // The second press comes too soon after the pause opened to resume the run, so the state stays
  // Pause.
  Play("back\nexpect state Pause\nback\nexpect state Pause");
  // The countdown keeps the key.
  Play("wait 1\nback\nexpect state Pause");
  Play("wait 1.6\nexpect state Gameplay");
  Play("back\ntap Pause_ExitGameConfirm\nback\nuntil Gameplay 3");
  EXPECT_FALSE(GM->OK_ExitGamePopup);
}

TEST_F(BackKeyTest, GivesTheRunUpFromTheContinueOfferOnceItShowsFour) {
  StartRun();
  GM->continueOffer->ContinueStart();
  // The offer still ignores the key after 1.5 s; the press a second later, at about 2.5 s, ends
  // the run in defeat.
  Play("wait 1.5\nback\nexpect state Continue");
  Play("wait 1\nback\nexpect state MapSelectMenu\nexpect text \"Defeat\"");
}

TEST_F(BackKeyTest, IsIgnoredDuringTheGameOverAndTheClear) {
  StartRun();
  GM->continueOffer->GameOver();
  Play(
      "wait 0.5\nback\nexpect state Gameover\nuntil MapSelectMenu 5\nwait 3\nback\nexpect state "
      "MapMenu");
  Play("wait 0.5");
  StartRun();
  GM->runEnd->StageClear();
  Play("until StageClear 6\nback\nexpect state StageClear\nuntil MapSelectMenu 5");
}

TEST_F(BackKeyTest, ClosesTheFirstOpenPopupOnly) {
  // Both popups are open at once. The energy shop closes first and the buff popup needs a press of
  // its own.
  GM->buff->Go_Buff();
  GM->energy->Go_EnergyShop();
  Play("back");
  EXPECT_FALSE(GM->OK_EnergyShop);
  EXPECT_TRUE(GM->OK_BuffAdPopup);
  Play("back\nexpect state Lobby");
  EXPECT_FALSE(GM->OK_BuffAdPopup);
}

}  // namespace
