/*
 * Plays rewarded, interstitial and failing advertisements against two simulated networks and
 * checks what is paid, what is shown and what is reported. A paid reward is recognised by two
 * preferences, the interstitial count and the number of advertisements watched. An advertisement
 * on screen is recognised by time being held. Script commands make one network or both fail, which
 * moves the requests from the first network to the second and then to the toast.
 */
#include "core/core_prefs.h"
#include "game_fixture.h"
#include "rewards/rewards_prefs.h"
#include "shop/admob_ad_manager.h"
#include "shop/shop_prefs.h"

namespace {

class AdvertisementsTest : public GameTest {
 protected:
  void SetUp() override { Play("veteran 11\nstart\nwait 0.5"); }

  // Asks for the reward and answers the advertisement that appears.
  void Watch(int code, const char* answer) {
    // Starting from 0 makes a payment visible, because paying sets this count to 1.
    kInterstitialCountPref.Set(0);
    GM->adMnger->ShowRewardedAd(code);
    Play(fmt::format("wait 0.1\ntap {}\nwait 0.3", answer));
  }

  bool ScreenIsUp() const { return Time::IsHeld(); }

  // The text of the last failure report sent.
  std::string LastBugReport() const {
    // Searches from the newest event backwards, so an older report cannot be mistaken for the
    // latest one.
    for (auto event = game.world.events.rbegin(); event != game.world.events.rend(); ++event) {
      if (event->name == "Bug_Report" && !event->parameters.empty()) {
        return std::get<std::string>(event->parameters.front().value);
      }
    }
    return "(none)";
  }
};

TEST_F(AdvertisementsTest, EveryCodePaysOnlyAfterAFinishedAdvertisementFromEitherNetwork) {
  int watched = 0;
  for (const char* network : {"AdMob", "VideoAds"}) {
    if (std::string_view(network) == "VideoAds") {
      // With the first network failing, the requests go to the second for the rest of the case.
      Play("service ads fail");
    }
    for (int code = 0; code < kAdRewardCount; ++code) {
      SCOPED_TRACE(fmt::format("{} code {}", network, code));
      // The reward is paid where the interstitial's count is set: a skip pays nothing. (The
      // second network loads no new advertisement after a skip, so its next showing would fail.)
      if (std::string_view(network) == "AdMob") {
        Watch(code, "AdSkip");
        EXPECT_EQ(kInterstitialCountPref.Get(), 0);
        EXPECT_EQ(kWatchAdPref.Get(), watched);
      }
      // No reward has the code -1, so the check of Num_ad below cannot pass on a value left by the
      // round before.
      GM->adMnger->Num_ad = -1;
      Watch(code, "AdFinish");
      EXPECT_EQ(kWatchAdPref.Get(), ++watched);
      EXPECT_EQ(GM->adMnger->Num_ad, code);
      EXPECT_EQ(GM->adMnger->Str_AdInfo, network);
      EXPECT_EQ(kInterstitialCountPref.Get(), 1);
      EXPECT_FALSE(ScreenIsUp());
    }
  }
  Watch(AdReward_Energy, "AdSkip");
  // The second network pays with a short delay, so a full second must pass before the absence of a
  // payment means anything.
  Play("wait 1");
  EXPECT_EQ(kInterstitialCountPref.Get(), 0);
  EXPECT_EQ(kWatchAdPref.Get(), watched);
}

TEST_F(AdvertisementsTest, ASkippedAdvertisementPaysNothing) {
  const int energy = GM->NUM_energy;
  Watch(AdReward_Energy, "AdSkip");
  EXPECT_EQ(kInterstitialCountPref.Get(), 0);
  Watch(AdReward_Energy, "AdFinish");
  Play("wait 2");
  // Exactly one payment of 40 is expected; had the skipped one paid too, the energy would be
  // higher.
  EXPECT_EQ(GM->NUM_energy, energy + 40);
}

TEST_F(AdvertisementsTest, TheSecondNetworkPaysATenthOfASecondAfterTheEnd) {
  Play("service ads fail");
  GM->adMnger->ShowRewardedAd(AdReward_Energy);
  Play("wait 0.1\ntap AdFinish");
  // Read directly after the tap, before the delay is over, and again 0.2 seconds later, when it
  // must have passed.
  EXPECT_EQ(kInterstitialCountPref.Get(), 0);
  Play("wait 0.2");
  EXPECT_EQ(kInterstitialCountPref.Get(), 1);
}

TEST_F(AdvertisementsTest, PlayStandsStillAndFallsSilentBehindAnAdvertisement) {
  GM->adMnger->ShowRewardedAd(AdReward_Energy);
  Play("wait 0.1");
  EXPECT_TRUE(Time::IsHeld());
  Play("back");
  EXPECT_TRUE(Time::IsHeld()) << "the back key belongs to the advertisement";
  Play("tap AdFinish");
  EXPECT_FALSE(Time::IsHeld());
}

TEST_F(AdvertisementsTest, WithNeitherNetworkTheToastSaysSoAndNothingIsPaid) {
  Play("service ads fail\nservice ads2 fail");
  kInterstitialCountPref.Set(0);
  GM->adMnger->ShowRewardedAd(AdReward_ShopFreeGem);
  Play("wait 0.2");
  // With nothing to show, time must not stay held, or the game would stand still with no way to
  // continue.
  EXPECT_FALSE(Time::IsHeld());
  EXPECT_EQ(kInterstitialCountPref.Get(), 0);
  Play("expect text \"No ad available\"");
  EXPECT_EQ(LastBugReport(), "광고로드실패_상점보석");
  Play("wait 2.1\nexpect no-text \"No ad available\"");
  // A second request with another code shows that the report names the reward asked for and not
  // the first failure.
  GM->adMnger->ShowRewardedAd(AdReward_Energy);
  Play("wait 0.2");
  EXPECT_EQ(LastBugReport(), "광고로드실패_에너지");
}

TEST_F(AdvertisementsTest, InterstitialChancesAlternateAndARewardSkipsTheNext) {
  kStageRecordPref[4].Set(1);
  // Reports whether an interstitial came up and closes it if so, since one left open would keep
  // time held and make the next chance look shown.
  const auto chance = [this] {
    GM->adMnger->ShowAdIfNeeded();
    Play("wait 0.1");
    const bool shown = Time::IsHeld();
    if (shown) {
      Play("tap AdFinish\nwait 0.2");
    }
    return shown;
  };
  EXPECT_TRUE(chance());
  EXPECT_FALSE(chance());
  EXPECT_TRUE(chance());
  // The reward sets the count to 1, so the chance that follows is passed over.
  Watch(AdReward_Energy, "AdFinish");
  EXPECT_FALSE(chance());
  // From -2 two chances pass without an advertisement and the third shows one.
  kInterstitialCountPref.Set(-2);
  EXPECT_FALSE(chance());
  EXPECT_FALSE(chance());
  EXPECT_TRUE(chance());
}

TEST_F(AdvertisementsTest, RemovedAdvertisementsShowNoInterstitial) {
  kStageRecordPref[4].Set(1);
  // The preference is written before Check_AdRemove runs, so that the check finds it.
  kFirstBuyRewardPref.Set(1);
  GM->adMnger->Check_AdRemove();
  GM->adMnger->ShowAdIfNeeded();
  Play("wait 0.1");
  EXPECT_FALSE(Time::IsHeld());
}

TEST_F(AdvertisementsTest, AToastShownAgainStaysTwoSecondsFromTheSecondShowing) {
  GM->adMnger->ShowAndroidToastMessage("First");
  Play("wait 1.5");
  GM->adMnger->ShowAndroidToastMessage("Second");
  // Three seconds after the first showing the toast is still up, so the first timer no longer
  // hides it; 2.1 seconds after the second it is gone.
  Play("wait 1.5\nexpect text \"Second\"\nwait 0.6\nexpect no-text \"Second\"");
}

}  // namespace
