/*
 * Brings the player back to the lobby and shows the chosen fighter, drone and level there.
 * Go_Lobby2 clears away what is being left, then Go_Lobby sets the state and shows the lobby's own
 * pieces. The clearing reads GS to learn which screen is being left, so the state must change
 * after it, not before. The exit menu is a state laid over the lobby: opening and closing it swaps
 * GS and the banner and leaves the lobby's objects alone.
 */
#include "core/lobby.h"

#include "core/game_mnger.h"
#include "core/icon_bar.h"
#include "core/stage_map.h"
#include "core/wallet.h"
#include "hangar/ability_manager.h"
#include "hangar/hangar_menu.h"
#include "hangar/roster.h"
#include "rewards/quest_manager.h"
#include "rewards/random_box.h"
#include "shop/admob_ad_manager.h"
#include "shop/shop.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(Lobby);

void Lobby::Bind(Binder& bind) {
  BIND(OBJ_LobbyMenu, OBJ_PlayerGroup, OBJ_DroneAllGroupUI, OBJ_AllPlayerUI, OBJ_DroneUi, tabMenus_,
       OBJ_RamdomBox, TXT_playerLevelLobby, lobbyCraftName_, lobbyCraftGrade_, playerRest_,
       droneRest_);
  OPERATIONS(&Lobby::Go_Lobby, &Lobby::Close_ExitMenu, &Lobby::GameExit);
}

void Lobby::Go_Lobby2() {
  using enum GameState;
  if (GM->GS != Continue && GM->GS != Pause) {
    GM->AS_click->Play();
  }
  if (GM->GS == UpgradeMenu) {
    GM->hangarMenu->LeaveTab();
    ShowLevel();
  }
  if (GM->GS == ChallengeMenu || GM->GS == DailyMissionMenu) {
    GM->OK_challengeMode = false;
  }
  GM->OBJ_Alarm[Alarm_DailyMission]->Parent()->Show();
  GM->OBJ_Alarm[Alarm_QuestTab]->Parent()->Show();
  // This can light the badge but not put it out: with both counts at 0 it stays as it was.
  if (GM->questManager->NUM_alarmQuest > 0 || GM->abilityManager->NUM_alarmAbility > 0) {
    GM->OBJ_Alarm[Alarm_QuestTab]->Show();
  }
  GM->stageMap->Off_MapMenu();
  for (Object* menu : tabMenus_) {
    menu->Hide();
  }
  // A menu opened over the lobby goes with it, or it would show through the next tab.
  OBJ_RamdomBox->Hide();
}

void Lobby::Go_Lobby() {
  if (GM->GS == GameState::Lobby) {
    return;
  }
  Go_Lobby2();
  GM->GS = GameState::Lobby;
  GM->randomBox->OBJ_MainShopAlarm->Parent()->Show();
  SetShown(true);
  ShowLevel();
  GM->OBJ_IconBarMenu->Show();
  OBJ_RamdomBox->Hide();
  GM->wallet->ShowPlusButtons(true);
  // Height alone is put back here, because x belongs to the sway.
  OBJ_PlayerGroup->localPosition.y = playerRest_.y;
  OBJ_DroneAllGroupUI->localPosition.y = droneRest_.y;
  GM->iconBar->SelectTab(IconBtn_Lobby);
}

void Lobby::SetShown(bool shown) {
  GM->hangarMenu->CutExhaustAtPanels(false);
  OBJ_LobbyMenu->SetActive(shown);
  OBJ_PlayerGroup->SetActive(shown);
  OBJ_DroneAllGroupUI->SetActive(shown);
}

void Lobby::ShowCraft(int fighter, int drone) {
  // An index outside 0 to 7 matches nothing, so -1 would hide that whole row.
  for (int index = 0; index < kCraftCount; ++index) {
    OBJ_AllPlayerUI[index]->SetActive(index == fighter);
    OBJ_DroneUi[index]->SetActive(index == drone);
  }
}

void Lobby::ShowLevel() {
  const int fighter = GM->NUM_currentPlayer;
  lobbyCraftName_->SetKeyedText(fmt::format("@STR_playerName[{}]", fighter));
  lobbyCraftGrade_->sprite = Sprite(fmt::format("icons/grade_{}", GM->NUM_PlayerGrade[fighter]));
  TXT_playerLevelLobby->SetText(fmt::format("LV. {} / <color=orange>{}</color>",
                                            GM->NUM_PlayerLevel[fighter],
                                            GM->roster->MaxLevelOfFighter(fighter)));
}

void Lobby::StartPlyerLobbyTweens() {
  const auto sway = [](Tween& tween) -> Tween& {
    return tween.With(Ease::InOutQuad).Loops(Tween::kForever, Tween::Loop::Yoyo);
  };
  // The sways loop forever, so the earlier ones must end before new ones start, or both would pull
  // at the same objects.
  StopPlyerLobbyTweens();
  // The start is 50 below rest and the relative move is 100, so a rest x of 0 sways between -50
  // and 50. The quarter second of delay makes the drones trail the fighter.
  OBJ_PlayerGroup->localPosition.x = playerRest_.x - 50;
  OBJ_PlayerGroup->localRotation = FromEuler({0, 5, 0});
  OBJ_DroneAllGroupUI->localPosition.x = droneRest_.x - 50;
  sway(TweenLocalX(OBJ_PlayerGroup, 100, 1).Relative());
  sway(TweenTurn(OBJ_PlayerGroup, {0, -10, 0}, 1));
  sway(TweenLocalX(OBJ_DroneAllGroupUI, 100, 1).Relative()).Delay(0.25f);
}

void Lobby::StopPlyerLobbyTweens() {
  KillTweens(OBJ_PlayerGroup);
  KillTweens(OBJ_DroneAllGroupUI);
}

Routine Lobby::Tutorial_FirstBuyReward() {
  while (GM->GS != GameState::Lobby) {
    co_await NextFrame();
  }
  co_await WaitForSeconds(0.5f);
  // The player may have left during the half second, so the state is asked again. In that case the
  // routine ends without opening the offer and does not wait for the next return.
  if (GM->GS == GameState::Lobby && kFirstBuyRewardPref.Get() == 0) {
    GM->shop->Go_FirstBuyReward();
  }
}

void Lobby::Go_ExitMenu() {
  GM->AS_click->Play();
  GM->GS = GameState::Exit;
  GM->adMnger->ShowBanner_Exit();
}

void Lobby::Close_ExitMenu() {
  GM->GS = GameState::Lobby;
  GM->adMnger->HideBanner_Exit();
}

void Lobby::GameExit() {
  Application::Quit();
}
