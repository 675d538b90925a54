#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/level_select.h"
#include "core/play_field.h"
#include "core/stage_map.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_move.h"
#include "enemies/enemy_waves.h"
#include "game_fixture.h"

namespace {

struct Member {
  std::string enemy;  // the template's name without its folder
  float angle;
  bool turns;
  Vec2 start;
  float speed;
};

struct Wave {
  float at;
  std::vector<Member> members;
};

// The timetable of a stage as the game builds it, before its boss, who waits for the rest.
std::vector<Wave> TimetableOf(const std::string& stage) {
  Object* built = Template(stage).InstantiateInactive();
  std::vector<Wave> waves;
  for (const auto& child : built->Children()) {
    const auto* group = child->TryGet<SetActiveEnemyGroup>();
    if (group == nullptr) {
      continue;
    }
    if (group->OK_boss) {
      continue;
    }
    Wave wave{group->StartTime, {}};
    for (const auto& grandchild : child->Children()) {
      const auto* member = grandchild->TryGet<EnemyMove>();
      if (member == nullptr) {
        continue;
      }
      const std::string& name = member->OBJ_Enemy.Name();
      wave.members.push_back(
          {name.substr(name.rfind('/') + 1), member->object->Angle(),
           member->OK_RotationOn || member->OK_Rotation2On || member->OK_RotationPing,
           Vec2(member->object->Position()), member->NUM_speed});
    }
    waves.push_back(std::move(wave));
  }
  Destroy(built);
  return waves;
}

std::string Numbered(std::string_view family, int stage) {
  return fmt::format("stages/{}_{:03}", family, stage);
}

class CampaignStagesTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start");
    for (int stage = 2; stage <= 140; ++stage) {
      stages_[Numbered("Stage", stage)] = TimetableOf(Numbered("Stage", stage));
      if (Template::Exists(Numbered("StagePlane", stage))) {
        stages_[Numbered("StagePlane", stage)] = TimetableOf(Numbered("StagePlane", stage));
      }
      game.Game().scene.DestroyDoomed();
    }
  }

  static std::set<std::string> CastOf(const std::vector<Wave>& waves) {
    std::set<std::string> cast;
    for (const Wave& wave : waves) {
      for (const Member& member : wave.members) {
        cast.insert(member.enemy);
      }
    }
    return cast;
  }

  std::map<std::string, std::vector<Wave>> stages_;
};

TEST_F(CampaignStagesTest, PlaneStagesHangFromTheFourthSixthAndEighthOfEachTen) {
  std::set<int> expected{134};
  for (int ten = 0; ten <= 120; ten += 10) {
    expected.insert({ten + 4, ten + 6, ten + 8});
  }
  std::set<int> found;
  for (int stage = 1; stage <= 140; ++stage) {
    if (Template::Exists(Numbered("StagePlane", stage))) {
      found.insert(stage);
    }
  }
  EXPECT_EQ(found, expected);
}

// Waves follow each other closely enough that the screen is never long empty, and a stage lasts
// long enough to be a flight but not so long that it drags.
TEST_F(CampaignStagesTest, EveryStageIsATightTimetableOfFortyToOneHundredSeconds) {
  constexpr float kLongestPause = 5;
  for (const auto& [name, waves] : stages_) {
    ASSERT_GE(waves.size(), 8u) << name;
    float last = waves.front().at;
    for (const Wave& wave : waves) {
      EXPECT_FALSE(wave.members.empty()) << name;
      EXPECT_LE(wave.at - last, kLongestPause) << name << " at " << wave.at;
      last = wave.at;
    }
    const float length = waves.back().at - waves.front().at;
    EXPECT_GE(length, 32) << name;
    EXPECT_LE(length, 92) << name;
  }
}

// The first stage and every tenth end with their boss, and no other stage has one.
TEST_F(CampaignStagesTest, BossStagesEndWithTheirBossAlone) {
  for (int stage = 1; stage <= 140; ++stage) {
    Object* built = Template(Numbered("Stage", stage)).InstantiateInactive();
    std::vector<std::string> bosses;
    for (const auto& child : built->Children()) {
      const auto* group = child->TryGet<SetActiveEnemyGroup>();
      if (group != nullptr && group->OK_boss) {
        for (const EnemyMove* member : child->FindAll<EnemyMove>()) {
          bosses.push_back(member->OBJ_Enemy.Name());
        }
      }
    }
    Destroy(built);
    if (stage == 1) {
      EXPECT_THAT(bosses, testing::ElementsAre("templates/bosses/first"));
    } else if (stage % 10 == 0) {
      EXPECT_THAT(bosses,
                  testing::ElementsAre(fmt::format("templates/bosses/boss{:02}", stage / 10)))
          << stage;
    } else {
      EXPECT_THAT(bosses, testing::IsEmpty()) << stage;
    }
  }
}

