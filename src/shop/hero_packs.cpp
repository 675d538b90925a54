/*
 * Delivers the fighter and drone packs and single crafts, and runs the limited-time bonus on the
 * packs. A pack purchase either just records ownership or equips the pair, pays through PayLater
 * and lets a delayed step show the reward and close the menu. OK_PackageBonus ties the two sides
 * together: ShowBonus sets it along with the displayed amounts, and PayLater reads it for the
 * payment. Check_HeroPackIcon switches the bonus off, so a payment has to be worked out before
 * that call.
 */
#include "shop/hero_packs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/lobby.h"
#include "core/popup.h"
#include "core/reward_panel.h"
#include "core/snapping.h"
#include "core/wallet.h"
#include "hangar/hangar_prefs.h"
#include "hangar/roster.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "rewards/quest_manager.h"
#include "settings/localizing_mnger.h"
#include "shop/shop.h"
#include "shop/shop_prefs.h"

REGISTER_COMPONENT(HeroPacks);

namespace {

// These numbers count from 1, as the stored values do, while the arrays and GiveCraft take an
// index from 0: pack 8 is index 7. A pack's fighter and drone share the number.
constexpr int kHero = 8;
constexpr int kHero2 = 7;
constexpr int kBeginner = 6;
constexpr float kShowDelay = 0.5f;
// What the packs pay without the package bonus, which triples it.
constexpr int kHeroGems = 200;
constexpr int kHeroCoins = 200000;
constexpr int kBeginnerGems = 100;
constexpr int kBeginnerCoins = 100000;
constexpr int kGradeSGems = 600;
constexpr int kGradeSCoins = 400000;

// By number, from 1.
bool Owned(int number) {
  // Either half is enough, so a player who owns just the drone of a pair is no longer offered its
  // pack.
  return kPlayerUnlockPref[number].Get() > 0 || kDroneUnlockPref[number].Get() > 0;
}

bool FirstStageCleared() {
  return kStageRecordPref[1].Get() >= 1;
}

Label* LabelOf(Object* panel, std::string_view name) {
  return panel->Find(name)->Get<Label>();
}

}  // namespace

void HeroPacks::Bind(Binder& bind) {
  BIND(OBJ_SwipeHeroMenu, heroScroll_, OBJ_ShopHeroMenu, OBJ_ShopHeroMenu2, OBJ_ShopHeroMenu3,
       OBJ_ShopBegiMenu, OBJ_HeroPackIcon, heroPackIconImage_, heroPackIconBonus_,
       heroPackIconTimer_, heroPackSTimer_);
  OPERATIONS(&HeroPacks::Go_ShopHero, &HeroPacks::Go_ShopBeginner, &HeroPacks::Close_ShopHero);
}

// The grade stands beside the names as its crest.
void HeroPacks::FillPanel(Object* panel, int index, const std::string& title) {
  const auto& texts = *GM->LocalMng;
  LabelOf(panel, "title")->SetText(title);
  LabelOf(panel, "fighterName")->SetText(texts.STR_playerName[index]);
  LabelOf(panel, "droneName")->SetText(texts.STR_droneName[index]);
}

void HeroPacks::Go_ShopHero() {
  GM->OK_ShopHeroMenu = true;
  GM->AS_click->Play();
  GM->OBJ_IconGroup->Hide();
  DropIn(OBJ_SwipeHeroMenu);
  const auto& texts = *GM->LocalMng;
  // OBJ_ShopHeroMenu3 is not touched here; its visibility follows the bonus in ShowBonus.
  OBJ_ShopHeroMenu->SetActive(!Owned(kHero));
  FillPanel(OBJ_ShopHeroMenu, kHero - 1, texts.STR_shop[4]);
  OBJ_ShopHeroMenu2->SetActive(!Owned(kHero2));
  FillPanel(OBJ_ShopHeroMenu2, kHero2 - 1, texts.STR_shop[4] + " II");
  OBJ_ShopBegiMenu->SetActive(!Owned(kBeginner));
  FillPanel(OBJ_ShopBegiMenu, kBeginner - 1, texts.STR_shop[7]);
  // The count reads which panels are active, so it has to follow the SetActive calls above.
  CountPanels();
  heroScroll_->SetPosition(0);
}

