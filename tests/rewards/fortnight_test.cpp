// A fortnight of play days over the seasons: a missed day, a spell without network time, two moves
// to other zones and a new year. Every track is claimed by taps as far as it goes each day, each
// claim must pay, and a second look the same day finds none of the day's claims again.

#include <map>
#include <set>
#include <sstream>

#include "core/game_mnger.h"
#include "driver/screen_reader.h"
#include "game_fixture.h"

namespace {

// One kind of reward: the taps that open it, the operations that claim it, and the taps that
// close it again.
struct Track {
  const char* name;
  const char* open;
  std::vector<std::string> claims;
  const char* close;
  // Progress tracks pay one button again for each further level or step.
  bool levels = false;
};

const Track kTracks[] = {
    {"calendar", "tap Go_DailyReward", {"RewardClaim"}, "tap Close_DailyReward"},
    {"login week", "tap Go_WeekAttend", {"Get_Reward"}, "tap Close_WeekAttend"},
    {"christmas", "tap Go_ChristmasAttend", {"Get_Reward"}, "tap Close_ChristmasAttend"},
    // The New Year's missions in January, the Halloween pumpkins' in late October.
    {"event missions", "tap Go_EventMission", {"Get_EventMissionReward"}, "back", true},
    {"random box", "tap Go_RandomBox", {"Get_RouletteRewardFree", "ShowRewardedAd 0"}, "back"},
    {"shuffle box", "tap Go_RandomBox\ntap ShowShufflePage", {"StartRandomBox"}, "back"},
    {"free tiles",
     "tap Go_Shop 0",
     {"Get_FreeGem", "Get_FreeCoin", "Get_FreeSupplyPlane", "Get_FreeSupplyDrone",
      "ShowRewardedAd 6", "ShowRewardedAd 7", "ShowRewardedAd 8", "ShowRewardedAd 9"},
     "tap Go_Lobby"},
    {"play time", "tap Go_TimeReward", {"Get_TimeReward"}, "tap Close_TimeReward"},
    {"star track",
     "tap Go_Map 0\nwait 1\ntap Go_StarRewardMenu",
     {"GetStarReward"},
     "tap Close_StarRewardMenu\ntap Back_IconBar",
     true},
    {"quests", "tap Go_AbilityMenu", {"Get_Reward"}, "tap Go_Lobby", true},
    {"daily missions",
     "tap Go_DailyMission",
     {"ClaimMission", "Get_DailyPointReward", "Get_WatchAdReward1", "Get_WatchAdReward2",
      "Get_WatchAdReward3"},
     "tap Go_Lobby"},
};

const Track& kShuffleBox =
    *std::ranges::find(kTracks, std::string_view("shuffle box"), &Track::name);

// What a claim may bring up, and the button that puts it away (the shuffle box's is its collect).
const std::set<std::string, std::less<>> kClosers{"Close_RewardPopup",   "Close_SupplyShuffle",
                                                  "Close_GetDronePopup", "Close_ShopPremium",
                                                  "GetReward",           "Close_ConnectErrorMenu"};

// What the player owns, and a mission's points; a claim pays when one of these changes.
bool IsGoods(const std::string& key) {
  for (const char* goods : {"coin", "gem", "medal", "energy", "stone", "SupplyKey_", "playerPiece",
                            "dronePiece", "playerUnlock", "droneUnlock", "Premium_day",
                            "EventMission_Point", "EventMissionH_Point", "MissionDone_"}) {
    if (key.starts_with(goods)) {
      return true;
    }
  }
  return false;
}

// The buttons claimed on a day, by track.
using Claims = std::map<std::string, std::vector<std::string>>;

class FortnightTest : public GameTest {
 protected:
  // The first tappable button of the first of these operations that has one, by the name that
  // `tap` takes.
  static std::optional<std::string> FirstOf(const std::vector<std::string>& claims) {
    const std::vector<NamedButton> buttons = TappableButtons();
    for (const std::string& claim : claims) {
      for (const NamedButton& button : buttons) {
        if (button.Name() == claim || button.operation == claim) {
          return button.Name();
        }
      }
    }
    return std::nullopt;
  }