TEST_F(CampaignStagesTest, NoTwoStagesShareATimetable) {
  std::map<std::string, std::string> seen;
  for (const auto& [name, waves] : stages_) {
    std::string timetable;
    for (const Wave& wave : waves) {
      timetable += fmt::format("{:.2f}:", wave.at - waves.front().at);
      for (const Member& member : wave.members) {
        timetable += member.enemy + ",";
      }
    }
    const auto [other, fresh] = seen.emplace(timetable, name);
    EXPECT_TRUE(fresh) << name << " has the timetable of " << other->second;
  }
}

// Each ten stages bring a craft that the earlier ones had not, and by the end every craft of the
// fleet has flown. The seasonal carrier comes with its event, and drones with their launcher.
TEST_F(CampaignStagesTest, EveryChapterBringsANewCraftAndTheWholeFleetFlies) {
  std::set<std::string> seen = CastOf(TimetableOf("stages/Stage_001"));
  for (int chapter = 0; chapter < 14; ++chapter) {
    std::set<std::string> cast;
    for (int stage = 10 * chapter + 1; stage <= 10 * chapter + 10; ++stage) {
      for (const char* family : {"Stage", "StagePlane"}) {
        if (const auto found = stages_.find(Numbered(family, stage)); found != stages_.end()) {
          cast.merge(CastOf(found->second));
        }
      }
    }
    const std::size_t before = seen.size();
    seen.insert(cast.begin(), cast.end());
    if (chapter > 0) {
      EXPECT_GT(seen.size(), before) << "chapter " << chapter + 1;
    }
  }
  for (const std::string& name : game.Game().assets.content.NamesUnder("templates/enemies/")) {
    const std::string craft = name.substr(name.rfind('/') + 1);
    if (craft == "parade" || craft == "pumpkin_carrier" || craft == "drone" ||
        craft.starts_with("hit_")) {
      continue;
    }
    EXPECT_TRUE(seen.contains(craft)) << craft << " never flies in the campaign";
  }
}

// Daily challenges are flown on stages 4 to 129 and need something a bomb can break open.
TEST_F(CampaignStagesTest, StagesOfTheDailyChallengesCarryItems) {
  for (const auto& [name, waves] : stages_) {
    const int stage = std::stoi(name.substr(name.size() - 3));
    if (stage < 4 || stage > 129) {
      continue;
    }
    const std::set<std::string> cast = CastOf(waves);
    EXPECT_TRUE(cast.contains("item_carrier") || cast.contains("power_carrier")) << name;
  }
}

// A saw that flew sideways would leave the field uncounted and hold the stage open.
TEST_F(CampaignStagesTest, SawsOnlyFlyDown) {
  for (const auto& [name, waves] : stages_) {
    for (const Wave& wave : waves) {
      for (const Member& member : wave.members) {
        if (member.enemy.starts_with("saw_")) {
          EXPECT_NEAR(member.angle, 0, 0.01) << name << " at " << wave.at;
          EXPECT_FALSE(member.turns) << name << " at " << wave.at;
        }
      }
    }
  }
}

// Craft fly in: each starts beyond the top of the view, or beyond a side, by more than half of the
// largest light craft, so that none appears on screen out of nowhere.
TEST_F(CampaignStagesTest, EveryCraftStartsOutOfView) {
  const Rect view = Camera::View();
  constexpr float kMargin = 1.2f;
  stages_["stages/Stage_001"] = TimetableOf("stages/Stage_001");
  for (const auto& [name, waves] : stages_) {
    for (const Wave& wave : waves) {
      for (const Member& member : wave.members) {
        EXPECT_TRUE(member.start.y >= view.max.y + kMargin ||
                    std::abs(member.start.x) >= view.max.x + kMargin)
            << name << " at " << wave.at << ": " << member.enemy << " starts at (" << member.start.x
            << ", " << member.start.y << ")";
      }
    }
  }
}

// The big diving plane's own dive ends on the field, where it sinks and surfaces until it is shot
// down; a mover speed of its own would carry it off while it cannot be hit.
TEST_F(CampaignStagesTest, BigPlanesStayOnTheField) {
  int planes = 0;
  for (const auto& [name, waves] : stages_) {
    for (const Wave& wave : waves) {
      for (const Member& member : wave.members) {
        if (member.enemy.starts_with("big_plane")) {
          ++planes;
          EXPECT_EQ(member.speed, 0) << name << " at " << wave.at;
        }
      }
    }
  }
  EXPECT_GT(planes, 0);
}

