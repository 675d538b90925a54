/*
 * One saved count per reward drives everything: 0 leaves the free claim open, 1 allows the first
 * advertisement at once, higher counts wait out a cooldown, and maxWatchAd_Shop ends the day.
 * Start_FreeReward draws the tiles from that count, and FreeClaim and AdClaim move it on.
 * Check_Alarm builds the shop badges from the tile badges, so it has to run after those change.
 */
#include "rewards/random_box.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/reward_panel.h"
#include "hangar/supply_gacha.h"
#include "rewards/daily_reward.h"
#include "rewards/rewards_prefs.h"

// The shop's four free rewards of RandomBox: one free claim a day of each, then a few more for an
// advertisement each, with a cooldown between them.

REGISTER_COMPONENT(FreeRewardTile);

namespace {

// Both tables are indexed by kind and must keep the same order as the Free_ constants.
const std::array<const Pref<int>*, kFreeKindCount> kFreeCounts{
    &kFreeGemPref, &kFreeCoinPref, &kFreeSupplyPlanePref, &kFreeSupplyDronePref};
const std::array<const Pref<std::string>*, kFreeKindCount> kFreeCooltimes{
    &kCooltimeFreeGemPref, &kCooltimeFreeCoinPref, &kCooltimeFreeSupplyPlanePref,
    &kCooltimeFreeSupplyDronePref};

// When the last advertisement claim was made; a time that cannot be read starts a full cooldown
// now.
DateTime CooldownStart(int kind, DateTime now) {
  // The exact form is tried first, and ParseUsual sees the text only when that fails.
  const std::string stored = kFreeCooltimes[kind]->Get();
  if (const std::optional<DateTime> exact = DateTime::Parse(stored)) {
    return *exact;
  }
  return DateTime::ParseUsual(stored).value_or(now);
}

}  // namespace

void FreeRewardTile::Bind(Binder& bind) {
  BIND(freeButton, adButton, remaining, badge);
}

void RandomBox::WriteCount(int kind, int count) {
  // The count includes the free claim, so one is taken off both numbers: with a maximum of 6, a
  // count of 3 reads 2/5. A count of 0 reads 0, not -1.
  free_[kind]->remaining->SetText(
      fmt::format("{}/{}", std::max(count - 1, 0), maxWatchAd_Shop - 1));
}

void RandomBox::Start_FreeReward() {
  for (int kind = 0; kind < kFreeKindCount; ++kind) {
    FreeRewardTile& tile = *free_[kind];
    const int count = kFreeCounts[kind]->Count();
    WriteCount(kind, count);
    tile.freeButton->SetActive(count == 0);
    if (count == 0) {
      tile.badge->Show();
      OBJ_MainShopAlarm->Show();
    } else if (count >= maxWatchAd_Shop) {
      tile.adButton->SetInteractable(false);
      tile.badge->Hide();
    } else if (count == 1) {
      // Only the free claim is used, so there is no advertisement to cool down from.
      tile.adButton->SetInteractable(true);
      tile.badge->Show();
      OBJ_MainShopAlarm->Show();
    } else {
      StartFreeCooldown(kind);
    }
  }
  Check_Alarm();
}

void RandomBox::GrantFree(int kind) {
  switch (kind) {
    case Free_Gem:
      GM->rewardPanel->Get_GemPopup(10);
      break;
    case Free_Coin:
      GM->rewardPanel->Get_CoinPopup(4000);
      break;
    case Free_SupplyPlane:
      GM->supplyGacha->Go_SupplyShuffle1_Free();
      break;
    default:
      GM->supplyGacha->Go_SupplyShuffleDrone1_Free();
      break;
  }
}

void RandomBox::FreeClaim(int kind) {
  if (!GM->notices->RequireTrustedTime()) {
    return;
  }
  FreeRewardTile& tile = *free_[kind];
  tile.freeButton->Hide();
  // Hiding the button first clears a stale one, but a reward already counted today is not paid
  // again.
  if (kFreeCounts[kind]->Get() > 0) {
    return;
  }
  tile.adButton->SetInteractable(true);
  kFreeCounts[kind]->Set(1);
  WriteCount(kind, 1);
  GrantFree(kind);
  tile.badge->Show();
  Check_Alarm();
}

