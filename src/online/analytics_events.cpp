// The analytics events of SocialMnger. Their names, parameter names and texts are the vocabulary
// that the reports are read with, so they are sent exactly as they stand, Korean included.
#include "core/game_mnger.h"
#include "hangar/hangar_prefs.h"
#include "modes/challenge_mode.h"
#include "modes/game_mode.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/random_box.h"
#include "rewards/rewards_prefs.h"
#include "shop/admob_ad_manager.h"

namespace {

using Parameters = std::vector<AnalyticsParameter>;

int Difficulty() {
  return GM->NUM_currentDifficulty;
}

// Guards the three-entry tables below, which are indexed by the difficulty itself. A new
// difficulty needs a wider range here and an entry in each table.
bool IsStageDifficulty() {
  return Difficulty() >= Difficulty_Easy && Difficulty() <= Difficulty_Hard;
}

// Difficulty 2 on level 12 gives "Stage(hard)_12". Outside the stage difficulties the plain
// "Stage_" prefix serves, so callers that do not filter still get a text.
std::string StageText() {
  constexpr std::string_view kPrefixes[] = {"Stage_", "Stage(normal)_", "Stage(hard)_"};
  return fmt::format("{}{}", IsStageDifficulty() ? kPrefixes[Difficulty()] : kPrefixes[0],
                     GM->NUM_currentLevel);
}

std::string StageParameterName() {
  constexpr std::string_view kNames[] = {"level_name", "level_name_normal", "level_name_hard"};
  return std::string(IsStageDifficulty() ? kNames[Difficulty()] : kNames[0]);
}

std::string ProgressText() {
  return fmt::format("Stage_{}", GM->NUM_lastClearLevel);
}

// Runs of the side modes are reported by their own modes; the endless ones count as stages.
bool IsSideRun() {
  // One of these conditions is enough. A new side mode has to be added here, or the events that
  // ask this report its runs as stages.
  return GM->OK_testPlay || GM->OK_challengeMode || GM->OK_raid || GM->OK_weeklyBoss ||
         GM->NUM_gameMode > SMission_None;
}

// The text of `code` in `texts`, or the empty text outside it.
template <std::size_t Count>
std::string Pick(const std::string_view (&texts)[Count], int code) {
  return code >= 0 && code < static_cast<int>(Count) ? std::string(texts[code]) : std::string();
}

// Serves as a parameter name, not as a value: Event_LevelStart pairs it with the stage text. A
// count that was never stored reads as the first day; 5 gives "Day5" and 6 gives "Day5More".
std::string AttendanceDayName() {
  if (!kAttendNumAllPref.Exists()) {
    return "Day1";
  }
  const int days = kAttendNumAllPref.Get();
  return days >= 1 && days <= 5 ? fmt::format("Day{}", days) : "Day5More";
}

// Compares the fighter's stored level with the stage plus the difficulty. On stage 10 at
// difficulty 2, level 11 is below 12 and gives the "low" text with the stage appended, while level
// 12 gives the "high" text. Stages below 6 count as high whatever the level.
std::string FighterLevelVerdict() {
  const int stage = GM->NUM_currentLevel;
  const int level = kPlayerLevelPref[GM->NUM_currentPlayer + 1].Get();
  if (stage >= 6 && level < stage + Difficulty()) {
    return fmt::format("전투기레벨낮음_{}", stage);
  }
  return "전투기레벨높음";
}

// Indexed by the ad manager's Num_ad, in the same order as the names in Event_WatchRewardAd: entry
// 4 is the challenge in both. Moving an entry would file failures under another placement.
constexpr std::string_view kAdLoadFailures[] = {
    "광고로드실패_랜덤박스",     "광고로드실패_이어하기",       "광고로드실패_코인두배팝업",
    "광고로드실패_에너지",       "광고로드실패_챌린지",         "광고로드실패_특별임무",
    "광고로드실패_상점보석",     "광고로드실패_상점코인",       "광고로드실패_상점전투기조각",
    "광고로드실패_상점드론조각", "광고로드실패_요일보스재도전", "광고로드실패_버프",
    "광고로드실패_코인두배",
};

// Must equal the number of names in Event_WatchRewardAd, because it is the bound checked before
// that table is indexed.
constexpr int kAdRewardCodes = 13;

}  // namespace