  std::map<std::string, std::string> Goods() {
    std::map<std::string, std::string> goods;
    PreferenceStore& save = game.Save();
    for (const std::string& key : save.Names()) {
      if (IsGoods(key)) {
        goods[key] = save.GetText(key, std::to_string(save.GetInt(key)));
      }
    }
    return goods;
  }

  // Closes what a claim opened: the reward panel, a supply box's show after the wheel, the
  // membership offer. Done once nothing has come up for a few seconds; a show that offers no
  // button at all is still playing, and is waited out (up to half a minute).
  void Dismiss(int quietSeconds = 8) {
    for (int quiet = 0, waited = 0; quiet < quietSeconds;) {
      const int step = std::min(2, quietSeconds);
      Play(fmt::format("wait {}", step));
      waited += step;
      const std::vector<NamedButton> buttons = TappableButtons();
      if (buttons.empty() && waited < 30) {
        continue;
      }
      quiet += step;
      for (const NamedButton& button : buttons) {
        if (kClosers.contains(button.operation)) {
          Play(fmt::format("tap {}", button.Name()));
          quiet = 0;
          break;
        }
      }
    }
  }

  // Claims a track as far as it goes now, each claim by the button's name; each must pay.
  void ClaimTrack(const Track& track, Claims& claims) {
    // The way in, step by step: a menu that wants the network time stops at its notice.
    std::istringstream open(track.open);
    for (std::string line; std::getline(open, line);) {
      if (line.starts_with("tap ")) {
        const auto button = FirstOf({line.substr(4)});
        if (!button) {
          Dismiss(1);
          return;
        }
        line = "tap " + *button;
      }
      Play(line);
    }
    for (int attempt = 0; attempt < 12; ++attempt) {
      const std::optional<std::string> tap = FirstOf(track.claims);
      if (!tap) {
        break;
      }
      const auto before = Goods();
      Play(fmt::format("tap {}", *tap));
      if (tap->starts_with("ShowRewardedAd")) {
        Play("wait 0.2\ntap AdFinish");
      }
      Dismiss();
      EXPECT_NE(Goods(), before) << track.name << ": " << *tap << " paid nothing on " << day_;
      claims[track.name].push_back(*tap);
    }
    // Taps what is left of the way out; a menu may have closed itself after its last claim.
    std::istringstream close(track.close);
    for (std::string line; std::getline(close, line);) {
      if (line == "back" || FirstOf({line.substr(4)})) {
        Play(line);
      }
    }
    Dismiss(1);
  }

  // Every track claimed as far as it goes, with waits in the lobby for the cooldowns and the
  // play-time track between rounds.
  Claims PlayDay(int rounds) {
    Claims claims;
    for (int round = 0; round < rounds; ++round) {
      // The wheel and the shuffle box share the day's spins: they take turns at the first.
      if (round % 2 == 1) {
        ClaimTrack(kShuffleBox, claims);
      }
      for (const Track& track : kTracks) {
        ClaimTrack(track, claims);
      }
      if (round + 1 < rounds) {
        Play("wait 301");
      }
    }
    return claims;
  }

