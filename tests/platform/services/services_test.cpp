/*
 * Drives the simulated services the way a game does: a request may open a screen, a button closes
 * it, and the answer arrives through DeliverAnswers. The world, with its clock and its switched-on
 * failures, and the scratch folder, with the account's profile, live outside the services and so
 * outlast a Restart. Tests switch failures on by name and check that the services report them and
 * keep what was stored before. The last tests use AnalyticsLog by itself, with the world's clock.
 */
#include "platform/services/services.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>

#include "platform/hindrances.h"
#include "platform/scratch_folder.h"
#include "platform/services/back_ends/analytics_log.h"
#include "platform/services/simulated_world.h"
#include "platform/services/stand_in_presenter.h"
#include "platform/store/settings.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

// Plays the player's part: it keeps the callback of the screen opened last, so that a test decides
// when and how the screen closes. The callback stays after use, which lets a test press the same
// button twice.
struct Screens final : StandInPresenter {
  using Done = std::function<void(bool)>;

  void ShowAdvertisement(AdFormat, Done done) override { close = done; }
  void SetBannerVisible(AdFormat, bool visible) override { banner = visible; }
  void ShowConsentForm(Done done) override { close = done; }
  void ShowPurchaseSheet(const std::string&, const std::string&, Done done) override {
    close = done;
  }
  // Has nothing to accept or refuse, so it finishes at once and leaves the kept callback alone.
  void ShowUpdateNotice(std::function<void()> done) override { done(); }

  Done close;
  bool banner = false;
};

// What the standard error receives while it lives, kept in a file of the test's own: the test
// library's capture writes to /tmp, which the clean room keeps read-only.
class CapturedStandardError {
 public:
  // The real standard error is duplicated before dup2 points its descriptor at the file, so that
  // there is something to go back to.
  explicit CapturedStandardError(std::filesystem::path into)
      : file(std::move(into)), saved(dup(STDERR_FILENO)) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(descriptor, STDERR_FILENO);
    close(descriptor);
  }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;
  ~CapturedStandardError() { Restore(); }

  // Ends the capture before it reads, so the file is complete and later messages go to the real
  // standard error again.
  std::string Take() {
    Restore();
    std::ifstream read(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(read), {}};
  }

 private:
  // A saved descriptor of -1 marks the capture as ended, so the destructor does nothing after
  // Take.
  void Restore() {
    if (saved >= 0) {
      // Must come before dup2: text still in the buffer belongs to the file, not to the restored
      // stream.
      std::fflush(stderr);
      dup2(saved, STDERR_FILENO);
      close(saved);
      saved = -1;
    }
  }

  std::filesystem::path file;
  int saved;
};

class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { Restart(); }

  void Restart() {
    // The old services must let go of the profile before new ones are built on the same folder;
    // the assignment alone would build first and destroy afterwards.
    services.reset();
    services = Services::Simulated(settings, folder.path, world);
    services->SetPresenter(&screens);
  }

  // An answer comes on the second delivery after its request, as the first test below shows, so
  // one call would not be enough.
  void PassFrames() {
    services->DeliverAnswers();
    services->DeliverAnswers();
  }

  // Makes a request, presses a button if it opens a screen, and returns the answer.
  template <typename Result = bool>
  Result Ask(const auto& service, auto request, const auto&... arguments) {
    std::vector<Result> answers;
    // Forgets the screen of an earlier request, which would otherwise be pressed for a request
    // that opens none.
    screens.close = nullptr;
    (*service.*request)(arguments..., [&](Result result) { answers.push_back(result); });
    if (screens.close) {
      screens.close(accept);
    }
    PassFrames();
    // An answer given twice fails here as surely as a missing one, for which at(0) also throws.
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0);
  }

  bool LogIn() { return Ask(services->signIn, &SignIn::Authenticate, SignIn::Mode::Automatic); }
  bool Load(AdFormat format) {
    return Ask(services->ads, &AdNetwork::Load, format, AdRequest{"u"});
  }
  AdOutcome Show() { return Ask<AdOutcome>(services->ads, &AdNetwork::Show, AdFormat::Rewarded); }

  PurchaseOutcome Buy(const std::string& product) {
    return Ask<PurchaseOutcome>(services->purchases, &Purchases::Buy, product);
  }

  // An empty optional means that the read failed or nobody is signed in. A player without a backup
  // gets a SavedGame whose data is empty.
  std::optional<SavedGame> ReadBackup() {
    return Ask<std::optional<SavedGame>>(services->savedGames, &SavedGames::Read, "backup");
  }

  ScratchFolder folder;
  Settings settings = Settings::Load({ORVALIS_CONTENT "/settings.toml"});
  SimulatedWorld world;
  Screens screens;
  bool accept = true;
  // Declared last and so destroyed first, while the folder, the world and the screens it was given
  // still exist.
  std::unique_ptr<Services> services;
};

