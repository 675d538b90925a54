/*
 * Looks up numbers of the game's hub object, GM, by the text of their names, and gives the name of
 * its current state. C++ cannot find a member by a string, so one list of expressions is used
 * twice, as text to search and as values to return, and the position in the one picks the entry in
 * the other. Both functions read GM at the moment of the call and keep nothing, so an answer is
 * only as fresh as the call that fetched it.
 */
#include "driver/hub_fields.h"

#include <optional>

#include "core/game_mnger.h"
#include "driver/simulation.h"

namespace {

// Indexed by the numeric value of GameState, so the order here has to be the order of the
// enumerators: "Lobby" stands for 0 and "Pause" for 39. Code elsewhere compares these strings, as
// the monkey does with "Lobby", so a changed spelling changes behaviour too.
constexpr std::string_view kStateNames[] = {"Lobby",
                                            "Exit",
                                            "UpgradeMenu",
                                            "UpgradeMenu_Map",
                                            "UpgradeMenu_Mode",
                                            "UpgradeMenu_Weekly",
                                            "DronUpgradeMenu",
                                            "EvolveInfoMenu",
                                            "EvolveMenu",
                                            "MapMenu",
                                            "MapSelectMenu",
                                            "RaidMenu",
                                            "StarRewardMenu",
                                            "UnlockPlaneMenu",
                                            "OptionMenu",
                                            "AccountMenu",
                                            "ShopMenu",
                                            "MedalShop",
                                            "MedalShop_sMission",
                                            "MedalShop_Weekly",
                                            "DailyMissionMenu",
                                            "WeekAttend",
                                            "TimeReward",
                                            "QuestMenu",
                                            "AbilityMenu",
                                            "ChallengeMenu",
                                            "ChallengeMapselect",
                                            "SpecialMission",
                                            "SpecialMissionSelect",
                                            "WeeklyBoss",
                                            "WeeklyBossSelect",
                                            "InfinityMenu",
                                            "InfinityResult",
                                            "RandomBoxMenu",
                                            "YoutubeMenu",
                                            "Gameplay",
                                            "Continue",
                                            "Gameover",
                                            "StageClear",
                                            "Pause"};
// Stops the build when a state is added before Pause without a name here. It compares only the
// count, 40 names against 39 + 1, so two names in the wrong order still compile.
static_assert(std::size(kStateNames) == static_cast<int>(GameState::Pause) + 1);

// `names` are the expressions behind `values`, each ending in the name of its field.
template <class... Values>
std::optional<double> Among(std::string_view field, std::string_view names, Values... values) {
  // The cast gives the mixed flags and numbers one type, which the array needs to deduce its own;
  // a true flag becomes 1 and a false one 0. All the values are read on each call, before any name
  // is compared.
  const std::array numbers{static_cast<double>(values)...};
  // Pairs with `numbers` by position, which holds as long as no expression in the list has a comma
  // of its own, such as a call with two arguments.
  const std::vector<std::string_view> expressions = Split(names, ',');
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    // Cuts off everything up to the first '>', with any space left after the comma: "
    // GM->NUM_coin" has it at index 4, so the text from 5 on, "NUM_coin", is compared. An
    // expression without '>' is compared whole, since npos + 1 wraps to 0. The match is exact, in
    // case as well.
    if (expressions[index].substr(expressions[index].find('>') + 1) == field) {
      return numbers[index];
    }
  }
  // Kept apart from 0, which is a valid value for a field that was found.
  return std::nullopt;
}

// Has to be a macro: only the preprocessor can turn the arguments into text, and a function would
// receive just their values.
#define AMONG(field, ...) Among(field, #__VA_ARGS__, __VA_ARGS__)

}  // namespace

// The view points at a string literal, so it stays valid after the state changes. GM must exist,
// and GS must be one of the enumerators, as the index is not checked.
std::string_view StateName() {
  return kStateNames[static_cast<int>(GM->GS)];
}