void RandomBox::AdClaim(int kind) {
  GrantFree(kind);
  const int claimed = kFreeCounts[kind]->Count() + 1;
  kFreeCounts[kind]->Set(claimed);
  // Saved before StartFreeCooldown, which reads this time back as the start of the wait.
  kFreeCooltimes[kind]->Set(Now().Format());
  WriteCount(kind, claimed);
  if (claimed < 2) {
    return;
  }
  free_[kind]->adButton->SetInteractable(false);
  // After the last claim there is nothing to wait for, so no countdown starts.
  if (claimed < maxWatchAd_Shop) {
    StartFreeCooldown(kind);
  } else {
    free_[kind]->badge->Hide();
    Check_Alarm();
  }
}

void RandomBox::StartFreeCooldown(int kind) {
  // Keeps a second routine from running for the same kind and writing to the same label.
  if (!cooling_[kind]) {
    StartRoutine(&RandomBox::FreeCooldown, kind);
  }
}

void RandomBox::StopFreeCooldowns() {
  StopRoutine(&RandomBox::FreeCooldown);
  // A stopped routine never reaches the line that clears its flag. Left set, the flag would block
  // every later cooldown of that kind.
  cooling_.fill(false);
}

Routine RandomBox::FreeCooldown(int kind) {
  cooling_[kind] = true;
  FreeRewardTile& tile = *free_[kind];
  const int count = kFreeCounts[kind]->Count();
  tile.adButton->SetInteractable(false);
  tile.badge->Hide();
  Check_Alarm();
  // Read once, outside the loop. For an unreadable time the start is the present moment, and
  // reading it again each second would keep the wait from ever ending.
  const DateTime start = CooldownStart(kind, Now());
  // Measured from the saved claim, so time that passed while no routine ran counts as well. If it
  // is already over, the loop is skipped.
  while (Now() - start < TargetTime_Shop) {
    tile.remaining->SetText(MinutesAndSeconds(TargetTime_Shop - (Now() - start)));
    co_await WaitForSeconds(1);
  }
  if (count < maxWatchAd_Shop) {
    tile.adButton->SetInteractable(true);
    tile.badge->Show();
    OBJ_MainShopAlarm->Show();
    Check_Alarm();
  }
  // The countdown used this label, so the count is put back.
  WriteCount(kind, count);
  cooling_[kind] = false;
}

void RandomBox::Check_Alarm() {
  // Everything goes dark first and is then lit again by need, since one badge can serve several
  // reasons. Badges that are not set are skipped.
  for (Object* badge : {OBJ_MainShopAlarm.Get(), OBJ_ShopAlarm.Get(), OBJ_ShopAlarm_medal.Get(),
                        OBJ_SupplyAlarm.Get(), OBJ_SupplyAlarm_medal.Get()}) {
    if (badge != nullptr) {
      badge->Hide();
    }
  }
  const auto light = [](std::initializer_list<Object*> badges) {
    for (Object* badge : badges) {
      if (badge != nullptr) {
        badge->Show();
      }
    }
  };
  const auto waiting = [this](int kind) { return free_[kind]->badge->IsActiveSelf(); };
  if (waiting(Free_Gem) || waiting(Free_Coin)) {
    light({OBJ_ShopAlarm, OBJ_ShopAlarm_medal, OBJ_MainShopAlarm});
  }
  // Ten keys of either kind light the supply badges even when no free box is waiting.
  if (waiting(Free_SupplyPlane) || waiting(Free_SupplyDrone) || kKeyPlanePref.Get() > 9 ||
      kKeyDronePref.Get() > 9) {
    light({OBJ_SupplyAlarm, OBJ_SupplyAlarm_medal, OBJ_MainShopAlarm});
  }
}
