/*
 * Covers the support mail, the review prompt and the links in the options menu. The address
 * builders and the prompt's milestones are plain functions tested on fixed input, so their exact
 * output can be compared. The remaining cases play through the menus with scripted taps and read
 * the links and analytics events that the simulated world has recorded, along with the stored
 * review step.
 */
#include "settings/support.h"

#include <gmock/gmock.h>

#include "game_fixture.h"
#include "settings/settings_prefs.h"

namespace {

// The numbers all differ, so a swapped field shows in the mail. The last clear level of 12 appears
// there as 11, because the mail names the stage before it.
MailReport SampleReport() {
  return {.deviceModel = "Pixel 9",
          .deviceSystem = "Android 15",
          .systemLanguage = "German",
          .version = "v1.0.0",
          .player = "Ace Pilot",
          .lastClearLevel = 12,
          .coins = 500,
          .gems = 30,
          .stars = 14,
          .purchases = 2,
          .placeholder = "Click here to enter text"};
}

// Escaping works on UTF-8 bytes, not on characters: the single letter ü is two bytes and becomes
// %C3%BC. A space must be %20, since a mail program may show a plus sign literally.
TEST(SupportMail, EscapesEverythingButPlainCharactersAndSpacesAsPercent20) {
  EXPECT_EQ(EscapeURL("a b+c&d=e\n"), "a%20b%2Bc%26d%3De%0A");
  EXPECT_EQ(EscapeURL("Orvalis-1_2.3"), "Orvalis-1_2.3");
  EXPECT_EQ(EscapeURL("ü"), "%C3%BC");
}

TEST(SupportMail, ThePhoneMailReportsTheDeviceAndTheLastClearedStage) {
  const std::string address = PhoneMailAddress(SampleReport(), false, "help@example.com");
  EXPECT_TRUE(address.starts_with(
      "mailto:help@example.com?subject=%5BOrvalis%5D%20Bug%20reporting%20%26%20Feedback&body="));
  // A plus sign anywhere would mean that a space was escaped in the form style.
  EXPECT_EQ(address.find('+'), std::string::npos);
  EXPECT_NE(address.find("Device%20Model%20%3A%20Pixel%209%0ADevice%20OS%20%3A%20Android%2015"),
            std::string::npos);
  // The stage before the first one without a record, then coins, gems, stars and purchases.
  EXPECT_NE(address.find("User%20%3A%20Ace%20Pilot%0AInfo%20%3A%2011.500.30.14.b2%0A" +
                         std::string(34, '_') + "%0AClick%20here"),
            std::string::npos);
  EXPECT_TRUE(PhoneMailAddress(SampleReport(), true, "x@example.com")
                  .starts_with("mailto:x@example.com?subject=%5BOrvalis%20VIP%5D"));
}

TEST(SupportMail, ThePcMailOpensTheWebComposePage) {
  const std::string address =
      PcMailAddress(SampleReport(), "https://mail.example.com/compose", "help@example.com");
  // The compose page takes its own parameter names, su for the subject and to for the receiver,
  // and the language and version open the body.
  EXPECT_TRUE(
      address.starts_with("https://mail.example.com/compose?view=cm&fs=1&to=help@example.com"
                          "&su=%5BOrvalis%20PC%5D%20Bug%20reporting%20%26%20Feedback&body="
                          "Language%20%3A%20German%20%2F%20v1.0.0%0A"));
  // Here the figures are parted by slashes and the purchases stand in a field of their own, unlike
  // the dotted line of the phone mail.
  EXPECT_NE(address.find("Info%20%3A%2011%2F500%2F30%2F14%20%2F%20P_info%20%3A%202%0A" +
                         std::string(41, '_')),
            std::string::npos);
}

TEST(ReviewPrompt, ComesAtThreeMilestonesOnly) {
  struct Case {
    int review;
    int lastClearLevel;
    bool indonesian;
    int expected;
  };
  // The pairs stand on both sides of each threshold: 10 keeps step 0 and 11 gives 1, 29 keeps 1
  // and 30 gives 2, 50 keeps 2 and 51 gives 3. With the Indonesian flag a player at step 0 waits
  // until 23 and then goes straight to 2. Step 9 stays 9, which ends the prompts.
  const Case cases[] = {
      {0, 10, false, 0},  {0, 11, false, 1},  {0, 22, true, 0},  {0, 23, true, 2},
      {1, 29, false, 1},  {1, 30, false, 2},  {2, 50, false, 2}, {2, 51, false, 3},
      {3, 140, false, 3}, {9, 140, false, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReviewStepAfter(c.review, c.lastClearLevel, c.indonesian), c.expected)
        << c.review << " at " << c.lastClearLevel;
  }
  // A player far ahead sees one prompt at each of the next three clears.
  int review = 0;
  // Level 60 is past every threshold, yet each call moves a single step: 0 to 1, 1 to 2, 2 to 3,
  // and then it stays at 3.
  for (const int expected : {1, 2, 3, 3}) {
    review = ReviewStepAfter(review, 60, false);
    EXPECT_EQ(review, expected);
  }
}

class SupportTest : public GameTest {};

TEST_F(SupportTest, FiveStarsOpenTheStorePageAndEndThePrompts) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Go_Review\nwait 1");
  // While the prompt is open the back key is locked, so the back below must not close it; the drag
  // that follows still finds the stars.
  EXPECT_TRUE(GM->OK_backLock);
  Play("expect no-button Go_ReviewRate\nback\nexpect state OptionMenu");
  // The drag runs across the whole row of stars and ends at the far right, which gives all five
  // and brings up the rate button.
  Play("drag -420 -70 440 -70 0.3\ntap Go_ReviewRate");
  EXPECT_FALSE(GM->OK_backLock);
  // ReviewStepAfter returns 9 unchanged, so storing it here stops later prompts.
  EXPECT_EQ(kReviewPref.Get(), 9);
  ASSERT_FALSE(game.world.openedLinks.empty());
  EXPECT_EQ(game.world.openedLinks.back(), "https://store.example.com/orvalis");
}