// To make another field readable, add its GM-> expression to the list; its name and its value both
// come from there.
double HubNumber(std::string_view field) {
  const std::optional<double> number = AMONG(
      field, GM->OK_backLock, GM->OK_supplyResult, GM->OK_specialSupplyResult, GM->OK_coinAdPopup,
      GM->OK_shopPopup, GM->OK_EnergyShop, GM->OK_BuffAdPopup, GM->OK_ShopResultPopup,
      GM->OK_raidSelectPopup, GM->OK_randomBoxMission, GM->OK_CustomSelectPopup, GM->OK_CustomPopup,
      GM->OK_LanguageMenu, GM->OK_ConnectErrorPopup, GM->OK_RankingFlagMenu, GM->OK_RankingMenu,
      GM->OK_ShopPremiumMenu, GM->OK_ShopTimeDeal, GM->OK_ShopHeroMenu, GM->OK_ShopGrowthPackPopup,
      GM->OK_DailyRewardMenu, GM->OK_ShopSupplySelect, GM->OK_abilityInfoPopup, GM->OK_ScoreInfo,
      GM->OK_ExitGamePopup, GM->OK_ChristmasAttendPopup, GM->OK_EventMissionPopup,
      GM->OK_reviewPopup, GM->OK_getPlanePopup, GM->OK_dronMenu, GM->OK_abilityMenu,
      GM->OK_fromMission, GM->OK_fromMapSelect, GM->OK_MissionReward, GM->OK_starReward,
      GM->NUM_gameMode, GM->NUM_infinityMode, GM->NUM_challenge, GM->OK_raid, GM->OK_weeklyBoss,
      GM->OK_challengeMode, GM->OK_testPlay, GM->OK_testPlayHero, GM->NUM_testPlayer,
      GM->NUM_testDrone, GM->NUM_currentLevel, GM->NUM_currentLevel_Plane,
      GM->NUM_currentDifficulty, GM->NUM_needEnergy, GM->bonusMission1, GM->bonusMission2,
      GM->bonusMission3, GM->NUM_lastClearLevel, GM->NUM_stars, GM->NUM_killEnemiesAchieve,
      GM->Num_RewardDiffLevel, GM->NUM_coin, GM->NUM_gem, GM->NUM_medal, GM->NUM_keyPlane,
      GM->NUM_keyDrone, GM->NUM_energy, GM->NUM_energyMax, GM->NUM_currentPlayer,
      GM->NUM_currentDrone, GM->NUM_tempUiPlayer, GM->NUM_tempUiDrone, GM->NUM_playerAddAtk,
      GM->NUM_playerAddAtk2, GM->NUM_playerAddDef, GM->NUM_playerAddDef2, GM->NUM_droneAddAtk,
      GM->NUM_playerAtk, GM->NUM_playerAtkMissile, GM->NUM_playerExtraAtk, GM->NUM_playerHp,
      GM->NUM_bombDamage, GM->NUM_MagnetMeter, GM->NUM_bombItem, GM->NUM_BuffAd,
      GM->NUM_continueUsed, GM->OK_playerDamage, GM->OK_stageClear, GM->OK_resurrect,
      GM->OK_usedCooltimeReset, GM->OK_giveUp, GM->OK_FingerMovingLock, GM->NUM_allEnemies,
      GM->NUM_destroyEnemies, GM->NUM_PlayerDestroyEnemies, GM->NUM_sawEnemies,
      GM->NUM_GetCoinsMission, GM->NUM_earnedCoins, GM->NUM_MissionAttend, GM->NUM_MissionEnemyKill,
      GM->NUM_MissionSupplyKill, GM->NUM_MissionCoinGet, GM->NUM_MissionUpgrade,
      GM->NUM_MissionUpgradeDrone, GM->NUM_MissionRoulette, GM->NUM_MissionSpecialSupply,
      GM->NUM_MissionSupplyOpen, GM->NUM_MissionSupplyOpenDrone, GM->NUM_Language, GM->NUM_bgm,
      GM->NUM_sfx, GM->NUM_control, GM->NUM_controlFinger, GM->NUM_vibrate, GM->OK_PremiumMember);
  // Tests whether a field was found, not its value: a flag that is off gives 0 and passes.
  if (!number) {
    throw DriverFailure(fmt::format("the hub has no number {}", field));
  }
  return *number;
}
