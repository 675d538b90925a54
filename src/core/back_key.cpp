/*
 * Turns one press of back into at most one action. The key, polled in OnUpdate, and the on-screen
 * button, through Back_IconBar, both end in GoBack, which tries the popup table first and the
 * table of game states after it. The other methods keep two flags on GM: OK_backLock, which
 * OnUpdate heeds, and OK_FingerMovingLock, which is only written here. Several of them work by
 * delayed calls or a routine, so a flag can change well after the method that asked for it has
 * returned.
 */
#include "core/back_key.h"

#include <algorithm>

#include "core/buff.h"
#include "core/coin_ad_offer.h"
#include "core/energy.h"
#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/notices.h"
#include "core/pause_menu.h"
#include "core/reward_panel.h"
#include "core/run_end.h"
#include "core/stage_map.h"
#include "hangar/ability_manager.h"
#include "hangar/evolution.h"
#include "hangar/hangar_menu.h"
#include "hangar/supply_exchange.h"
#include "hangar/supply_gacha.h"
#include "modes/craft_picker.h"
#include "modes/game_mode_infinity.h"
#include "modes/mode_menus.h"
#include "modes/weekly_boss.h"
#include "online/ranking_menu.h"
#include "rewards/event_manager.h"
#include "rewards/random_box.h"
#include "rewards/reward_menus.h"
#include "settings/options.h"
#include "shop/growth_pack.h"
#include "shop/hero_packs.h"
#include "shop/premium.h"
#include "shop/shop.h"
#include "shop/shop_menus.h"

REGISTER_COMPONENT(BackKey);