TEST_F(ServicesTest, AnswersComeOnALaterFrameAndNotAfterADrop) {
  std::string heard;
  services->networkTime->Fetch([&](auto) { heard += "a"; });
  // This callback runs in the middle of a delivery. It discards the answers still waiting behind
  // it, but the request it makes after the drop must be answered.
  services->networkTime->Fetch([&](auto) {
    services->DropAnswers();
    services->networkTime->Fetch([&](auto) { heard += "b"; });
  });
  services->networkTime->Fetch([&](auto) { heard += "dropped"; });
  services->purchases->Buy("gem_01", [&](auto) { heard += "dropped"; });
  services->DeliverAnswers();
  EXPECT_EQ(heard, "");
  services->DeliverAnswers();
  EXPECT_EQ(heard, "a");
  // The purchase sheet was opened before the drop, so closing it now must bring no answer.
  screens.close(true);
  PassFrames();
  EXPECT_EQ(heard, "ab");
  services.reset();
  // The kept callback is pressed after its services are gone, and must cope with their absence.
  screens.close(true);
}

TEST_F(ServicesTest, TheNetworksTimeIgnoresTheDevicesClock) {
  const auto fetch = [this] {
    return Ask<std::optional<DateTime>>(services->networkTime, &NetworkTime::Fetch);
  };
  // Setting the clock moves the device's time only, while Advance moves both. The network
  // therefore answers 2026-03-10 12:00:05, five seconds past its start.
  world.clock.Set({2030, 1, 1});
  world.Advance(5);
  EXPECT_EQ(services->clock->Now(), DateTime(2030, 1, 1, 0, 0, 5));
  EXPECT_EQ(fetch(), DateTime(2026, 3, 10, 12, 0, 5));
  world.SetFailing("network", true);
  EXPECT_EQ(fetch(), std::nullopt);
  EXPECT_FALSE(services->device->IsNetworkReachable());
  // A misspelt name must throw, or a test could believe that it had broken something when it had
  // not.
  EXPECT_THROW(world.SetFailing("netwrok", true), std::runtime_error);
}

TEST_F(ServicesTest, AnAdvertisementIsShownOnceForEachLoad) {
  // Nothing can be loaded before the network is started.
  EXPECT_FALSE(Load(AdFormat::Rewarded));
  services->ads->Start({});
  EXPECT_EQ(Show(), AdOutcome::Failed);
  EXPECT_TRUE(Load(AdFormat::Rewarded));
  // The two networks keep separate stock: a load in the first makes nothing ready in the second.
  EXPECT_FALSE(services->secondAds->IsReady(AdFormat::Rewarded));
  EXPECT_EQ(Show(), AdOutcome::Finished);
  EXPECT_EQ(Show(), AdOutcome::Failed);

  Load(AdFormat::Rewarded);
  accept = false;
  EXPECT_EQ(Show(), AdOutcome::Skipped);

  services->ads->SetBannerVisible(AdFormat::ExitBanner, true);
  // A banner that has not been loaded stays hidden; the same call shows it after the load.
  EXPECT_FALSE(screens.banner);
  Load(AdFormat::ExitBanner);
  services->ads->SetBannerVisible(AdFormat::ExitBanner, true);
  EXPECT_TRUE(screens.banner);

  Load(AdFormat::Rewarded);
  // The failure strikes between the load and the show, so an advertisement that was ready must
  // still fail.
  world.SetFailing("ads", true);
  EXPECT_EQ(Show(), AdOutcome::Failed);
  // The failure of "ads" does not touch the second network, which can still start.
  EXPECT_TRUE(Ask(services->secondAds, &AdNetwork::Start, AdNetworkOptions{}));
}