void SocialMnger::Send(const AnalyticsEvent& event) {
  Outside().analytics->Send(event);
}

void SocialMnger::Event_LevelStart() {
  if (IsSideRun() || !IsStageDifficulty()) {
    return;
  }
  Send({"Game_Start",
        {{StageParameterName(), StageText()},
         {"character", fmt::format("Plane_{}", GM->NUM_currentPlayer + 1)},
         {"Drone", fmt::format("Drone_{}", GM->NUM_currentDrone + 1)},
         {AttendanceDayName(), StageText()},
         {"전투기레벨", FighterLevelVerdict()}}});
}

void SocialMnger::Event_StageComplete() {
  if (IsSideRun() || !IsStageDifficulty()) {
    return;
  }
  Send({"Game_Complete", {{StageParameterName(), StageText()}}});
}

// Uses "level_name" for every difficulty, unlike the start and the completion, so the difficulty
// shows in the text's prefix alone.
void SocialMnger::Event_StageFail() {
  Send({"Game_Fail", {{"level_name", StageText()}}});
}

void SocialMnger::Event_Continue(ContinueChoice Choice) {
  if (IsSideRun()) {
    return;
  }
  constexpr std::string_view kChoices[] = {"Continue_Gem", "Continue_Ad", "Continue_Gem2"};
  Send({"Game_Continue",
        {{"level_name", StageText()},
         {"ContinueChoice", Pick(kChoices, static_cast<int>(Choice))}}});
}

// Sends the placement's name first, then a detail that some placements add, and last the text
// about the advertisement that the caller passes in.
void SocialMnger::Event_WatchRewardAd(int NUM_Ad, const std::string& AdInfo) {
  // The continue's advertisement is reported with the continue.
  constexpr int kContinueAd = 1;
  if (NUM_Ad == kContinueAd || NUM_Ad < 0 || NUM_Ad >= kAdRewardCodes) {
    return;
  }
  constexpr std::string_view kNames[] = {
      "Reward_RandomBox",        "",
      "Reward_CoinX2Popup",      "Reward_Energy",
      "Reward_ChallengeReplay",  "Reward_SpecialMissionReplay",
      "Reward_ShopFreeGem",      "Reward_ShopFreeCoin",
      "Reward_FreeSupplyPlane",  "Reward_FreeSupplyDrone",
      "Reward_WeeklyBossReplay", "",
      "Reward_CoinX2",
  };
  // Codes 0 and 11 can replace this name below. The empty entry at 1 keeps the later codes in
  // place, since the continue has already returned.
  std::string name(kNames[NUM_Ad]);
  Parameters between;
  switch (NUM_Ad) {
    case 0:
      // Both kinds of random box reward arrive as code 0; a remaining time of zero tells the
      // second from the first.
      if (GM->randomBox->NUM_RemainingTime == 0) {
        name = "Reward_RandomBox5";
      }
      break;
    case 2:
    case 12:
      between.push_back({"CoinX2_LevelName", fmt::format("Stage_{}", GM->NUM_currentLevel)});
      break;
    case 4:
      between.push_back({"ChallengeReplay_Difficulty",
                         fmt::format("Challenge_{}", GM->challengeMode->NUM_tempDiifcult + 1)});
      break;
    case 5:
      between.push_back({"SpecialMission_Difficulty",
                         fmt::format("SpecialMission_{}", GM->gameMode->NUM_currentSMission + 1)});
      break;
    // The buff comes from NUM_BuffAd, not from the code: 2 gives "Buff_HP". A value outside the
    // table leaves the name empty, and the event is still sent.
    case 11: {
      constexpr std::string_view kBuffs[] = {"", "Buff_ATK", "Buff_HP", "Buff_Bomb"};
      name = Pick(kBuffs, GM->NUM_BuffAd);
      break;
    }
    default:
      break;
  }
  Parameters parameters{{"AdName", name}};
  parameters.insert(parameters.end(), between.begin(), between.end());
  parameters.push_back({"제공된광고", AdInfo});
  Send({"Watch_RewardAd", std::move(parameters)});
}