  std::string day_;
};

int Count(const std::vector<std::string>& claims, std::string_view name) {
  return static_cast<int>(std::ranges::count(claims, name));
}

struct Day {
  const char* clock;
  const char* zone = "";
  bool timeFailsFirst = false;
  // The player's own date falls in the Christmas or the New Year window.
  bool christmas = false;
  bool newYear = false;
};

TEST_F(FortnightTest, EveryRewardPaysOnceADay) {
  const Day days[] = {
      {"2026-10-31T12:00:00Z"},
      {"2026-11-01T12:00:00Z"},
      {"2026-12-24T10:00:00Z", "", false, true},
      {"2026-12-25T09:00:00Z", "", false, true},
      // 26 December is missed.
      {"2026-12-27T09:00:00Z", "", false, true},
      {"2026-12-28T09:00:00Z", "", true, true},
      // Seoul is nine hours ahead: these are the 30th, the 31st and New Year's Day there.
      {"2026-12-29T16:00:00Z", "Asia/Seoul", false, true},
      {"2026-12-30T16:00:00Z", "", false, true},
      {"2026-12-31T16:00:00Z", "", false, false, true},
      {"2027-01-01T16:00:00Z", "", false, false, true},
      {"2027-01-03T12:00:00Z", "America/New_York", false, false, true},
      {"2027-01-04T12:00:00Z", "", false, false, true},
      {"2027-01-05T12:00:00Z", "", false, false, true},
      {"2027-01-06T12:00:00Z", "", false, false, true},
  };
  // Five pumpkins were shot earlier in this year's Halloween: its first milestone is waiting.
  Play(
      fmt::format("veteran 11\nset Event_Halloween 2026\nset EventMissionHProgress 5\nclock {}\n"
                  "start\nwait 1",
                  days[0].clock));
  int dayNumber = 0;
  // The advertisement track's claims, which run on from day to day: 1 at ten advertisements, 2 at
  // twenty, 3 at thirty, which starts the track again.
  std::string adClaims;
  for (const Day& day : days) {
    day_ = day.clock;
    if (*day.zone != '\0') {
      Play(fmt::format("zone {}", day.zone));
    }
    if (day.timeFailsFirst) {
      Play(fmt::format("service time fail\nclock {}\nrestart\nwait 1", day.clock));
      Dismiss(1);
      for (const auto& [track, claims] : PlayDay(1)) {
        // Quests and stars wait for no day.
        EXPECT_TRUE(claims.empty() || track == "quests" || track == "star track")
            << track << " without network time on " << day.clock;
      }
      Play("service time ok\ntap Go_DailyReward\ntap Close_ConnectErrorMenu\nwait 1");
    } else {
      Play(fmt::format("clock {}\nrestart\nwait 1", day.clock));
    }
    Claims claims = PlayDay(5);
    // A second look the same day, after a restart, finds no claim of the day again, and no more
    // of the day's allowances.
    Play("restart\nwait 1");
    for (const auto& [track, again] : PlayDay(1)) {
      const bool levels = std::ranges::find(kTracks, track, &Track::name)->levels;
      for (const std::string& claim : again) {
        EXPECT_TRUE(levels || Count(claims[track], claim) == 0)
            << track << " paid " << claim << " twice on " << day.clock;
        claims[track].push_back(claim);
      }
    }
    EXPECT_EQ(claims["calendar"].size(), 1U) << day.clock;
    // The calendar's seventh day brings fighter 4, which ends the login week at its sixth step.
    EXPECT_EQ(claims["login week"].size(), dayNumber < 6 ? 1U : 0U) << day.clock;
    EXPECT_EQ(claims["christmas"].size(), day.christmas ? 1U : 0U) << day.clock;
    // The New Year's login mission opens one more level a day; Halloween's milestone pays once.
    const int eventLogins = Count(claims["event missions"], "Get_EventMissionReward 0");
    EXPECT_EQ(eventLogins, day.newYear || dayNumber == 0 ? 1 : 0) << day.clock;
    EXPECT_EQ(claims["free tiles"].size(), 16U) << day.clock;
    // Five spins a day, wheel and shuffle together, and the free first spin once for life.
    EXPECT_EQ(claims["random box"].size() + claims["shuffle box"].size(), dayNumber == 0 ? 6U : 5U)
        << day.clock;
    EXPECT_EQ(Count(claims["play time"], "Get_TimeReward 1"), 1) << day.clock;
    // The attendance mission, once.
    EXPECT_EQ(Count(claims["daily missions"], "ClaimMission 0"), 1) << day.clock;
    for (const std::string& claim : claims["daily missions"]) {
      if (claim.starts_with("Get_WatchAdReward")) {
        adClaims += claim.back();
      }
    }
    ++dayNumber;
  }
  // Seventeen advertisements a day: the tracks' three claims come round every two days.
  EXPECT_EQ(adClaims, "123123123123123123123");
  // The star track and the attendance quest pay by progress, not by day.
  EXPECT_EQ(game.Save().GetInt("StarReward"), 2);
  EXPECT_EQ(game.Save().GetInt("quest_Level2"), 1);
}

}  // namespace
