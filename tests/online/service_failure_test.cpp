/*
 * Plays the game from short scripts while one platform service refuses or says nothing, then
 * checks that the player can carry on. A refusal is switched on by a script line such as "service
 * cloud fail"; silence comes from putting a Held service into Outside(), which takes the request
 * and stores the answer. Each test calls ExpectUsable after a failure, which also brings the game
 * back to the lobby for the next step. Some tests then call AnswerLate, to see that an answer
 * arriving after the game gave up has no effect.
 */
#include <gmock/gmock.h>

#include "core/game_mnger.h"
#include "game_fixture.h"
#include "online/in_app_update_manager.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"

// Each service of the games platform refuses, or keeps its answer back as one that times out does,
// and the game goes on: no overlay stays up, the back key works, and the feature asks again later.
namespace {

// Holds every answer back until it is let go, and can then answer late.
class Held {
 public:
  // Binds the answer to its result in a call without arguments, so that answers of different types
  // can wait in one list.
  template <typename Result>
  std::function<void(Result)> Keep(std::function<void(Result)> answer, Result result) {
    late_.push_back([answer = std::move(answer), result = std::move(result)] {
      // The game may pass no callback, and calling an empty std::function throws.
      if (answer) {
        answer(result);
      }
    });
    return {};
  }

  void AnswerLate() {
    // The list is emptied before the first answer runs, so each answer is given once. A request
    // made from inside an answer goes into the new list and stays held until the next AnswerLate,
    // instead of growing the vector being walked.
    for (auto& answer : std::exchange(late_, {})) {
      answer();
    }
  }

 private:
  std::vector<std::function<void()>> late_;
};

// The held answers are successes, so a late one that the game still accepted would look like a
// finished backup or restore.
class HeldSavedGames : public SavedGames, public Held {
 public:
  void Open(const std::string&, std::function<void(bool)> answer) override {
    Keep(std::move(answer), true);
  }
  void Read(const std::string&, std::function<void(std::optional<SavedGame>)> answer) override {
    // This save has no coin entry, unlike the 900 coins that the Cloud test expects to find
    // untouched.
    Keep(std::move(answer), std::optional<SavedGame>(SavedGame{.data = "<ROOT><Save/></ROOT>"}));
  }
  void Commit(const std::string&, const SavedGame&, std::function<void(bool)> answer) override {
    Keep(std::move(answer), true);
  }
};

class HeldLeaderboards : public Leaderboards, public Held {
 public:
  void Report(const std::string&, std::int64_t, std::function<void(bool)> answer) override {
    Keep(std::move(answer), true);
  }
  void LoadTop(const std::string&, int, std::function<void(Entries)> answer) override {
    Keep(std::move(answer), Entries(std::vector<LeaderboardEntry>{{"late", 9'000'000, 1}}));
  }
  void LoadOwn(const std::string&, std::function<void(Entries)> answer) override {
    Keep(std::move(answer), Entries());
  }
  void LoadNames(const std::vector<std::string>&, std::function<void(Names)> answer) override {
    // The Leaderboards test looks for this name on the screen and must not find it.
    Keep(std::move(answer), Names(std::vector<std::string>{"Late"}));
  }
};

class HeldAchievements : public Achievements, public Held {
 public:
  void Unlock(const std::string&, std::function<void(bool)> answer) override {
    Keep(std::move(answer), true);
  }
  void LoadUnlocked(std::function<void(Identifiers)> answer) override {
    Keep(std::move(answer), Identifiers(std::vector<std::string>{}));
  }
};

class HeldSignIn : public SignIn, public Held {
 public:
  void Authenticate(Mode, std::function<void(bool)> answer) override {
    Keep(std::move(answer), true);
  }
  // Answered at once, unlike Authenticate: the player stays signed out whatever was asked.
  bool IsSignedIn() const override { return false; }
  std::string DisplayName() const override { return {}; }
};

class HeldUpdate : public AppUpdate, public Held {
 public:
  void Check(std::function<void(UpdateAvailability)> answer) override {
    // The held answer says that an update is there, but UpdateCheck never lets it go, so no offer
    // may appear.
    Keep(std::move(answer), UpdateAvailability::Available);
  }
  void Install(std::function<void(bool)> answer) override { Keep(std::move(answer), true); }
};

// Send has no answer to hold back, so this service only counts the events that reach it.
class LostAnalytics : public Analytics {
 public:
  void Send(const AnalyticsEvent&) override { ++lost; }
  void SetConsent(bool) override {}
  int lost = 0;
};

class ServiceFailureTest : public GameTest {
 protected:
  // Nothing covers the game and the lobby answers the back key and a tap.
  void ExpectUsable() {
    EXPECT_FALSE(GM->OBJ_LoadingMenu->IsActive());
    // An error popup is an accepted outcome of a failure, so it is closed before the back key is
    // tried.
    if (GM->OK_ConnectErrorPopup) {
      Play("tap Close_ConnectErrorMenu");
    }
    EXPECT_FALSE(GM->OK_backLock);
    // Backs out of whatever menus are open, one press at a time. Four presses at most, so a dead
    // back key ends in a failed state check and not in an endless loop.
    for (int key = 0; key < 4 && (GM->GS != GameState::Lobby || GM->OK_RankingMenu); ++key) {
      Play("back\nwait 0.6");
    }
    // Opening the option menu proves that taps arrive, and leaving it by the back key lets the
    // caller go on from the lobby.
    Play("expect state Lobby\ntap Go_Option\nwait 0.6\nexpect state OptionMenu\nback\nwait 0.6");
  }

