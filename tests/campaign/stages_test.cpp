#include <map>
#include <set>

#include "enemies/enemy_move.h"
#include "enemies/enemy_waves.h"
#include "game_fixture.h"

namespace {

struct Member {
  std::string enemy;  // the template's name without its folder
  float angle;
  bool turns;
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
           member->OK_RotationOn || member->OK_Rotation2On || member->OK_RotationPing});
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

}  // namespace