// Shares its event name with the watched advertisements and is told apart by its parameter.
void SocialMnger::Event_AdRewardBox(int Reward) {
  Send({"Watch_RewardAd", {{"광고시청보상_획득단계", fmt::format("{}단계보상획득", Reward)}}});
}

void SocialMnger::Event_PlaneLevelUp(int PlaneNum, int currentLevel) {
  Send({"level_up",
        {{"character", fmt::format("Plane_{}", PlaneNum + 1)},
         {"level", std::int64_t{currentLevel}}}});
}

void SocialMnger::Event_DroneLevelUp(int DroneNum, std::int64_t currentLevel) {
  Send({"level_up_Drone",
        {{"character", fmt::format("Drone_{}", DroneNum + 1)}, {"level", currentLevel}}});
}

void SocialMnger::Event_SupplyBoxOpen(int Num_SupplyType) {
  constexpr std::string_view kBoxes[] = {"PlaneSupply1", "PlaneSupply5", "DroneSupply1",
                                         "DroneSupply5"};
  Send({"SupplyBoxOpen",
        {{"SupplyBox", Pick(kBoxes, Num_SupplyType)}, {"SupplyBox_LevelName", ProgressText()}}});
}

void SocialMnger::Event_Attend(int Num_attend) {
  Send({"Attended",
        {{"Date_Attended", fmt::format("Day_{}", Num_attend)},
         {"Date_ContinuousAttended", fmt::format("연속출석일_{}", kAttendContinuousPref.Get())}}});
}

// Quest 0 is the secret quest and reads level slot 1; quest n reads slot n + 1, so quest 8 reads
// slot 9. Other numbers send nothing.
void SocialMnger::Event_QuestComplete(int NUM_quest) {
  constexpr int kQuests = 8;
  if (NUM_quest == 0) {
    Send({"Quest",
          {{"SecretQuest", fmt::format("SecretQuest_Level_{}", kQuestLevelPref[1].Get())}}});
  } else if (NUM_quest >= 1 && NUM_quest <= kQuests) {
    Send({"Quest",
          {{fmt::format("Quest{}", NUM_quest),
            fmt::format("Quest_Level_{}", kQuestLevelPref[NUM_quest + 1].Get())}}});
  }
}

void SocialMnger::Event_BannerClick() {
  std::string menu = "OptionMenu";
  if (GM->GS == GameState::Exit) {
    menu = "ExitMenu";
  } else if (GM->GS == GameState::YoutubeMenu) {
    menu = "Watch_YouTube";
  }
  Send({"Banner_Click", {{"BannerClick_Menu", menu}}});
}

void SocialMnger::Event_ReviewStar(float star) {
  Send({"Review_Star", {{"유저평가", fmt::format("Star_{}", star)}}});
}

// The pack's name becomes the parameter's name, so an unknown type, which has none, must not be
// sent.
void SocialMnger::Event_inAppDate(int inAppType) {
  constexpr std::string_view kNames[] = {
      "Gem_currentLevel",           "SpecialPack_currentLevel", "HeroPack_currentLevel",
      "BeginnerPack_currentLevel",  "Premium_currentLevel",     "Premium7X2_currentLevel",
      "Premium30X2_currentLevel",   "GrowthPack_currentLevel",  "TimeDeal_currentLevel",
      "ChristmasPack_currentLevel", "NewYearPack_currentLevel", "FirstBuyReward",
  };
  const std::string name = Pick(kNames, inAppType);
  if (!name.empty()) {
    Send({"in_app_date", {{name, ProgressText()}}});
  }
}

void SocialMnger::Event_BugReport(int bugType, const std::string& Str_bug) {
  std::string text;
  switch (bugType) {
    case BugType_Text:
    case BugType_EvolveError:
    case BugType_Notice:
      text = Str_bug;
      break;
    case BugType_AdLoadFailed:
      // The caller's text is ignored here: the failed placement is read from the ad manager, whose
      // Num_ad must still be that of the failure.
      text = Pick(kAdLoadFailures, GM->adMnger->Num_ad);
      break;
    case BugType_DeviceTimeChanged:
      text = "단말기시간_변경";
      break;
    default:
      return;
  }
  Send({"Bug_Report", {{"버그내용", text}}});
}