// The carousel snaps to the packs still on sale.
void HeroPacks::CountPanels() {
  // Call this after each change to the panels, or the snapper keeps the old count.
  heroScroll_->object->Get<DragSnapper>()->itemCount = static_cast<int>(
      std::ranges::count_if(std::array{OBJ_ShopHeroMenu.Get(), OBJ_ShopHeroMenu2.Get(),
                                       OBJ_ShopHeroMenu3.Get(), OBJ_ShopBegiMenu.Get()},
                            [](const Object* panel) { return panel->IsActiveSelf(); }));
}

void HeroPacks::Go_ShopBeginner() {
  // Opens and fills the whole menu first, then narrows it to one panel. In the reverse order
  // Go_ShopHero would bring the other packs back.
  Go_ShopHero();
  OBJ_ShopHeroMenu->Hide();
  OBJ_ShopHeroMenu2->Hide();
  OBJ_ShopHeroMenu3->Hide();
  OBJ_ShopBegiMenu->Show();
  CountPanels();
}

void HeroPacks::Close_ShopHero() {
  GM->OK_ShopHeroMenu = false;
  OBJ_SwipeHeroMenu->Hide();
  GM->OBJ_IconGroup->Show();
  GM->wallet->ShowPlusButtons(GM->GS != GameState::ShopMenu);
}

// The panels show what the packs pay now.
void HeroPacks::ShowBonus(bool shown) {
  OK_PackageBonus = shown;
  heroPackIconBonus_->SetActive(shown);
  OBJ_ShopHeroMenu3->SetActive(shown);
  CountPanels();
  // The same factor as in PayLater, and the two must stay equal. With the bonus a hero pack shows
  // 600 gems and 600000 coins, the beginner pack 300 and 300000.
  const int factor = shown ? 3 : 1;
  const auto show = [factor](Object* panel, int gems, int coins) {
    panel->Find("bonus")->SetActive(factor > 1);
    LabelOf(panel->Find("gemAmount"), "amount")->SetNumber(gems * factor);
    LabelOf(panel->Find("coinAmount"), "amount")->SetNumber(coins * factor);
  };
  show(OBJ_ShopHeroMenu, kHeroGems, kHeroCoins);
  show(OBJ_ShopHeroMenu2, kHeroGems, kHeroCoins);
  show(OBJ_ShopBegiMenu, kBeginnerGems, kBeginnerCoins);
}

void HeroPacks::Check_HeroPackIcon() {
  // Back to the plain amounts, whatever the timer had set.
  ShowBonus(false);
  if (Owned(kHero) && Owned(kHero2) && Owned(kBeginner)) {
    OBJ_HeroPackIcon->Hide();
    OBJ_SwipeHeroMenu->Hide();
    return;
  }
  // The icon shows the first pack not owned, in the order 8, 7, 6: with only 8 owned it is
  // fighter_7.
  const int first = !Owned(kHero) ? kHero : !Owned(kHero2) ? kHero2 : kBeginner;
  heroPackIconImage_->sprite = Sprite(fmt::format("fighters/fighter_{}", first));
}

void HeroPacks::Start_HeroPackTime() {
  // Does nothing unless the bonus is already on; the routine then decides whether it stays on.
  if (OK_PackageBonus) {
    RestartRoutine(&HeroPacks::Check_HeroPackTime);
  }
}

void HeroPacks::Stop_HeroPackTime() {
  StopRoutine(&HeroPacks::Check_HeroPackTime);
  ShowBonus(false);
}