TEST_F(SupportTest, FewerStarsOnlyClose) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Go_Review\nwait 1");
  // This drag ends well short of the right edge, so fewer than five stars are given.
  Play("drag -420 -70 -100 -70 0.3\ntap Go_ReviewRate\nexpect state OptionMenu");
  EXPECT_EQ(kReviewPref.Get(), 0);
  EXPECT_TRUE(game.world.openedLinks.empty());
  // The closing reports the stars given.
  ASSERT_FALSE(game.world.events.empty());
  // The rating has to be the newest event, so nothing else may be reported after the prompt
  // closes.
  const AnalyticsEvent& rating = game.world.events.back();
  EXPECT_EQ(rating.name, "Review_Star");
  EXPECT_TRUE(std::get<std::string>(rating.parameters.at(0).value).starts_with("Star_"));
  // The prefix alone would also accept a rating of no stars, which would mean that the drag was
  // missed.
  EXPECT_NE(std::get<std::string>(rating.parameters.at(0).value), "Star_0");
}

TEST_F(SupportTest, FeedbackAfterFewerStarsClosesThePromptAndOpensTheSupportMail) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Go_Review\nwait 1");
  Play("drag -420 -70 -100 -70 0.3\ntap Go_ReviewFeedback\nexpect state OptionMenu");
  EXPECT_FALSE(GM->OK_backLock);
  EXPECT_EQ(kReviewPref.Get(), 0);
  ASSERT_EQ(game.world.openedLinks.size(), 1U);
  EXPECT_TRUE(game.world.openedLinks[0].starts_with("mailto:support@example.com?subject="));
  // The last tap proves that the options menu beneath takes input again once the prompt is gone.
  Play("expect no-button Go_ReviewFeedback\ntap Go_MailSend");
}

// The report names the device's own language, also one the game has no texts for.
TEST_F(SupportTest, TheMailNamesTheDevicesLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"sv_SE", "Swedish"},    {"en_GB", "English"},
      {"pt_BR", "Portuguese"}, {"zh_TW", "Chinese%20%28Traditional%29"},
      {"zh", "Chinese"},       {"xx_YY", "Unknown"}};
  for (const auto& [locale, name] : cases) {
    // The recorded links are emptied for each locale, so the count of one below refers to this
    // locale's mail alone.
    game.world.openedLinks.clear();
    Play(std::string("restart\nlocale ") + locale +
         "\nveteran 11\nstart\ntap Go_Option\ntap Go_MailSend");
    ASSERT_EQ(game.world.openedLinks.size(), 1U);
    EXPECT_THAT(game.world.openedLinks[0],
                testing::HasSubstr(std::string("%0ALanguage%20%3A%20") + name + "%0AVersion"))
        << locale;
  }
}

TEST_F(SupportTest, TheSupportButtonAndTheLinksOpenTheirAddresses) {
  Play("veteran 11\nstart\ntap Go_Option\ntap Go_MailSend\ntap Go_Moregame\ntap Go_Pelmora");
  // The video button carries the index 7, while its address ends in 8, because the addresses count
  // from one.
  Play("tap Go_YoutubeMenu\ntap Go_Youtube_Old 7\ntap Go_Youtube\ntap Back_IconBar");
  Play("expect state OptionMenu");
  ASSERT_EQ(game.world.openedLinks.size(), 5U);
  EXPECT_TRUE(game.world.openedLinks[0].starts_with("mailto:support@example.com?subject="));
  EXPECT_EQ(game.world.openedLinks[1], "https://store.example.com/maker");
  EXPECT_EQ(game.world.openedLinks[2], "https://store.example.com/pelmora");
  EXPECT_EQ(game.world.openedLinks[3], "https://video.example.com/orvalis/8");
  EXPECT_EQ(game.world.openedLinks[4], "https://video.example.com/orvalis");
  // The other game's page and the numbered videos are reported, with the menu they were in.
  std::vector<std::string> menus;
  // Other events may lie between the clicks, so only the banner clicks are gathered, in the order
  // they were sent.
  for (const AnalyticsEvent& event : game.world.events) {
    if (event.name == "Banner_Click") {
      menus.push_back(std::get<std::string>(event.parameters.at(0).value));
    }
  }
  EXPECT_THAT(menus, testing::ElementsAre("OptionMenu", "Watch_YouTube"));
}

}  // namespace