TEST_F(ServicesTest, ConsentIsAskedOnceAndCanBeWithdrawn) {
  const auto& consent = services->consent;
  world.SetFailing("consent", true);
  EXPECT_FALSE(Ask(consent, &Consent::Update));
  // A failed update decides nothing: the status stays unknown instead of turning into a refusal.
  EXPECT_EQ(consent->Status(), ConsentStatus::Unknown);
  world.SetFailing("consent", false);
  EXPECT_TRUE(Ask(consent, &Consent::Update));
  EXPECT_FALSE(consent->CanRequestAds());
  EXPECT_TRUE(Ask(consent, &Consent::ShowFormIfRequired));

  // Consent was given above, so no form may open here. If one did, this refusal would withdraw the
  // consent and the check of CanRequestAds would fail.
  accept = false;
  Ask(consent, &Consent::Update);
  Ask(consent, &Consent::ShowFormIfRequired);
  EXPECT_TRUE(consent->CanRequestAds());
  // ShowForm opens the form even though consent stands, and the refusal now counts. Its answer of
  // true tells that the form was shown, not that consent was given.
  EXPECT_TRUE(Ask(consent, &Consent::ShowForm));
  EXPECT_FALSE(consent->CanRequestAds());
}

TEST_F(ServicesTest, APurchaseEndsExactlyOnce) {
  std::vector<PurchaseOutcome> outcomes;
  const auto record = [&](PurchaseOutcome outcome) { outcomes.push_back(outcome); };
  services->purchases->Buy("gem_01", record);
  // Comes while the sheet of the first purchase is still open, and so ends as Failed.
  services->purchases->Buy("gem_01", record);
  screens.close(true);
  // A second press on the same sheet must add no outcome: the two recorded belong to the two calls
  // of Buy.
  screens.close(true);
  PassFrames();
  EXPECT_THAT(outcomes, ElementsAre(PurchaseOutcome::Delivered, PurchaseOutcome::Failed));

  accept = false;
  EXPECT_EQ(Buy("gem_01"), PurchaseOutcome::Cancelled);
  EXPECT_EQ(Buy("unlisted"), PurchaseOutcome::Failed);
  world.SetFailing("purchases", true);
  EXPECT_EQ(Buy("gem_01"), PurchaseOutcome::Failed);
}

TEST_F(ServicesTest, AnUpdateIsOfferedUntilItIsInstalled) {
  settings.Override("update.available", "true");
  // Builds the services again, now from the changed setting.
  Restart();
  const auto check = [this] {
    return Ask<UpdateAvailability>(services->update, &AppUpdate::Check);
  };
  EXPECT_EQ(check(), UpdateAvailability::Available);
  EXPECT_TRUE(Ask(services->update, &AppUpdate::Install));
  EXPECT_EQ(check(), UpdateAvailability::UpToDate);
}