Routine HeroPacks::Check_HeroPackTime() {
  const DateTime today = Outside().clock->Now();
  // A stored date that cannot be parsed counts as none, and the period begins today.
  std::optional<DateTime> start =
      DateTime::Parse(kHeroPackTimePref.Get(), DateTime::kMonthFirstDate);
  if (!start) {
    // The time of day is dropped here as it is in the stored text, so this run and later ones
    // reach the same end. A period begun in the afternoon is shorter by the hours already gone.
    start = today.Date();
    kHeroPackTimePref.Set(today.Format(DateTime::kMonthFirstDate));
  }
  const DateTime end = start->AddDays(kBonusDays);
  // The device has to take its time automatically, since the period is measured on the clock. This
  // is checked once, when the routine starts.
  const bool open = end - today > 0 && Outside().device->IsTimeAutomatic();
  ShowBonus(open);
  if (!open) {
    co_return;
  }
  for (;;) {
    // Worked out from the clock on each pass, so uneven waits do not add up to an error.
    const std::int64_t left = end - Outside().clock->Now();
    if (left <= 0) {
      ShowBonus(false);
      co_return;
    }
    const std::int64_t days = left / DateTime::kSecondsPerDay;
    // 93784 seconds left give 1 day and 02:03:04; the remainder by 24 keeps whole days out of the
    // hours.
    const auto clock =
        fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
    const std::string text =
        days <= 0 ? clock : fmt::format("{}{} {}", days, GM->LocalMng->SRT_etc[9], clock);
    heroPackIconTimer_->SetText(text);
    heroPackSTimer_->SetText(
        fmt::format("<color=white> {}</color> {}", GM->LocalMng->STR_ResetTime[0], text));
    // The countdown ends during a run, with the bonus left as it is. Start_HeroPackTime has to be
    // called to resume it.
    if (GM->GS == GameState::Gameplay) {
      co_return;
    }
    co_await WaitForSeconds(1);
  }
}

void HeroPacks::RecordOwnership(int number) {
  // Only ownership: nothing is equipped or paid, and no show is played.
  kPlayerUnlockPref[number].Set(2);
  kDroneUnlockPref[number].Set(2);
  GM->roster->ReloadCard(false, number - 1);
  GM->roster->ReloadCard(true, number - 1);
}

void HeroPacks::Buy_HeroPack() {
  // The full delivery needs both a first clear and the open menu. In other cases just the
  // ownership is stored.
  if (FirstStageCleared() && GM->OK_ShopHeroMenu) {
    Buy_HeroPackGive(kHero);
  } else {
    RecordOwnership(kHero);
  }
}

void HeroPacks::Buy_HeroPack2() {
  if (FirstStageCleared() && GM->OK_ShopHeroMenu) {
    Buy_HeroPackGive(kHero2);
  } else {
    RecordOwnership(kHero2);
  }
}

// Equips the pack's fighter and drone. The drone's stored value is 1, as for one earned.
void HeroPacks::GiveCraft(int index) {
  kPlayerUnlockPref[index + 1].Set(2);
  kDroneUnlockPref[index + 1].Set(1);
  GM->NUM_tempUiPlayer = index;
  GM->NUM_tempUiDrone = index;
  GM->NUM_currentPlayer = index;
  GM->NUM_currentDrone = index;
  // The stored choice is written along with the live one, so the equipped pair is the same after a
  // restart.
  kCurrentPlayerPref.Set(index);
  kCurrentDronePref.Set(index);
  GM->OBJ_Player = GM->OBJ_AllPlayer[index];
  GM->roster->ReloadCard(false, index);
  GM->roster->ReloadCard(true, index);
  GM->lobby->ShowCraft(index, index);
  GM->lobby->ShowLevel();
}

// The gems and coins are stored with the pack, and shown when its show reaches them.
void HeroPacks::PayLater(int gems, int coins) {
  // The factor is fixed at the purchase and the results are kept in members. If the bonus ends
  // during the half second before ShowPaid, the player still sees what was paid.
  const int factor = OK_PackageBonus ? 3 : 1;
  paidGems_ = gems * factor;
  paidCoins_ = coins * factor;
  GM->wallet->GemEarnedCounting(paidGems_, kShowDelay);
  GM->wallet->CoinEarnedCounting(paidCoins_, kShowDelay);
}

void HeroPacks::ShowPaid() {
  GM->rewardPanel->ShowSlot(RewardSlot_Gem, paidGems_);
  GM->rewardPanel->ShowSlot(RewardSlot_Coin, paidCoins_);
}

