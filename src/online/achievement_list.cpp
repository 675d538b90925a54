/*
 * Shows the achievement list and marks the entries the games service reports as unlocked. Opening
 * it shows the loading menu, asks the service and starts a timer; whichever finishes first decides
 * between the filled list and the failure path. The load_ counter ties answers to requests:
 * opening, timing out and closing each raise it, so an answer that comes too late is ignored. Rows
 * are filled in the order of AllAchievements, which also supplies the roles used to find the
 * service's identifiers.
 */
#include "online/achievement_list.h"

#include "core/game_mnger.h"
#include "core/notices.h"
#include "core/palette.h"
#include "core/popup.h"
#include "online/ranking_rules.h"
#include "online/service_wait.h"
#include "online/social_mnger.h"
#include "platform/services/services.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(AchievementRow);
REGISTER_COMPONENT(AchievementList);

namespace {

// Each goal becomes part of a role, such as "kills_3000", so changing one also changes which
// identifier is looked up.
constexpr int kKillGoals[] = {3'000, 20'000, 50'000, 100'000, 1'000'000};
// Bosses 13 and 14 share the last.
constexpr int kBossAchievements = 13;
constexpr Color kLockedTint{0.32f, 0.34f, 0.38f, 1};

// Craft are numbered from 1 but the name arrays from 0, so number must be at least 1.
std::string CraftName(AchievementKind kind, int number) {
  const LocalizingMnger& texts = *GM->LocalMng;
  return kind == AchievementKind::Fighter ? texts.STR_playerName[number - 1]
                                          : texts.STR_droneName[number - 1];
}

}  // namespace

std::string Achievement::Role() const {
  switch (kind) {
    case AchievementKind::Tutorial:
      return "tutorial";
    case AchievementKind::Fighter:
      return fmt::format("plane_{}", number);
    case AchievementKind::Drone:
      return fmt::format("drone_{}", number);
    case AchievementKind::Kills:
      return fmt::format("kills_{}", number);
    case AchievementKind::Boss:
      return fmt::format("boss_{}", number);
  }
  return {};
}

// Bosses use two digits here, "boss_07", but not in their role, "boss_7". Drones, kills and the
// tutorial use their role as the picture's name.
std::string Achievement::Badge() const {
  switch (kind) {
    case AchievementKind::Fighter:
      return fmt::format("achievements/fighter_{}", number);
    case AchievementKind::Boss:
      return fmt::format("achievements/boss_{:02}", number);
    default:
      return "achievements/" + Role();
  }
}

// Built on the first call and shared afterwards, so the reference stays valid. Craft 1 has no
// achievement; both craft loops start at 2.
const std::vector<Achievement>& AllAchievements() {
  static const std::vector<Achievement> all = [] {
    std::vector<Achievement> list{{AchievementKind::Tutorial}};
    for (const AchievementKind kind : {AchievementKind::Fighter, AchievementKind::Drone}) {
      for (int craft = 2; craft <= kCraftCount; ++craft) {
        list.push_back({kind, craft});
      }
    }
    for (const int kills : kKillGoals) {
      list.push_back({AchievementKind::Kills, kills});
    }
    for (int boss = 1; boss <= kBossAchievements; ++boss) {
      list.push_back({AchievementKind::Boss, boss});
    }
    return list;
  }();
  return all;
}

void AchievementRow::Bind(Binder& bind) {
  BIND(badge_, name_, about_, done_);
}

