/*
 * Signs the player in to the games service and reports achievements to it. Both the automatic
 * sign-in at the start and the interactive one end in ProcessAuthentication, which sets OK_Login,
 * the state that the ranking header and the ranking panel depend on. Achievement roles are turned
 * into service identifiers through the configuration before they are unlocked.
 */
#include "online/social_mnger.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "hangar/hangar_prefs.h"
#include "online/cloud_save_mnger.h"
#include "online/leaderboard_manager.h"
#include "online/online_prefs.h"
#include "online/ranking_rules.h"
#include "platform/store/settings.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(SocialMnger);

namespace {

struct KillTier {
  int kills;
  std::string_view role;
};

// Only the highest of these is reported at a time.
constexpr KillTier kLargeKillTiers[] = {{1'000'000, "kills_1000000"},
                                        {100'000, "kills_100000"},
                                        {50'000, "kills_50000"},
                                        {20'000, "kills_20000"}};
constexpr KillTier kFirstKillTier{3'000, "kills_3000"};

}  // namespace

std::string AchievementIdentifier(std::string_view role) {
  return Config().Text(fmt::format("achievements.{}", role));
}

std::vector<std::string_view> KillAchievementRoles(int kills) {
  std::vector<std::string_view> roles;
  // The tiers must stay sorted from high to low, because the first one reached ends the search.
  // 60,000 kills give kills_50000 and then kills_3000 below; 2,999 give nothing.
  for (const KillTier& tier : kLargeKillTiers) {
    if (kills >= tier.kills) {
      roles.push_back(tier.role);
      break;
    }
  }
  if (kills >= kFirstKillTier.kills) {
    roles.push_back(kFirstKillTier.role);
  }
  return roles;
}

void SocialMnger::Bind(Binder& bind) {
  BIND(TXT_Ranking);
  OPERATIONS(&SocialMnger::Login_GooglePlay);
}

void SocialMnger::OnStart() {
  ShowRankingHeader();
  // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
  // before use.
  Ref<SocialMnger> self(this);
  Outside().signIn->Authenticate(SignIn::Mode::Automatic, [self](bool succeeded) {
    if (self) {
      self->ProcessAuthentication(succeeded);
    }
  });
}

void SocialMnger::ProcessAuthentication(bool succeeded) {
  OK_Login = succeeded;
  if (!succeeded) {
    return;
  }
  // The name is stored before the header is shown, since ShowRankingHeader reads it back from the
  // preference.
  kUserDisplayNamePref.Set(Outside().signIn->DisplayName());
  ShowRankingHeader();
  GM->cloudSave->ShowAccount();
  // Without a stored coin value the device has no progress of its own to lose, so the cloud save
  // is loaded; otherwise the local one stays.
  if (!kCoinPref.Exists() && Outside().device->IsNetworkReachable()) {
    GM->cloudSave->LoadFromCloud();
  }
}

void SocialMnger::ShowRankingHeader() {
  // Both labels are written below, so a scene that binds fewer gets no header at all.
  if (TXT_Ranking.size() < 2) {
    return;
  }
  // In the language of the moment, since the panel shows it again at each opening.
  STR_Rank = GM->LocalMng->STR_Ranking[2] + " ";
  TXT_Ranking[0]->SetText(OK_Login ? kUserDisplayNamePref.Get() : "");
  TXT_Ranking[1]->SetText(STR_Rank + DeviceGroupedNumber(GM->leaderboard->Get_WorldRankingScore()));
}

void SocialMnger::Login_GooglePlay() {
  if (OK_Login) {
    return;
  }
  Ref<SocialMnger> self(this);
  Outside().signIn->Authenticate(SignIn::Mode::Interactive, [self](bool succeeded) {
    if (self) {
      self->ProcessAuthentication(succeeded);
    }
  });
}

void SocialMnger::SetAchievement(const std::string& Achieve_Id) {
  Outside().achievements->Unlock(Achieve_Id);
}

void SocialMnger::SetAchievement_Tutorial() {
  SetAchievement(AchievementIdentifier("tutorial"));
}

void SocialMnger::SetAchievement_plane() {
  // Counting starts at 2, so the first fighter has no achievement. Nothing remembers earlier
  // reports: every fighter unlocked so far is reported again at each call.
  for (int fighter = 2; fighter <= kCraftCount; ++fighter) {
    if (kPlayerUnlockPref[fighter].Get() > 0) {
      SetAchievement(AchievementIdentifier(fmt::format("plane_{}", fighter)));
    }
  }
}

void SocialMnger::SetAchievement_drone() {
  for (int drone = 2; drone <= kCraftCount; ++drone) {
    if (kDroneUnlockPref[drone].Get() > 0) {
      SetAchievement(AchievementIdentifier(fmt::format("drone_{}", drone)));
    }
  }
}

void SocialMnger::SetAchievement_enemyKill() {
  for (const std::string_view role : KillAchievementRoles(GM->NUM_killEnemiesAchieve)) {
    SetAchievement(AchievementIdentifier(role));
  }
}