namespace {

// Who may use a row: the key alone, or the key and the on-screen button. The key can use them all,
// so there is no value for the button alone.
enum class Via { Key, KeyAndButton };
using enum Via;

// A row names its flag by pointer to member, so the flag is read from the live GM at each press.
// The lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. Row order is priority: with OK_shopPopup and OK_EnergyShop both set, the first press
// of the key closes the shop popup and the next one the energy shop.
struct PopupStep {
  bool GameMnger::*open;
  Via via;
  void (*close)();
};

// The first that is open is closed.
constexpr PopupStep kPopups[] = {
    {&GameMnger::OK_supplyResult, KeyAndButton, [] { GM->supplyGacha->Close_SupplyShuffle(); }},
    {&GameMnger::OK_specialSupplyResult, Key,
     [] { GM->supplyExchange->Close_SpecialSupplyChoice(); }},
    {&GameMnger::OK_coinAdPopup, Key, [] { GM->coinAd->Close_CoinAdPopup(); }},
    {&GameMnger::OK_shopPopup, Key, [] { GM->shopMenus->Close_ShopPopup(); }},
    {&GameMnger::OK_EnergyShop, Key, [] { GM->energy->Close_EnergyShop(); }},
    {&GameMnger::OK_BuffAdPopup, Key, [] { GM->buff->Close_Buff(); }},
    {&GameMnger::OK_ShopResultPopup, Key, [] { GM->rewardPanel->Close_ShopResultPopup(); }},
    {&GameMnger::OK_raidSelectPopup, Key, [] { GM->craftPicker->Close_SelectMenu(); }},
    {&GameMnger::OK_randomBoxMission, Key, [] { GM->randomBox->Close_RandomBoxMission(); }},
    {&GameMnger::OK_CustomSelectPopup, Key, [] { GM->shop->Close_CustomPackageSelect(); }},
    {&GameMnger::OK_CustomPopup, Key, [] { GM->shop->Close_CustomPackageMenu(); }},
    {&GameMnger::OK_LanguageMenu, Key, [] { GM->options->Close_Language(); }},
    {&GameMnger::OK_ConnectErrorPopup, Key, [] { GM->notices->Close_ConnectErrorMenu(); }},
    {&GameMnger::OK_RankingFlagMenu, KeyAndButton,
     [] { GM->rankingMenu->Close_RankingFlagMenu(); }},
    {&GameMnger::OK_RankingMenu, KeyAndButton, [] { GM->rankingMenu->Close_RankingMenu(); }},
    {&GameMnger::OK_ShopPremiumMenu, Key, [] { GM->premium->Close_ShopPremium(); }},
    {&GameMnger::OK_ShopTimeDeal, Key, [] { GM->shop->Close_TimeDeal(); }},
    {&GameMnger::OK_ShopHeroMenu, Key, [] { GM->heroPacks->Close_ShopHero(); }},
    {&GameMnger::OK_ShopGrowthPackPopup, Key, [] { GM->growthPack->Close_ShopGrowthPack(); }},
    {&GameMnger::OK_DailyRewardMenu, Key, [] { GM->rewardMenus->Close_DailyReward(); }},
    {&GameMnger::OK_ShopSupplySelect, KeyAndButton,
     [] { GM->supplyExchange->Close_ShopSupplySelect(); }},
    {&GameMnger::OK_abilityInfoPopup, Key, [] { GM->abilityManager->Close_AbilityInfo(); }},
    {&GameMnger::OK_ScoreInfo, Key, [] { GM->rankingMenu->Close_ScoreInfo(); }},
    {&GameMnger::OK_ExitGamePopup, Key, [] { GM->pauseMenu->Close_PauseMenu(); }},
    {&GameMnger::OK_ChristmasAttendPopup, Key, [] { GM->eventManager->Close_ChristmasAttend(); }},
    {&GameMnger::OK_EventMissionPopup, Key, [] { GM->eventManager->Close_EventMission(); }},
};

// Here the order of rows does not matter, but a state may have one row only: the search stops at
// the first match, so a second row for the same state would never be reached.
struct StateStep {
  GameState state;
  Via via;
  void (*leave)();
};

// Named, unlike the lambdas, because five rows share it.
void GoToLobby() {
  GM->lobby->Go_Lobby();
}
void CloseMedalShop() {
  GM->shopMenus->Close_MedalShop();
}

// With no popup open. In a state that is not listed, nothing happens.
constexpr StateStep kStates[] = {
    {GameState::Lobby, Key, [] { GM->lobby->Go_ExitMenu(); }},
    {GameState::Exit, Key, [] { GM->lobby->Close_ExitMenu(); }},
    {GameState::UpgradeMenu, Key, GoToLobby},
    {GameState::UpgradeMenu_Map, KeyAndButton, [] { GM->hangarMenu->Back_UpgradeToMap(); }},
    {GameState::UpgradeMenu_Mode, KeyAndButton,
     [] { GM->hangarMenu->Close_UpgradeMenuFromMode(); }},
    {GameState::UpgradeMenu_Weekly, KeyAndButton,
     [] { GM->hangarMenu->Close_UpgradeMenuFromWeekly(); }},
    {GameState::EvolveInfoMenu, KeyAndButton, [] { GM->evolution->Close_EvolveInfoMenu(); }},
    {GameState::EvolveMenu, KeyAndButton, [] { GM->evolution->Close_EvolveMenu(); }},
    {GameState::MapMenu, KeyAndButton, [] { GM->stageMap->Close_Map(); }},
    {GameState::MapSelectMenu, KeyAndButton, [] { GM->stageMap->Go_Map(); }},
    {GameState::RaidMenu, KeyAndButton, [] { GM->modeMenus->Close_RaidMenu(); }},
    {GameState::StarRewardMenu, KeyAndButton, [] { GM->rewardMenus->Close_StarRewardMenu(); }},
    {GameState::OptionMenu, Key, [] { GM->options->Close_Option(); }},
    {GameState::AccountMenu, Key, [] { GM->options->Close_AccountMenu(); }},
    {GameState::ShopMenu, Key, GoToLobby},
    {GameState::MedalShop, KeyAndButton, CloseMedalShop},
    {GameState::MedalShop_sMission, KeyAndButton, CloseMedalShop},
    {GameState::MedalShop_Weekly, KeyAndButton, CloseMedalShop},
    {GameState::DailyMissionMenu, Key, GoToLobby},
    {GameState::WeekAttend, Key, [] { GM->rewardMenus->Close_WeekAttend(); }},
    {GameState::TimeReward, Key, [] { GM->rewardMenus->Close_TimeReward(); }},
    {GameState::QuestMenu, Key, GoToLobby},
    {GameState::AbilityMenu, Key, GoToLobby},
    {GameState::ChallengeMenu, KeyAndButton, [] { GM->modeMenus->Close_SpecialMission(); }},
    {GameState::ChallengeMapselect, KeyAndButton,
     [] { GM->modeMenus->Close_ChallengeMapSelect(); }},
    {GameState::SpecialMission, KeyAndButton, [] { GM->modeMenus->Close_SpecialMission(); }},
    {GameState::SpecialMissionSelect, KeyAndButton,
     [] { GM->modeMenus->Close_SpecialMissionSelect(); }},
    {GameState::WeeklyBoss, KeyAndButton, [] { GM->modeMenus->Close_WeeklyBoss(); }},
    {GameState::WeeklyBossSelect, KeyAndButton, [] { GM->weeklyBoss->Close_WeeklyBoss(); }},
    {GameState::InfinityMenu, KeyAndButton, [] { GM->infinityMode->Close_InfinityMenu(); }},
    {GameState::InfinityResult, KeyAndButton, [] { GM->infinityMode->Close_InfinityResult(); }},
    {GameState::RandomBoxMenu, KeyAndButton, [] { GM->randomBox->Close_RandomBox(); }},
    {GameState::YoutubeMenu, KeyAndButton, [] { GM->options->Close_YoutubeMenu(); }},
    {GameState::Gameplay, Key, [] { GM->pauseMenu->Go_PauseMenu(); }},
    {GameState::Continue, Key, [] { GM->runEnd->Go_Home(); }},
    {GameState::Pause, Key, [] { GM->pauseMenu->Close_PauseMenu(); }},
};

// For the button, a row marked Key counts as no match, even with its popup open: the loop goes on
// to later popups and then to the state. With OK_ShopTimeDeal and OK_RankingMenu both set, the
// button and the key alike close the ranking menu, which stands first; with the time deal alone,
// the button moves on to the state table.
void GoBack(bool byKey) {
  for (const PopupStep& popup : kPopups) {
    if (GM->*popup.open && (byKey || popup.via == KeyAndButton)) {
      popup.close();
      // Leaving here keeps a press to one step, so the state below the popup is not left as well.
      return;
    }
  }
  // Searches by the state field alone. The result is the end of the table for an unlisted state,
  // so it must be checked before it is followed.
  const auto* step = std::ranges::find(kStates, GM->GS, &StateStep::state);
  if (step != std::end(kStates) && (byKey || step->via == KeyAndButton)) {
    step->leave();
  }
}

}  // namespace