  // Must be called in the lobby, where Go_Option can be tapped; the waits let each menu open
  // before the next tap.
  void OpenAccountMenu() { Play("tap Go_Option\nwait 0.6\ntap Go_AccountMenu\nwait 0.6"); }
};

TEST_F(ServiceFailureTest, SignIn) {
  // The failure is set before the start, so the sign-in made while starting is refused as well as
  // the one from the button.
  Play("service signin fail\nveteran 11\nstart\nwait 1");
  EXPECT_FALSE(SocialMnger::OK_Login);
  ExpectUsable();
  OpenAccountMenu();
  Play("tap Login_GooglePlay\nwait 1");
  EXPECT_FALSE(SocialMnger::OK_Login);
  ExpectUsable();

  auto held = std::make_shared<HeldSignIn>();
  Outside().signIn = held;
  OpenAccountMenu();
  Play("tap Login_GooglePlay\nwait 30");
  ExpectUsable();
  EXPECT_FALSE(SocialMnger::OK_Login);
}

TEST_F(ServiceFailureTest, Cloud) {
  Play("veteran 11\nset coin 900\nstart");
  OpenAccountMenu();
  Play("service cloud fail\ntap DataSave\nwait 1");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  ExpectUsable();

  // The scripted refusal is lifted first, so what follows is due to the held answers alone.
  Play("service cloud ok");
  auto held = std::make_shared<HeldSavedGames>();
  Outside().savedGames = held;
  OpenAccountMenu();
  Play("tap DataSave\nwait 5");
  // Still waiting 5 seconds after the tap, but showing the error popup at 5 + 11 = 16 seconds: the
  // game's own time limit must fall between the two.
  EXPECT_TRUE(GM->OBJ_LoadingMenu->IsActive());
  Play("wait 11");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  // A backup that was never confirmed must not leave this entry in the save.
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));
  ExpectUsable();

  OpenAccountMenu();
  Play("tap Go_DataLoadMenu\nwait 0.6\ntap DataLoad\nwait 16");
  // Remembered so that the check below can tell whether the late answers put another GameMnger in
  // place.
  GameMnger* before = GM;
  // Answers that come after the game gave up on them change nothing.
  held->AnswerLate();
  Play("wait 2");
  EXPECT_EQ(GM, before);
  EXPECT_FALSE(game.Save().Has("CloudDelayTime"));
  EXPECT_EQ(game.Save().GetInt("coin"), 900);
  ExpectUsable();
}

TEST_F(ServiceFailureTest, Leaderboards) {
  Play("veteran 11\nset UserFlag 9\nstart\nservice cloud fail\ntap Go_RankingMenu 4\nwait 1");
  ExpectUsable();
  Play("service cloud ok");

  auto held = std::make_shared<HeldLeaderboards>();
  Outside().leaderboards = held;
  Play("tap Go_RankingMenu 4\nwait 5");
  EXPECT_TRUE(GM->OBJ_LoadingMenu->IsActive());
  Play("wait 11");
  held->AnswerLate();
  Play("wait 1\nexpect no-text \"Late\"");
  ExpectUsable();
}

TEST_F(ServiceFailureTest, Achievements) {
  Play("veteran 11\nstart\nservice cloud fail\ntap ShowAchievementUI\nwait 1");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  ExpectUsable();
  Play("service cloud ok");

  auto held = std::make_shared<HeldAchievements>();
  Outside().achievements = held;
  Play("tap ShowAchievementUI\nwait 16");
  EXPECT_TRUE(GM->OK_ConnectErrorPopup);
  held->AnswerLate();
  Play("wait 1");
  ExpectUsable();
  // Reports to a service that does not answer are sent and forgotten.
  GM->social->SetAchievement_Tutorial();
  Play("wait 1");
  ExpectUsable();
}

TEST_F(ServiceFailureTest, Analytics) {
  Play("veteran 11\nstart");
  auto lost = std::make_unique<LostAnalytics>();
  // Taken before the move, since ownership passes to Outside(); it stays valid while the service
  // is left there.
  LostAnalytics& counter = *lost;
  Outside().analytics = std::move(lost);
  Play("tap Go_Map\nwait 0.5\ntap SelectLevel 5\ntap GameStart\nuntil Gameplay 20\nwait 8");
  // Without this check the test would also pass if the game had sent no events.
  EXPECT_GT(counter.lost, 0);
  Play("back\ntap Pause_ExitGameConfirm\nwait 20\ntap Pause_GoHome\nwait 1");
  ExpectUsable();
}

TEST_F(ServiceFailureTest, UpdateCheck) {
  Play("setting update.available true\nservice network fail\nveteran 11\nstart\nwait 1");
  Play("expect no-button UpdateAccept");
  Play("service network ok");
  ExpectUsable();

  Outside().update = std::make_unique<HeldUpdate>();
  // The manager already made its check when the game started, so its start is run again by hand to
  // put the question to the new service.
  game.Game().scene.Root().FindAll<InAppUpdateManager>().at(0)->OnStart();
  Play("wait 30\nexpect no-button UpdateAccept");
  ExpectUsable();
}

}  // namespace