TEST_F(ServicesTest, TheProfileKeepsTheLatestBackupTheBestScoreAndEachAchievement) {
  // Holds a zero byte and a byte that is not valid UTF-8, so the data must be kept as raw bytes.
  // The length is given because the zero would otherwise end the text.
  const std::string bytes("<a\0\xff>", 5);
  // Too large for 32 bits, so a score cut short on its way would show.
  constexpr std::int64_t kBest = 123'408'230'456'007;
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(ReadBackup().value().data, "");
  services->savedGames->Commit("backup", {"older", "", 900}, {});
  // Replaces the older backup although its number is 5 against 900: the last commit counts, not
  // the larger number.
  services->savedGames->Commit("backup", {bytes, "", 5}, {});
  // The best comes in the middle, so neither the first nor the last report can pass for it.
  for (const std::int64_t value : {kBest - 1, kBest, kBest - 2}) {
    services->leaderboards->Report("world", value);
  }
  for (const char* identifier : {"b", "a", "b"}) {
    services->achievements->Unlock(identifier);
  }

  Restart();
  // The profile is on the disk, but after a restart nobody is signed in, so nothing can be read.
  EXPECT_FALSE(ReadBackup());
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(ReadBackup().value().data, bytes);
  const auto& boards = services->leaderboards;
  const auto top = Ask<Leaderboards::Entries>(boards, &Leaderboards::LoadTop, "world", 25).value();
  ASSERT_THAT(top, ElementsAre(testing::FieldsAre(testing::_, kBest, 1)));
  // The optional holds an empty list: a board without a score of one's own is an answer, not a
  // failure.
  EXPECT_THAT(Ask<Leaderboards::Entries>(boards, &Leaderboards::LoadOwn, "raid"),
              Optional(IsEmpty()));
  // A stranger gets an empty name in his place, so that the names line up with the identifiers
  // asked for.
  EXPECT_THAT(Ask<Leaderboards::Names>(boards, &Leaderboards::LoadNames,
                                       std::vector<std::string>{"stranger", top[0].playerId}),
              Optional(ElementsAre("", "Pilot")));
  // The order is that of the first unlocking, and the repeated "b" counts once.
  EXPECT_THAT(Ask<Achievements::Identifiers>(services->achievements, &Achievements::LoadUnlocked),
              Optional(ElementsAre("b", "a")));

  world.SetFailing("cloud", true);
  // The failed commit must leave the earlier backup as it was, which the read below proves.
  EXPECT_FALSE(Ask(services->savedGames, &SavedGames::Commit, "backup", SavedGame{"lost"}));
  world.SetFailing("cloud", false);
  EXPECT_EQ(ReadBackup().value().data, bytes);
  world.SetFailing("signin", true);
  EXPECT_FALSE(LogIn());
}

TEST_F(ServicesTest, ADamagedProfileIsSetAside) {
  // The services already run and nobody has signed in yet, so the damage has to be dealt with
  // while they are in use.
  folder.Write("profile.sqlite", "not a database");
  EXPECT_TRUE(LogIn());
  EXPECT_EQ(folder.Read("profile.sqlite.damaged-1"), "not a database");
}