void AchievementRow::Show(const Achievement& achievement, bool unlocked) {
  const LocalizingMnger& texts = *GM->LocalMng;
  std::string name;
  std::string about;
  switch (achievement.kind) {
    case AchievementKind::Tutorial:
      name = texts.Text("achievement.tutorial");
      about = texts.Text("achievement.tutorial_about");
      break;
    case AchievementKind::Fighter:
    case AchievementKind::Drone: {
      const std::string craft = CraftName(achievement.kind, achievement.number);
      const bool fighter = achievement.kind == AchievementKind::Fighter;
      // The pattern comes from the texts at run time, so fmt cannot check it while compiling; a
      // malformed placeholder in a translation throws here instead.
      name = fmt::format(
          fmt::runtime(texts.Text(fighter ? "achievement.fighter" : "achievement.drone")), craft);
      about = fmt::format(fmt::runtime(texts.Text(fighter ? "achievement.fighter_about"
                                                          : "achievement.drone_about")),
                          craft);
      break;
    }
    case AchievementKind::Kills: {
      const std::string kills = DeviceGroupedNumber(achievement.number);
      name = fmt::format(fmt::runtime(texts.Text("achievement.kills")), kills);
      about = fmt::format(fmt::runtime(texts.Text("achievement.kills_about")), kills);
      break;
    }
    case AchievementKind::Boss:
      name = fmt::format(fmt::runtime(texts.Text("achievement.boss")), achievement.number);
      // The last entry has a text of its own, taken without a number, because it stands for two
      // bosses.
      about =
          achievement.number == kBossAchievements
              ? texts.Text("achievement.boss_last_about")
              : fmt::format(fmt::runtime(texts.Text("achievement.boss_about")), achievement.number);
      break;
  }
  badge_->sprite = Sprite(achievement.Badge());
  badge_->color = unlocked ? kWhite : kLockedTint;
  name_->SetText(name);
  name_->color = unlocked ? kWhite : kPendingColor;
  about_->SetText(about);
  done_->SetActive(unlocked);
}

void AchievementList::Bind(Binder& bind) {
  BIND(OBJ_AchievementMenu, list_, signInPrompt_, count_, countPill_, achievementRow_);
  OPERATIONS(&AchievementList::ShowAchievementUI, &AchievementList::Close_AchievementUI);
}

// The back key would act on the lobby beneath, so it waits until the list is closed.
void AchievementList::ShowAchievementUI() {
  GM->OK_backLock = true;
  DropIn(OBJ_AchievementMenu);
  list_->Hide();
  countPill_->Hide();
  signInPrompt_->Hide();
  GM->OBJ_LoadingMenu->Show();
  // This request's own number; raising the counter also cancels any earlier request still on its
  // way.
  const int load = ++load_;
  RestartRoutine(&AchievementList::GiveUpLoading, load);
  // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
  // before touching load_.
  Ref<AchievementList> self(this);
  Outside().achievements->LoadUnlocked([self, load](const Achievements::Identifiers& identifiers) {
    if (!self || load != self->load_) {
      return;
    }
    self->StopRoutine(&AchievementList::GiveUpLoading);
    GM->OBJ_LoadingMenu->Hide();
    if (identifiers) {
      self->ShowUnlocked(*identifiers);
    } else {
      self->ShowFailure();
    }
  });
}

// A signed-out player keeps the menu open with the sign-in prompt in it. For a signed-in player
// the failure lies elsewhere, so the menu closes and the connection error appears.
void AchievementList::ShowFailure() {
  if (!SocialMnger::OK_Login) {
    signInPrompt_->Show();
  } else {
    Close_AchievementUI();
    GM->notices->Go_ConnectErrorMenu();
  }
}

Routine AchievementList::GiveUpLoading(int load) {
  co_await WaitForRealSeconds(kServiceAnswerSeconds);
  if (load == load_) {
    // Makes the service's answer stale, so that it cannot fill the list after the failure has been
    // shown.
    ++load_;
    GM->OBJ_LoadingMenu->Hide();
    ShowFailure();
  }
}

void AchievementList::ShowUnlocked(const std::vector<std::string>& identifiers) {
  const auto& all = AllAchievements();
  int unlocked = 0;
  // Stops at the shorter of the two lists, so a scene with too few rows is not overrun; the total
  // below still counts every achievement.
  for (std::size_t index = 0; index < all.size() && index < achievementRow_.size(); ++index) {
    const bool done = std::ranges::find(identifiers, AchievementIdentifier(all[index].Role())) !=
                      identifiers.end();
    unlocked += done ? 1 : 0;
    achievementRow_[index]->Show(all[index], done);
  }
  count_->SetText(fmt::format("{} / {}", unlocked, all.size()));
  countPill_->Show();
  list_->Show();
}

void AchievementList::Close_AchievementUI() {
  // Drops an answer still awaited, which would otherwise act on a closed menu. Closing also gives
  // the back key back to the lobby.
  ++load_;
  StopRoutine(&AchievementList::GiveUpLoading);
  GM->OK_backLock = false;
  OBJ_AchievementMenu->Hide();
  GM->OBJ_LoadingMenu->Hide();
}