void BackKey::Bind(Binder& bind) {
  OPERATIONS(&BackKey::Back_IconBar, &BackKey::FingerTouch_Lock, &BackKey::FingerTouch_UnLock);
}

void BackKey::OnUpdate() {
  // A press during the lock or while time is held is dropped: nothing here keeps it for later.
  if (Input::BackPressed() && !GM->OK_backLock && !Time::IsHeld()) {
    GoBack(true);
  }
}

void BackKey::Back_IconBar() {
  GoBack(false);
}

void BackKey::LockBriefly() {
  GM->OK_backLock = true;
  CallAfter(0.4f, &BackKey::BackBtnDealy);
}

// Runs 0.4 s after LockBriefly, when the player may already be elsewhere. The key is freed
// whatever the state is, but the state is read again so that the button comes up only on the three
// map screens.
void BackKey::BackBtnDealy() {
  using enum GameState;
  GM->OK_backLock = false;
  if (GM->GS == UpgradeMenu_Map || GM->GS == MapMenu || GM->GS == MapSelectMenu) {
    GM->OBJ_IconBtn[IconBtn_Back]->Show();
  }
}

void BackKey::BackKey_Lock() {
  StartRoutine(&BackKey::BackKey_Lock2);
}

// The routine has to stop before the flag is cleared, or its next frame on the map would set the
// flag again.
void BackKey::BackKey_Unlock() {
  StopRoutine(&BackKey::BackKey_Lock2);
  GM->OK_backLock = false;
}

Routine BackKey::BackKey_Lock2() {
  // If the map is not the current state when the routine starts, the body never runs and the flag
  // is left as it was.
  while (GM->GS == GameState::MapMenu) {
    // Set anew each frame, because a pending BackBtnDealy may clear the flag while the map is
    // still in front.
    GM->OK_backLock = true;
    co_await NextFrame();
  }
}

void BackKey::FingerTouch_Lock() {
  GM->OK_FingerMovingLock = true;
}

// Steering stays locked for 0.1 s after the release. Cancelling the pending call first makes the
// latest release count: with releases at 0 s and 0.06 s the lock ends at 0.16 s, not at 0.1 s.
void BackKey::FingerTouch_UnLock() {
  CancelCall(&BackKey::FingerTouch_UnLockDelay);
  CallAfter(0.1f, &BackKey::FingerTouch_UnLockDelay);
}

void BackKey::FingerTouch_UnLockDelay() {
  GM->OK_FingerMovingLock = false;
}