// An account file that cannot be used is told, at the start and at each sign-in that fails for
// it, and left as it was.
TEST_F(ServicesTest, AnAccountFileThatCannotBeUsedIsTold) {
  namespace fs = std::filesystem;
  // The first sign-in makes the sound profile that the cases below spoil.
  ASSERT_TRUE(LogIn());
  Restart();
  const fs::path file = folder.path / "profile.sqlite";
  const auto asItWas = folder.Read("profile.sqlite");
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<bool()> logIn;
    bool fileWasThere = true;
  };
  // Root passes over permission bits, so the two cases that rest on them sign in as another user.
  const auto asAnother = [this] {
    const AsAnotherUser other;
    return LogIn();
  };
  // The permission cases open the folder to everybody, so that the file's own bits decide: 0600
  // shuts another user out, and 0644 lets him read but not write. The full-disk case removes the
  // profile and its copy, so there is no file to compare afterwards.
  const Case kCases[] = {
      {"a folder", [&] { rename(file, folder.path / "aside"), create_directory(file); },
       [this] { return LogIn(); }},
      {"a pipe", [&] { rename(file, folder.path / "aside"), mkfifo(file.c_str(), 0600); },
       [this] { return LogIn(); }},
      {"unreadable",
       [&] { permissions(folder.path, fs::perms::all), permissions(file, fs::perms(0600)); },
       asAnother},
      {"read-only",
       [&] { permissions(folder.path, fs::perms::all), permissions(file, fs::perms(0644)); },
       asAnother},
      {"on a full disk", [&] { remove(file), remove(folder.path / "profile-copy.sqlite"); },
       [this] {
         const FullDisk full(0);
         return LogIn();
       },
       false},
  };
  for (const Case& unusable : kCases) {
    unusable.make();
    // Goes round twice because a failed sign-in must give its notice again, even after the notice
    // of the one before was taken.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_FALSE(unusable.logIn()) << unusable.what;
      EXPECT_EQ(services->signIn->TakeNotice(), ProfileNotice::CannotUse) << unusable.what;
      EXPECT_EQ(services->signIn->TakeNotice(), std::nullopt) << unusable.what;
    }
    // Replaces the services before the obstacle is cleared away and the original profile is moved
    // back.
    Restart();
    if (exists(folder.path / "aside")) {
      remove(file);
      rename(folder.path / "aside", file);
    }
    permissions(folder.path, fs::perms::owner_all);
    if (unusable.fileWasThere) {
      EXPECT_EQ(folder.Read("profile.sqlite"), asItWas) << unusable.what;
    }
  }
}

TEST_F(ServicesTest, TheAnalyticsLogIsJsonOfBoundedSize) {
  AnalyticsLog log(folder.path / "log", 2000, world.clock);
  log.Send({"level_up", {{"이름", "a\"\\\n"}, {"level", 7}}});
  EXPECT_EQ(folder.Read("log"), R"({"time":"2026-03-10T12:00:00Z","event":"level_up",)"
                                R"("parameters":{"이름":"a\"\\\u000a","level":7}})"
                                "\n");
  for (int number = 0; number < 200; ++number) {
    log.Send({"count", {{"number", number}}});
    // The limit covers the log and its predecessor together, and must hold after each event, not
    // just at the end. While there is no log.1 it reads as empty and adds nothing.
    ASSERT_LE(folder.Read("log").size() + folder.Read("log.1").size(), 2000);
  }
  // Old events may be dropped to make room, but the newest must be there.
  EXPECT_THAT(folder.Read("log"), HasSubstr("\"number\":199"));
}

// The log is written on the main thread: a pipe under its name, with nobody reading, must not
// hold the game up, and no folder or pipe is taken for the log.
TEST_F(ServicesTest, TheAnalyticsLogWritesOnlyAFile) {
  const std::filesystem::path pipe = folder.path / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  create_directory(folder.path / "folder");
  for (const char* name : {"pipe", "folder"}) {
    AnalyticsLog log(folder.path / name, 2000, world.clock);
    CapturedStandardError captured(folder.path / "said");
    // Sends from another thread, because opening a pipe for writing can block until somebody reads
    // it, and the test must be able to notice that.
    auto sending = std::async(std::launch::async, [&log] {
      log.Send({"first", {}});
      log.Send({"second", {}});
    });
    if (sending.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      // Reads what is waiting, so that the test can end.
      const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
      // The reading end stays open until the sender has finished, since that is what frees it.
      sending.wait();
      close(reader);
      ADD_FAILURE() << name << " held the sender up";
    }
    const std::string said = captured.Take();
    EXPECT_THAT(said, HasSubstr(fmt::format("The analytics log {} is not written",
                                            (folder.path / name).string())));
    // Searches on from behind the first match: two events were sent, but the complaint may appear
    // once only.
    EXPECT_EQ(said.find("is not written", said.find("is not written") + 1), std::string::npos)
        << "told once: " << said;
  }
  // Neither obstacle may have been replaced by a file or written into.
  EXPECT_TRUE(is_fifo(pipe));
  EXPECT_TRUE(is_empty(folder.path / "folder"));
}

}  // namespace