void HeroPacks::Buy_HeroPackGive(int number) {
  GM->OBJ_LoadingMenu->Hide();
  // A pair already owned pays nothing again. The loading screen is hidden before this test so that
  // the early return does not leave it up.
  if (Owned(number)) {
    Check_HeroPackIcon();
    return;
  }
  // Stays up until the delayed step hides it.
  GM->OBJ_LoadingMenu->Show();
  GiveCraft(number - 1);
  PayLater(kHeroGems, kHeroCoins);
  // One delayed step for each pack, as the only difference is the panel to hide; both end in
  // Buy_HeroPackDelay.
  CallAfter(kShowDelay,
            number == kHero ? &HeroPacks::Buy_HeroPackDelay1 : &HeroPacks::Buy_HeroPackDelay2);
  GM->social->SetAchievement_plane();
  GM->social->SetAchievement_drone();
}

void HeroPacks::Buy_HeroPackDelay1() {
  OBJ_ShopHeroMenu->Hide();
  Buy_HeroPackDelay();
}

void HeroPacks::Buy_HeroPackDelay2() {
  OBJ_ShopHeroMenu2->Hide();
  Buy_HeroPackDelay();
}

void HeroPacks::Buy_HeroPackDelay() {
  GM->OBJ_LoadingMenu->Hide();
  GM->OBJ_IconGroup->Show();
  // Uses the amounts saved by PayLater, so it does not matter that Check_HeroPackIcon switches the
  // bonus off below.
  ShowPaid();
  GM->questManager->Check_QuestAlarm();
  Check_HeroPackIcon();
  Close_ShopHero();
  GM->social->Event_inAppDate(InAppType_HeroPack);
}

// Raises both premium pairs to grade S; a grade already higher stays.
void HeroPacks::Buy_HeroPackS() {
  GM->OBJ_LoadingMenu->Hide();
  // Only pack 8 is tested. Owning pack 7 does not stop the purchase, and its pair is then raised
  // with the other.
  if (kPlayerUnlockPref[kHero].Get() > 0 || kDroneUnlockPref[kHero].Get() > 0) {
    return;
  }
  if (FirstStageCleared()) {
    // Cleared before PayLater so that the factor is 1: the pack pays 600 gems and 400000 coins
    // even while the bonus runs.
    OK_PackageBonus = false;
    PayLater(kGradeSGems, kGradeSCoins);
    CallAfter(kShowDelay, &HeroPacks::Buy_HeroPackSDelay);
  }
  OBJ_ShopHeroMenu->Hide();
  OBJ_ShopHeroMenu2->Hide();
  // This runs with or without a first clear, so the crafts and grades are stored even when no gems
  // or coins are paid.
  for (const int number : {kHero2, kHero}) {
    kPlayerUnlockPref[number].Set(2);
    kDroneUnlockPref[number].Set(2);
    kPlayerGradePref[number].Set(std::max(kPlayerGradePref[number].Get(), int{GradeS}));
    kDroneGradePref[number].Set(std::max(kDroneGradePref[number].Get(), int{GradeS}));
    // The live grades, indexed from 0, are copied from what was just stored, so the two match
    // before the cards reload.
    GM->NUM_PlayerGrade[number - 1] = kPlayerGradePref[number].Get();
    GM->NUM_DroneGrade[number - 1] = kDroneGradePref[number].Get();
    GM->roster->ReloadCard(false, number - 1);
    GM->roster->ReloadCard(true, number - 1);
  }
  GM->questManager->Check_QuestAlarm();
  Check_HeroPackIcon();
  GM->social->SetAchievement_plane();
  GM->social->SetAchievement_drone();
}

void HeroPacks::Buy_HeroPackSDelay() {
  ShowPaid();
  // Ends the countdown too, which would otherwise go on writing its texts after the offer is over.
  StopRoutine(&HeroPacks::Check_HeroPackTime);
  ShowBonus(false);
  GM->OBJ_IconGroup->Show();
  Close_ShopHero();
}

