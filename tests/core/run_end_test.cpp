/*
 * Follows runs to their end: lost fighters, continues, game overs, replays, stage clears and coin
 * offers. The tests enter through the fighter's loss, GameOver or the pause menu, then tap through
 * the screens with Play. They check three things against each other: the game state, the manager's
 * counters and the saved values. Much of this guards against something left from one run, such as
 * a pending clear, a late reward or a timer, reaching the next.
 */
#include "core/run_end.h"

#include "core/continue_offer.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/hp_changes.h"
#include "core/pause_menu.h"
#include "core/stage_rules.h"
#include "core/wallet.h"
#include "fighter/player.h"
#include "game_fixture.h"

namespace {

// Runs of a cleared stage 1. The fighter's loss is what its damage code calls.
class RunEndTest : public GameTest {
 protected:
  void StartRun() { FlyEmptyStageOne(); }

  void LoseFighter() { GM->continueOffer->ContinueStart(); }
};

// The clear arrives while the continue offer is open, and the player goes home instead of
// continuing. The pending clear must be dropped with that run, or it would end the next one, so
// the second run is watched for 10 s.
TEST_F(RunEndTest, AClearWaitingBehindTheContinueOfferEndsWithItsRun) {
  StartRun();
  LoseFighter();
  GM->runEnd->StageClear();
  Play("until Continue\nwait 2.5\ntap Go_GameoverHome");
  Play("expect state MapSelectMenu\nexpect text \"Defeat\"");
  EXPECT_FALSE(GM->OK_stageClear);

  Play(
      "wait 2\nback\ntap SelectLevel 1\ntap GameStart\nuntil Gameplay\nwait 10\nexpect state "
      "Gameplay");
  Play("expect value 1 1");
}

TEST_F(RunEndTest, AReplayShortOfEnergyOpensTheShopAndLeavesTheRunAsItIs) {
  StartRun();
  // Stage 1 costs 5 energy, so 2 cannot pay for a replay. The refusal must come before anything is
  // torn down or spent: the game stays in Pause, and the run resumes with the 2 still there.
  GM->energy->Set(2);
  Play("back\ntap Pause_GoReplay\nexpect state Pause");
  EXPECT_TRUE(GM->OK_EnergyShop);
  EXPECT_TRUE(GM->OBJ_tempCurrentLevel) << "the stage is still loaded";
  Play("tap Close_EnergyShop\ntap Close_PauseMenu\nuntil Gameplay 4\nexpect value energy 2");
}

TEST_F(RunEndTest, OnlyCampaignRunsOfferAReplay) {
  StartRun();
  Play("back\nexpect button Pause_GoReplay\ntap Close_PauseMenu\nuntil Gameplay 4");
  // The mode is switched in the middle of the run, so the same pause menu is seen with and without
  // the button. Replay is then called directly, because hiding the button alone would not stop
  // another caller.
  GM->NUM_infinityMode = Infinity_Bomb;
  Play("back\nexpect no-button Pause_GoReplay");
  EXPECT_FALSE(GM->runEnd->Replay()) << "an endless run is never flown as stage 140";
  GM->NUM_infinityMode = Infinity_None;
}

TEST_F(RunEndTest, AReplayFromTheGameOverIsNotSentHome) {
  StartRun();
  // With both continues counted as used, GameOver is called straight away, without passing through
  // the continue offer.
  GM->NUM_continueUsed = 2;
  GM->continueOffer->GameOver();
  Play("until Gameover\nwait 1.2\ntap Go_GameoverReplay\nexpect value energy 90");
  // A game over left alone goes back to the map by itself. The 6 s outlast that return, so one
  // still pending from the lost run would show up here as a change of state.
  Play("until Gameplay 3\nwait 6\nexpect state Gameplay");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// The end-of-run coin button leaves the run and makes the coin offer; its first free take needs
// no advertisement and happens once.
TEST_F(RunEndTest, TheGameOversCoinButtonOffersCoinsAndTheFirstFreeTakePays) {
  // A count at its maximum of 3 brings the popup instead of the result's own button. Tuto_AdCoin
  // is not set here, so the popup's first take is free; taking it stores a 1.
  Play("set AdCoinCount 3\nset AdCoinMaxCount 3\nset coin 0\nset gem 0");
  StartRun();
  GM->NUM_continueUsed = 2;
  GM->continueOffer->GameOver();
  Play("until Gameover\nwait 1.2\ntap GameoverAd\nexpect state MapSelectMenu");
  // Read after the game over, so that coins the run itself paid are not counted as part of the
  // offer.
  const int coins = GM->NUM_coin;
  const int offered = CoinAdRewardOf(1) + 500;
  Play("tap AD_ResultCoinFree\nwait 0.5\nexpect value Tuto_AdCoin 1\ntap Close_RewardPopup");
  EXPECT_EQ(game.Save().GetInt("coin"), coins + offered);
  EXPECT_GE(game.Save().GetInt("gem"), 10);
  EXPECT_LE(game.Save().GetInt("gem"), 20);
  EXPECT_FALSE(GM->OK_coinAdPopup);
  Play("expect no-button AD_ResultCoinFree\nexpect state MapSelectMenu");
}

TEST_F(RunEndTest, TheContinueAdvertisementResumesTheRunForNothing) {
  StartRun();
  const int gems = GM->NUM_gem;
  LoseFighter();
  Play("until Continue\nwait 2.5\ntap ShowRewardedAd 1\nwait 0.1\ntap AdFinish\nuntil Gameplay 5");
  EXPECT_EQ(GM->NUM_gem, gems);
  // A continue paid by advertisement costs no gems but still uses up one of the two.
  EXPECT_EQ(GM->NUM_continueUsed, 1);
  Play("wait 3\nexpect state Gameplay");
}

// The game over's coin offer comes as the result's button three times, then as a popup; both pay
// through their own advertisement.
TEST_F(RunEndTest, TheCoinOffersPayThroughTheirAdvertisements) {
  struct Offer {
    const char* save;
    const char* tap;
    int bonus;
    bool gems;
  };
  // The first case is the result's button, which pays the plain reward. The second is the popup,
  // which adds 500 coins and some gems; its Tuto_AdCoin of 1 marks the free take as spent, so the
  // advertisement is what remains.
  for (const Offer& offer : {Offer{"set AdCoinCount 0", "ShowRewardedAd 12", 0, false},
                             Offer{"set AdCoinCount 3\nset AdCoinMaxCount 3\nset Tuto_AdCoin 1",
                                   "ShowRewardedAd 2", 500, true}}) {
    SCOPED_TRACE(offer.tap);
    Play(fmt::format("restart\nset coin 0\nset gem 0\n{}", offer.save));
    StartRun();
    GM->NUM_continueUsed = 2;
    GM->continueOffer->GameOver();
    Play("until Gameover\nwait 1.2\ntap GameoverAd\nexpect no-button AD_ResultCoinFree");
    const int coins = game.Save().GetInt("coin");
    Play(fmt::format("tap {}\nwait 0.1\ntap AdFinish\nwait 0.5\ntap Close_RewardPopup", offer.tap));
    EXPECT_EQ(game.Save().GetInt("coin"), coins + CoinAdRewardOf(1) + offer.bonus);
    EXPECT_EQ(game.Save().GetInt("gem") > 0, offer.gems);
    Play(fmt::format("expect no-button {}\nexpect state MapSelectMenu", offer.tap));
  }
}

TEST_F(RunEndTest, TheContinueCountdownHoldsBehindAnAdvertisementAndALateRewardIsIgnored) {
  StartRun();
  LoseFighter();
  Play("until Continue\nwait 1.5");
  // Holding time stands for an advertisement covering the game: 20 s pass without the countdown
  // running out.
  Time::SetHeld(true);
  Play("wait 20\nexpect state Continue");
  Time::SetHeld(false);
  GM->continueOffer->Continue_AD();
  Play("expect state Gameplay");

  LoseFighter();
  Play("until Continue\nwait 2.5\ntap Go_GameoverHome\nexpect state MapSelectMenu");
  // The same call that resumed the run above now comes after the player has gone home, and must
  // change nothing.
  GM->continueOffer->Continue_AD();
  Play("expect state MapSelectMenu");
}

TEST_F(RunEndTest, TheSecondContinueCostsMoreAndHasNoAdvertisement) {
  // The first continue costs 10 and the second 20, so 35 gems go to 25 and then to 5.
  Play("set gem 35");
  StartRun();
  LoseFighter();
  Play("until Continue\nwait 1.5\ntap Continue_Gem\nexpect state Gameplay\nexpect value gem 25");
  LoseFighter();
  Play("until Continue\nwait 1.5\nexpect no-button ShowRewardedAd\nexpect text \"20\"");
  Play("tap Continue_Gem\nexpect value gem 5\nexpect state Gameplay");
  EXPECT_EQ(GM->NUM_continueUsed, 2);

  LoseFighter();
  GM->wallet->GemSpend(GM->NUM_gem);
  Play("until Continue\nwait 1.5\nexpect no-button Continue_Gem");
}

// The drain begins 3 s after its start, and a new start replaces the one before. If the first
// start lived on, it would tick from 2 s after the second, and the health would already be below
// 99 at the first check.
TEST_F(RunEndTest, AQuickContinueInTheDrainingMissionDrainsOnce) {
  StartRun();
  GM->Slider_playerHp->SetMax(100);
  GM->Slider_playerHp->SetValue(100);
  GM->hpChanges->PlayerDamage_Start();
  Play("wait 1");
  GM->hpChanges->PlayerDamage_Start();
  Play("wait 3.1");
  EXPECT_FLOAT_EQ(GM->Slider_playerHp->Value(), 99) << "one tick after the second start's 3 s";
  Play("wait 1.5");
  EXPECT_FLOAT_EQ(GM->Slider_playerHp->Value(), 97);
}

// The whole road through the fighter's own damage: two continues, then the game over.
TEST_F(RunEndTest, TheFighterIsContinuedTwiceAndThenLost) {
  Play("set gem 40");
  StartRun();
  // 40 gems less 10 leave 30, and less 20 leave 10.
  for (const int gemsLeft : {30, 10}) {
    GM->player->DamageCheck(1e6f);
    Play(fmt::format("until Continue\nwait 1.5\ntap Continue_Gem\nexpect value gem {}", gemsLeft));
    Play("expect state Gameplay\nwait 4");
    EXPECT_GT(GM->Slider_playerHp->Value(), 0) << "the fighter is whole again";
  }
  GM->player->DamageCheck(1e6f);
  // Nothing is tapped here: the game over must come and then return to the map on its own.
  Play("until Gameover 3\nuntil MapSelectMenu 6\nexpect text \"Defeat\"\nexpect value 1 1");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

}  // namespace
