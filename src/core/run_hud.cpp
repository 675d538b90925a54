/*
 * Turns the run's counters, read from the global GM, into percent labels, marks and a sliding kill
 * banner. ResetForRun puts the display into its opening state, and the count methods then only add
 * to it, so marks shown during one run last until the next reset. Kills and coins are rewritten
 * from GM's totals on each call, so GM must be updated before Count_EnemyDestroy, Count_Coins or
 * DestroyTitle runs. The buff captions run on their own two-second timer.
 */
#include "core/run_hud.h"

#include "core/game_mnger.h"
#include "core/stage_rules.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(RunHud);

namespace {

constexpr std::array kBannerShares = {0.3f, 0.6f, 0.9f};

void WritePercent(Label& label, int percent) {
  label.SetText(fmt::format("{}<size=35>%</size>", percent));
}

// Anything at all reads as at least 1 %; nothing leaves the text as it was.
void WriteShare(Label& label, double part, double whole) {
  if (part > 0 && whole > 0) {
    WritePercent(label, std::max(PercentOf(part, whole), 1));
  }
}

// The kill and coin marks belong to ordinary stages: a special mission or a raid still updates its
// percentages but earns no mark.
bool HasBonusMissions() {
  return GM->NUM_gameMode == SMission_None && !GM->OK_raid;
}

}  // namespace

void RunHud::Bind(Binder& bind) {
  BIND(OBJ_GameplayUI_L, OBJ_GameplayUI_R, OBJ_GameplayUI_Item, OBJ_BossWarning, Eff_DestroyTitle,
       TXT_infinityScore, TXT_infinityTimer, OBJ_BuffIcon, buffCaption, TXT_PlayerHp,
       TXT_DestroyEnemyCount, TXT_CollectCoins, missionGauges_, killMark_, coinMark_, killBanner_,
       TXT_DestroyTitle, TXT_DestroyTitleInfo);
  OPERATIONS(&RunHud::On_BuffText);
}

// The zeros are written directly because WriteShare skips a zero share and would leave the last
// run's figures standing. The controls end up hidden, so ShowControls(true) has to follow before
// they can be used.
void RunHud::ResetForRun() {
  GM->OBJ_GamePlayCanvas->Hide();
  for (Label* label : {TXT_PlayerHp, TXT_DestroyEnemyCount, TXT_CollectCoins}) {
    WritePercent(*label, 0);
  }
  for (Object* shown : {killMark_, coinMark_, killBanner_, Eff_DestroyTitle, OBJ_BossWarning}) {
    shown->Hide();
  }
  for (Object* icon : OBJ_BuffIcon) {
    icon->Hide();
  }
  missionGauges_->SetActive(!GM->OK_raid && !GM->OK_weeklyBoss &&
                            GM->NUM_infinityMode == Infinity_None);
  TXT_infinityScore->object->SetActive(GM->NUM_infinityMode == Infinity_Bomb);
  TXT_infinityTimer->object->SetActive(GM->NUM_infinityMode == Infinity_Roket);
  ShowControls(false);
}

void RunHud::ShowControls(bool shown) {
  for (Object* group : {OBJ_GameplayUI_L, OBJ_GameplayUI_R, OBJ_GameplayUI_Item}) {
    group->SetActive(shown);
  }
}

void RunHud::Hp_Text() {
  WriteShare(*TXT_PlayerHp, GM->Slider_playerHp->Value(), GM->Slider_playerHp->Max());
}

void RunHud::Count_EnemyDestroy() {
  WriteShare(*TXT_DestroyEnemyCount, GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies);
  if (HasBonusMissions() &&
      PercentOf(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies) >= GM->bonusMission1) {
    killMark_->Show();
  }
}

void RunHud::Count_Coins() {
  WriteShare(*TXT_CollectCoins, GM->NUM_earnedCoins, GM->NUM_GetCoinsMission);
  if (HasBonusMissions() &&
      PercentOf(GM->NUM_earnedCoins, GM->NUM_GetCoinsMission) >= GM->bonusMission3) {
    coinMark_->Show();
  }
}

// Each share is cut down to a whole number of kills and compared for equality. With 25 enemies the
// banner comes at 7, 15 and 22 kills; a count that jumps past one of these shows nothing. If a
// small stage gives two shares the same count, the first one wins. The index of the match also
// picks the title text.
void RunHud::DestroyTitle() {
  constexpr float kOffScreen = 2000;
  const auto* reached = std::ranges::find(
      kBannerShares, GM->NUM_PlayerDestroyEnemies,
      [](float share) { return static_cast<int>(static_cast<float>(GM->NUM_allEnemies) * share); });
  if (reached == kBannerShares.end()) {
    return;
  }
  const LocalizingMnger& texts = *GM->LocalMng;
  TXT_DestroyTitle->SetText(
      texts.STR_destroyTitle[static_cast<int>(reached - kBannerShares.begin())]);
  TXT_DestroyTitleInfo->SetText(fmt::format("{}{:.0f}{}", texts.STR_bonusMission1_1, *reached * 100,
                                            texts.STR_bonusMission1_2));
  // Ends the tweens of an earlier banner first; otherwise its pending OnComplete would hide the
  // new one. The slide in takes 0.8 s, the slide out starts at 1.5 s, and the object is hidden at
  // 2 s.
  KillTweens(killBanner_);
  killBanner_->Show();
  killBanner_->localPosition.x = -kOffScreen;
  Eff_DestroyTitle->Restart();
  TweenLocalX(killBanner_, 0, 0.8f).With(Ease::OutElastic);
  TweenLocalX(killBanner_, kOffScreen, 0.5f).With(Ease::InBack).Delay(1.5f).OnComplete([this] {
    killBanner_->Hide();
  });
}

void RunHud::On_BuffText() {
  for (Label* caption : buffCaption) {
    caption->SetEnabled(true);
  }
  // Drops the pending switch-off, so a second buff gets its full 2 s instead of the remainder of
  // the first.
  CancelCall(&RunHud::Off_BuffText);
  CallAfter(2, &RunHud::Off_BuffText);
}

void RunHud::Off_BuffText() {
  for (Label* caption : buffCaption) {
    caption->SetEnabled(false);
  }
}