void HeroPacks::Buy_BeginnerPack() {
  GM->OBJ_LoadingMenu->Hide();
  // Here a first clear or an open menu is enough for the full delivery, whereas Buy_HeroPack asks
  // for both.
  if (!FirstStageCleared() && !GM->OK_ShopHeroMenu) {
    RecordOwnership(kBeginner);
    return;
  }
  // Keeps a repeated delivery from paying the gems and coins twice.
  if (Owned(kBeginner)) {
    return;
  }
  GM->OBJ_LoadingMenu->Show();
  GiveCraft(kBeginner - 1);
  PayLater(kBeginnerGems, kBeginnerCoins);
  CallAfter(kShowDelay, &HeroPacks::Buy_BeginnerPack2);
}

void HeroPacks::Buy_BeginnerPack2() {
  GM->OBJ_LoadingMenu->Hide();
  OBJ_ShopBegiMenu->Hide();
  GM->OBJ_IconGroup->Show();
  ShowPaid();
  // From here on the steps rely on GiveCraft having stored the pair: the icon now moves on to
  // another pack or disappears.
  GM->questManager->Check_QuestAlarm();
  Check_HeroPackIcon();
  Close_ShopHero();
  GM->social->SetAchievement_plane();
  GM->social->SetAchievement_drone();
  GM->social->Event_inAppDate(InAppType_BeginnerPack);
}

void HeroPacks::Buy_Fighter(int index) {
  BuyCraft(false, index);
}

void HeroPacks::Buy_Drone(int index) {
  BuyCraft(true, index);
}

// Before the first clear only the ownership is stored; after it, a craft not owned yet is
// unlocked with its show.
void HeroPacks::BuyCraft(bool drone, int index) {
  // index counts from 0 and the stored values from 1, so index 7 reads entry 8.
  const Pref<int> unlock = (drone ? kDroneUnlockPref : kPlayerUnlockPref)[index + 1];
  if (!FirstStageCleared()) {
    unlock.Set(2);
    GM->roster->ReloadCard(drone, index);
    return;
  }
  if (unlock.Get() == 0) {
    StartRoutine(drone ? &HeroPacks::Buy_Drone2 : &HeroPacks::Buy_Fighter2, index);
  }
}

// The ownership is stored at once, so that quitting during the show loses nothing.
Routine HeroPacks::Buy_Fighter2(int index) {
  kPlayerUnlockPref[index + 1].Set(2);
  // The waits in this show count real seconds, so it does not depend on game time.
  co_await WaitForRealSeconds(0.1f);
  GM->OBJ_LoadingMenu->Show();
  co_await WaitForRealSeconds(1);
  GM->OBJ_LoadingMenu->Hide();
  GM->NUM_tempUiPlayer = index;
  GM->NUM_currentPlayer = index;
  kCurrentPlayerPref.Set(index);
  // The player object has to match the new index, or the lobby and the next run would disagree
  // about the fighter.
  GM->OBJ_Player = GM->OBJ_AllPlayer[index];
  GM->roster->ReloadCard(false, index);
  // Only the fighter changes; the drone already equipped is passed along.
  GM->lobby->ShowCraft(index, GM->NUM_currentDrone);
  GM->lobby->ShowLevel();
  GM->AS_Unlock->Play();
  GM->roster->PlayUnlockEffect();
  // A single fighter can settle a whole pack: index 7 makes Owned(8) true, and the icon then moves
  // on to the next pack. The call also switches the bonus off.
  Check_HeroPackIcon();
  GM->social->SetAchievement_plane();
}

Routine HeroPacks::Buy_Drone2(int index) {
  kDroneUnlockPref[index + 1].Set(2);
  co_await WaitForRealSeconds(0.1f);
  GM->OBJ_LoadingMenu->Show();
  co_await WaitForRealSeconds(1);
  GM->OBJ_LoadingMenu->Hide();
  // The counterpart of Buy_Fighter2. A drone has no player object to swap, and the level display
  // is left alone.
  GM->NUM_tempUiDrone = index;
  GM->NUM_currentDrone = index;
  kCurrentDronePref.Set(index);
  GM->roster->ReloadCard(true, index);
  GM->lobby->ShowCraft(GM->NUM_currentPlayer, index);
  GM->AS_Unlock->Play();
  GM->roster->PlayUnlockEffect();
  // As with a fighter, one drone is enough to take its pack off sale.
  Check_HeroPackIcon();
  GM->social->SetAchievement_drone();
}