// Every kind of enemy bullet and missile is fired by some craft or boss of the campaign, and every
// rocket strike is laid by some stage.
TEST_F(CampaignStagesTest, EveryEnemyWeaponIsUsed) {
  std::set<std::string> cast = CastOf(TimetableOf("stages/Stage_001"));
  for (const auto& [name, waves] : stages_) {
    cast.merge(CastOf(waves));
  }
  std::vector<std::string> carriers;
  // Each craft, the first boss and the fourteen stage bosses.
  carriers.reserve(cast.size() + 1 + 14);
  for (const std::string& craft : cast) {
    carriers.push_back("templates/enemies/" + craft);
  }
  carriers.emplace_back("templates/bosses/first");
  for (int boss = 1; boss <= 14; ++boss) {
    carriers.push_back(fmt::format("templates/bosses/boss{:02}", boss));
  }
  // Guns fire bullets and missiles; mines, bombs, beams and splitting shells name further bullets
  // of their own, and so do the shots they fire.
  const auto fileOf = [&](const std::string& name) {
    std::ifstream file(game.Game().assets.content.Folder() / (name + ".xml"));
    return (std::stringstream() << file.rdbuf()).str();
  };
  std::set<int> bullets;
  std::set<int> missiles;
  std::vector<std::string> toRead = carriers;
  for (const std::string& carrier : carriers) {
    Object* made = Template(carrier).InstantiateInactive();
    for (const EnemyFire* gun : made->FindAll<EnemyFire>()) {
      if (gun->OK_Missile) {
        missiles.insert(gun->NUM_MissileType);
      } else if (bullets.insert(gun->NUM_BulletType).second) {
        toRead.push_back(fmt::format("templates/enemy_shots/bullet_{}", gun->NUM_BulletType));
      }
    }
    Destroy(made);
  }
  const std::regex named("NUM_BulletType=\"([0-9]+)\"");
  for (std::size_t next = 0; next < toRead.size(); ++next) {
    const std::string text = fileOf(toRead[next]);
    for (auto found = std::sregex_iterator(text.begin(), text.end(), named);
         found != std::sregex_iterator(); ++found) {
      const int kind = std::stoi((*found)[1]);
      if (bullets.insert(kind).second) {
        toRead.push_back(fmt::format("templates/enemy_shots/bullet_{}", kind));
      }
    }
  }
  game.Game().scene.DestroyDoomed();
  for (int kind = 0; kind < PlayField::kBulletKinds; ++kind) {
    EXPECT_TRUE(bullets.contains(kind)) << "bullet kind " << kind << " is never fired";
  }
  for (int kind = 0; kind < PlayField::kMissileKinds; ++kind) {
    EXPECT_TRUE(missiles.contains(kind)) << "missile kind " << kind << " is never fired";
  }

  std::string laid;
  for (int stage = 1; stage <= 140; ++stage) {
    for (const char* family : {"Stage", "StagePlane"}) {
      laid += fileOf(fmt::format("stages/{}_{:03}", family, stage));
    }
  }
  for (const char* strike : {"<rocket at=", "kind=\"rocket_tracking\"", "<rocket-laser "}) {
    EXPECT_NE(laid.find(strike), std::string::npos) << strike;
  }
}

// The first clears hand out the pieces of every fighter (on Easy) and every drone (on Normal),
// each on enough stages to take it through its grades.
TEST_F(CampaignStagesTest, FirstClearPiecesReachEveryFighterAndDrone) {
  std::map<int, int> fighters;
  std::map<int, int> drones;
  for (const Ref<LevelSelect>& button : GM->stageMap->OBJ_LevelSelectBtn) {
    ASSERT_TRUE(button);
    ++fighters[button->NUM_rewardAirplane];
    ++drones[button->NUM_rewardDrone];
  }
  for (int craft = 1; craft <= kCraftCount; ++craft) {
    EXPECT_GE(fighters[craft], 12) << "fighter " << craft;
    EXPECT_GE(drones[craft], 12) << "drone " << craft;
  }
  EXPECT_EQ(fighters.size(), static_cast<std::size_t>(kCraftCount));
  EXPECT_EQ(drones.size(), static_cast<std::size_t>(kCraftCount));
}

}  // namespace
