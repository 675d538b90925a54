/*
 * Flies real runs with a chosen fighter and drone and checks guns, ultimates, shields, damage,
 * items, buff icons and steering. Fly scripts the menus until the guns are firing; a test then
 * lays a bare collider on the fighter, whose layer decides what it counts as, and steps the game
 * for the contact to take effect. Results are read from the HP bar, the fighter's flags and the
 * pools that hold its shots. A test that flies more than once restarts the game in between.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/bombs.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "core/run_hud.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "fighter/airplane_moving.h"
#include "fighter/player.h"
#include "fighter/player_drone.h"
#include "fighter/sortie.h"
#include "game_fixture.h"

namespace {

// A run of stage 1 on Easy with the chosen fighter and its drone, flown until firing has begun.
class FighterTest : public GameTest {
 protected:
  void Fly(int fighter, int droneGrade = 0) {
    // The unlock settings count from 1 and the current fighter and drone from 0: index 2 unlocks
    // number 3 and is chosen as 2.
    const int n = fighter + 1;
    Play(
        fmt::format("veteran 11\nset playerUnlock{0} 1\nset droneUnlock{0} 1\n"
                    "set currentPlayer {1}\nset currentDrone {1}\nstart",
                    n, fighter));
    Play("tap Go_Map\nwait 0.5\ntap SelectLevel 1");
    // Written after the level is chosen and before the run starts, so that the drone takes off
    // with this grade.
    GM->NUM_DroneGrade[fighter] = droneGrade;
    Play("tap GameStart\nwait 7\nexpect state Gameplay");
    player = GM->player;
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->NUM_fighter, fighter);
  }

  float Hp() const { return GM->Slider_playerHp->Value(); }

  // How much harder hits land on this stage and difficulty.
  static float Growth() {
    // With level and difficulty adding up to 3 the growth is 0.2 * 2 = 0.4, and a shot of attack 3
    // costs 3 + 3 * 0.4 = 4.2.
    return 0.2f * static_cast<float>(GM->NUM_currentLevel + GM->NUM_currentDifficulty - 1);
  }

  // An enemy shot of that attack, laid on the fighter.
  Object* EnemyShot(Layer layer, float atk = 3) {
    // Hung beside the fighter, not under it, so it is not carried along when the fighter moves.
    // Nothing happens until the game is stepped, so a caller may still move it elsewhere.
    Object* shot = GM->OBJ_Player->Parent()->AddChild("test shot");
    shot->SetLayer(layer);
    shot->Add<Collider>()->radius = 0.2f;
    shot->Add<Body>();
    shot->Add<Bullet>()->Atk = atk;
    shot->SetPosition(GM->OBJ_Player->Position());
    return shot;
  }

  // Serves for items as well as for weapons, since the layer alone tells them apart here. The
  // object is hidden after two frames so that it cannot touch the fighter again later in the test.
  void Touch(Layer layer) {
    Object* thing = EnemyShot(layer);
    game.Step(2);
    thing->Hide();
  }

  int ActiveUnder(const std::string& templateName) const {
    int count = 0;
    for (const Ref<Object>& shot :
         GM->playField->PlayerShotPool(Template(templateName)).Objects()) {
      // A pool entry may be an empty reference, so it is checked before use.
      count += shot && shot->IsActive() ? 1 : 0;
    }
    return count;
  }

  // How many shots of that template leave the fighter over so many frames after `fire`.
  int Launches(const std::string& templateName, int frames, const std::function<void()>& fire) {
    // Compares the set of active shots frame by frame. With A and B flying, then B and C, one
    // launch is counted. A pooled copy that dies and is launched again counts twice, provided it
    // was seen inactive after a frame in between.
    const Pool& pool = GM->playField->PlayerShotPool(Template(templateName));
    auto inFlight = [&pool] {
      std::set<const Object*> active;
      for (const Ref<Object>& shot : pool.Objects()) {
        if (shot && shot->IsActive()) {
          active.insert(shot);
        }
      }
      return active;
    };
    // Taken before `fire`, so shots already in the air are left out and those that `fire` launches
    // at once are counted in the first frame.
    std::set<const Object*> flying = inFlight();
    fire();
    int launched = 0;
    for (int frame = 0; frame < frames; ++frame) {
      game.Step();
      std::set<const Object*> now = inFlight();
      launched += static_cast<int>(std::ranges::count_if(
          now, [&flying](const Object* shot) { return !flying.contains(shot); }));
      flying = std::move(now);
    }
    return launched;
  }

  Player* player = nullptr;
};

TEST_F(FighterTest, EachFighterFiresItsGunsUltimateAndBombWhileItsDroneFollows) {
  for (int fighter = 0; fighter < kCraftCount; ++fighter) {
    SCOPED_TRACE(fighter);
    Fly(fighter);
    const int n = fighter + 1;
    // More than three must be in the air at once, so a gun that fired a single time would fail.
    EXPECT_GT(ActiveUnder(fmt::format("templates/fighter/bullet_{}", n)), 3);
    EXPECT_EQ(GM->player->missileTemplate.Name(), fmt::format("templates/fighter/missile_{}", n));
    Object* drone = GM->OBJ_DroneGamePlay[fighter];
    EXPECT_TRUE(drone->IsActive());
    EXPECT_LT(glm::distance(drone->Position(), GM->OBJ_Player->Position()), 0.1f);
    // The run shows this fighter's and this drone's own hits, ten of each.
    EXPECT_EQ(GM->player->OBJ_hitEffect.Name(), fmt::format("templates/fighter/hit_{}", n));
    EXPECT_EQ(GM->playField->pooled_bulletHitEff, GM->player->pooled_bulletHitEff);
    const PlayerDrone& escort = *drone->Get<PlayerDrone>();
    EXPECT_EQ(escort.OBJ_DroneHitEffect.Name(), fmt::format("templates/fighter/missile_hit_{}", n));
    // Compares references, so the play field must hold the very objects the drone made, not equal
    // copies.
    EXPECT_TRUE(std::ranges::equal(GM->playField->pooled_missileHitEff, escort.pooled_DroneHitEff));

    Play("tap Skill_Powup01\nwait 1\ntap Skill_Bomb01\nwait 2");
    EXPECT_FALSE(
        GM->playField->PlayerShotPool(Template(fmt::format("templates/fighter/skill_{}", n)))
            .Objects()
            .empty())
        << "the skill button launched the ultimate";
    // The power-up comes last: picking it up during the ultimate would end that ultimate.
    Touch(kPowerItemLayer);
    Play("wait 1");
    EXPECT_GT(ActiveUnder(fmt::format("templates/fighter/power_{}", n)), 3);
    EXPECT_EQ(GM->GS, GameState::Gameplay);
    // Each fighter needs a new session, as Fly changes settings that must be in place before the
    // start.
    Play("restart");
  }
}

// The buff icons stack from the top as HP, attack, missile, each shown one a step below the one
// before, so a missing bonus leaves no gap.
TEST_F(FighterTest, TheBuffIconsStackFromTheTopAsHpAttackMissile) {
  // Ranks of the attack, missile and HP tracks, and the icons shown from the top down.
  struct Case {
    int attack, missile, hp;
    std::vector<int> fromTheTop;
  };
  // Icon 0 stands for attack, 1 for HP and 2 for missile. Ranks 1, 1, 0 leave HP out, so attack
  // moves to the top with missile below it: 0, 2.
  const Case cases[] = {
      {1, 1, 1, {1, 0, 2}},
      {1, 1, 0, {0, 2}},
      {0, 1, 1, {1, 2}},
  };
  // Keeps the top place found in the first case, so that the later ones are compared with it and
  // not with a fixed number.
  std::optional<float> topPlace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromTheTop.size());
    Play(
        fmt::format("restart\nveteran 11\nset AbilityRank1 {}\nset AbilityRank2 {}\n"
                    "set AbilityRank3 {}\nstart\ntap Go_Map\nwait 0.5\ntap SelectLevel 1\n"
                    "tap GameStart\nwait 7",
                    c.attack, c.missile, c.hp));
    const auto& icons = GM->hud->OBJ_BuffIcon;
    std::vector<int> shown;
    for (int icon = 0; icon < 3; ++icon) {
      if (icons[icon]->IsActiveSelf()) {
        shown.push_back(icon);
      }
    }
    // Sorts by height with the highest first, so the order comes from where the icons stand and
    // not from their index.
    std::ranges::sort(shown, std::greater{}, [&](int icon) { return icons[icon]->Position().y; });
    EXPECT_EQ(shown, c.fromTheTop);
    // The first shown takes the top place, whichever it is.
    const float top = icons[shown.front()]->localPosition.y;
    if (!topPlace) {
      topPlace = top;
    }
    EXPECT_FLOAT_EQ(top, *topPlace);
  }
}

// A struck enemy shows the next of the flying craft's hit effects where the shot struck, and a
// continue installs the same ten again.
TEST_F(FighterTest, AStruckEnemyShowsTheCraftsOwnHitEffects) {
  Fly(Fighter3);
  player->PlayerShotStop();
  player->MissileShotStop();
  // Lets the shots already in flight go by, so that they do not strike the scouts and light
  // effects of their own.
  Play("wait 1.5");
  // A fresh scout is struck by a shot of that layer; the effects shown where it was are counted.
  const auto struck = [&](Layer layer, const PlayField::HitEffects& effects) {
    Object* holder = GM->OBJ_Player->Parent()->AddChild("holder");
    holder->Hide();
    holder->SetPosition({0, 5, 0});
    Template("templates/enemies/scout").Instantiate(holder)->Get<Enemy>()->OK_shield = false;
    holder->Show();
    // Noted before the step, since the struck scout may be gone afterwards. Effects are then
    // looked for within 0.5 of this point, which leaves out those shown elsewhere.
    const Vec3 at = holder->Child(0)->Position();
    Object* shot = GM->OBJ_Player->Parent()->AddChild("test shot");
    shot->SetLayer(layer);
    shot->Add<Collider>()->radius = 0.2f;
    shot->Add<Body>();
    shot->SetPosition(at);
    game.Step(2);
    return std::ranges::count_if(effects, [&](const Ref<Object>& effect) {
      return effect->IsActive() && glm::distance(effect->Position(), at) < 0.5f;
    });
  };
  EXPECT_EQ(struck(kPlayerBulletLayer, player->pooled_bulletHitEff), 1);
  const PlayerDrone& drone = *GM->OBJ_DroneGamePlay[Fighter3]->Get<PlayerDrone>();
  // Copied into the play field's own array type, so that `struck` can take either set of effects.
  PlayField::HitEffects missiles;
  std::ranges::copy(drone.pooled_DroneHitEff, missiles.begin());
  EXPECT_EQ(struck(kPlayerMissileLayer, missiles), 1);

  // Holds references to the ten present effects. If the next call made new ones, they would be
  // other objects and the comparison would fail.
  const PlayField::HitEffects before = player->pooled_bulletHitEff;
  player->HpSliderEffect();
  game.Step(1);
  EXPECT_EQ(player->pooled_bulletHitEff, before) << "made once in the fighter's life";
  EXPECT_EQ(GM->playField->pooled_bulletHitEff, before);
}

TEST_F(FighterTest, ShotsCostTheirAttackAndShieldsDecideWhatHurts) {
  Fly(Fighter1);
  const float full = Hp();
  EnemyShot(kEnemyBulletLayer, 3);
  game.Step(2);
  const float shot = 3 + 3 * Growth();
  EXPECT_FLOAT_EQ(Hp(), full - shot) << "a shot costs its attack, grown by the stage";
  EXPECT_TRUE(GM->OK_playerDamage);

  Touch(kEnemyLayer);
  // Expected values add up: the shot's 3 and the body's 6, each grown by the same share, come off
  // the full bar.
  const float hit = full - shot - (6 + 6 * Growth());
  EXPECT_FLOAT_EQ(Hp(), hit) << "a body shields the fighter for 1 s";
  // The body touched just before has started the 1 s shield, so this shot meets a protected
  // fighter and must neither cost HP nor be used up.
  Object* passing = EnemyShot(kEnemyBulletLayer, 3);
  game.Step(2);
  EXPECT_TRUE(passing->IsActive()) << "under the timed shield a shot flies on";
  passing->Hide();
  EXPECT_FLOAT_EQ(Hp(), hit);

  // Outlasts the timed shield. With it still up, the saw would not reach the item shield this part
  // is about.
  Play("wait 1.2");
  player->OK_ItemShield = true;
  Touch(kSawLayer);
  EXPECT_FALSE(player->OK_ItemShield);
  EXPECT_TRUE(player->OK_shield) << "an absorbed hit leaves 1 s of full protection";
  EXPECT_FLOAT_EQ(Hp(), hit);
  Play("wait 1.2");
  EXPECT_FALSE(player->OK_shield);
}

TEST_F(FighterTest, TheSecondAndFourthDronesBringAnItemShieldFromGradeS) {
  // Each row changes one thing: the second drone at S has the shield, the fourth at A is one grade
  // short, and the third lacks it even at SSS.
  for (const auto& [drone, grade, shielded] :
       {std::tuple{Fighter2, GradeS, true}, std::tuple{Fighter4, GradeA, false},
        std::tuple{Fighter3, GradeSSS, false}}) {
    Fly(drone, grade);
    EXPECT_EQ(player->OK_ItemShield, shielded) << drone;
    EXPECT_EQ(GM->sortie->Eff_shieldOn->IsActive(), shielded) << drone;
    Play("restart");
  }
}

TEST_F(FighterTest, ASawEmptiesTheBarAndDestroysATenthOfASecondLater) {
  Fly(Fighter1);
  Touch(kSawLayer);
  // The bar is empty within two frames, but the destruction waits for its delay of 0.1 s. The gap
  // between the two is what the revival test below relies on.
  EXPECT_EQ(Hp(), 0);
  EXPECT_FALSE(player->OK_Pdestroyed);
  Play("wait 0.15");
  EXPECT_TRUE(player->OK_Pdestroyed);
  EXPECT_EQ(GM->GS, GameState::Continue);
  EXPECT_FALSE(GM->OBJ_Player->IsActive());
}

TEST_F(FighterTest, AMineGoesOffThoughItsBodyIsTouchedInTheSameStep) {
  Fly(Fighter1);
  Object* body = GM->OBJ_Player->Parent()->AddChild("mine enemy");
  body->SetLayer(kEnemyLayer);
  body->Add<Collider>()->radius = 0.42f;
  // The mine hangs under the enemy and its circle lies inside the body's, so both are touched in
  // the same step. Touching the body shields the fighter and takes the enemy away, and neither may
  // cancel the mine.
  Object* mine = body->AddChild("mine");
  mine->SetLayer(kMineLayer);
  mine->Add<Collider>()->radius = 0.36f;
  body->SetPosition(GM->OBJ_Player->Position());
  game.Step(2);
  EXPECT_TRUE(player->OK_Pdestroyed);
  EXPECT_FALSE(body->IsActive());
}

TEST_F(FighterTest, ATouchedMineCountsOnceAsGoneWithoutCreditAndCanEndTheStage) {
  Fly(Fighter1);
  // The item shield keeps the fighter alive, so that the stage can still be cleared by this touch.
  player->OK_ItemShield = true;
  const Ref<Object> mine = Template("templates/enemies/mine_spiked")
                               .Instantiate(GM->OBJ_Player->Parent()->AddChild("holder"));
  const int kills = GM->NUM_PlayerDestroyEnemies;
  // Leaves exactly one enemy to go, whatever the run has counted so far, so the mine is the last.
  GM->NUM_allEnemies = GM->NUM_destroyEnemies + 1;
  mine->SetPosition(GM->OBJ_Player->Position());
  Play("wait 0.1");
  EXPECT_FALSE(mine) << "the mine is gone";
  EXPECT_EQ(GM->NUM_destroyEnemies, GM->NUM_allEnemies);
  EXPECT_EQ(GM->NUM_PlayerDestroyEnemies, kills);
  EXPECT_FALSE(player->OK_Pdestroyed) << "the item shield took it";
  EXPECT_TRUE(GM->OK_stageClear);
}

TEST_F(FighterTest, GradeSSRevivesOnceAndASawsPendingBlowDoesNotUndoIt) {
  Fly(Fighter2);
  GM->NUM_PlayerGrade[Fighter2] = GradeSS;
  Touch(kSawLayer);
  // Lands a few frames after the saw, while the bar is empty and the saw's blow is still pending.
  // The shot brings on the revival at 30% of the bar, and the blow then falls due on a fighter
  // that must survive it.
  EnemyShot(kEnemyBulletLayer, 1);
  game.Step(2);
  EXPECT_TRUE(GM->OK_resurrect);
  EXPECT_FLOAT_EQ(Hp(), 0.3f * GM->Slider_playerHp->Max());
  Play("wait 0.3");
  EXPECT_FALSE(player->OK_Pdestroyed) << "the revival outlives the saw";
  EXPECT_EQ(GM->GS, GameState::Gameplay);

  Play("wait 3.5");
  // The single revival is spent, so this hit destroys the fighter even at grade SS.
  Touch(kRocketLayer);
  EXPECT_TRUE(player->OK_Pdestroyed) << "the second time is the last";
}

TEST_F(FighterTest, ASecondPowerUpStartsFiveSecondsAfreshAndStoppingEndsIt) {
  Fly(Fighter3);
  Touch(kPowerItemLayer);
  EXPECT_TRUE(player->OK_PowerupShot);
  Play("wait 2");
  Touch(kPowerItemLayer);
  // Added to the 5 s left over from the first pick-up, the second would last longer; restarted, it
  // ends 5 s after the second. The checks at 4 s and 5.5 s after it lie on either side of that
  // end.
  Play("wait 4");
  EXPECT_TRUE(player->OK_PowerupShot) << "6 s after the first pick-up, 4 after the second";
  Play("wait 1.5");
  EXPECT_FALSE(player->OK_PowerupShot);
  EXPECT_GT(ActiveUnder("templates/fighter/bullet_3"), 0) << "the main gun is back";

  Touch(kPowerItemLayer);
  player->PlayerShotStop();
  EXPECT_FALSE(player->OK_PowerupShot);
  // Shots already in the air fly on after the stop, so the count may fall but must not rise.
  const int flying = ActiveUnder("templates/fighter/power_3");
  Play("wait 0.5");
  EXPECT_LE(ActiveUnder("templates/fighter/power_3"), flying) << "no power-up fire runs on";
}

// The power-up frame's two columns of sparks rise beside the HUD's two sides.
TEST_F(FighterTest, ThePowerUpFrameStandsBesideTheHudsSides) {
  Fly(Fighter1);
  Touch(kPowerItemLayer);
  Play("wait 0.2");
  const Object& frame = *GM->sortie->OBJ_ScreenEff;
  ASSERT_TRUE(frame.IsActive());
  // Only x is compared, in world space, as the columns and the HUD's sides hang under different
  // parents.
  EXPECT_FLOAT_EQ(frame.Child(0)->Position().x, GM->hud->OBJ_GameplayUI_L->Position().x);
  EXPECT_FLOAT_EQ(frame.Child(1)->Position().x, GM->hud->OBJ_GameplayUI_R->Position().x);
}

// A shot that dies on Fighter6's shield drone rings the drone's own sound besides the shot's.
TEST_F(FighterTest, TheShieldDroneRingsItsOwnSoundForAShotItStops) {
  Fly(Fighter6);
  player->UltimateShotStart();
  Play("wait 1");
  Object* drone = nullptr;
  for (const Ref<Object>& skill :
       GM->playField->PlayerShotPool(Template("templates/fighter/skill_6")).Objects()) {
    // Leaves the last active copy in the pool, or null when the ultimate launched none, which the
    // assertion below catches.
    drone = skill && skill->IsActive() ? skill.Get() : drone;
  }
  ASSERT_NE(drone, nullptr);
  const SoundSource& ring = *drone->Find("AS_Damage")->Get<SoundSource>();
  // The sound must be silent beforehand, or its playing at the end would prove nothing about this
  // shot.
  ASSERT_FALSE(ring.IsPlaying());
  Object* shot = EnemyShot(kEnemyBulletLayer);
  // Moved off the fighter before the first step, so the drone is what it meets.
  shot->SetPosition(drone->Position());
  game.Step(2);
  EXPECT_FALSE(shot->IsActive()) << "the drone erased it";
  EXPECT_TRUE(ring.IsPlaying());
}

// Drone2 launches its missiles as the pool keeps them, whatever way its launch points turn.
TEST_F(FighterTest, Drone2sMissilesKeepThePooledRotation) {
  Fly(Fighter2);
  for (int point = 0; point < 2; ++point) {
    // A missile that took over this turn would have an up axis with an x of about 0.5 in size, far
    // above the limit checked below.
    player->POS_missilePosition[point]->SetRotation(FromAngle(30));
  }
  player->MissileShotStop();
  player->MissileShotStart();
  int launched = 0;
  float widest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    game.Step(1);
    for (const Ref<Object>& missile :
         GM->playField->PlayerShotPool(Template("templates/fighter/missile_2")).Objects()) {
      if (missile && missile->IsActive()) {
        // Adds up missiles over all frames, not single launches. It only has to be above 0, to
        // show that the angle check had something to measure.
        ++launched;
        widest = std::max(widest, std::abs(missile->Up().x));
      }
    }
  }
  EXPECT_LT(widest, 1e-4f) << "they fly straight up, as the template has them";
  EXPECT_GT(launched, 0);
}

TEST_F(FighterTest, PowerUpDuringFighter5sUltimateGivesTheAttackBack) {
  Fly(Fighter5);
  const float attack = GM->NUM_playerAtk;
  player->UltimateShotStart();
  EXPECT_TRUE(player->OK_SkillFire);
  // The ultimate lowers the shared attack value to three quarters: 8 would become 6. Whatever ends
  // the ultimate has to undo that.
  EXPECT_FLOAT_EQ(GM->NUM_playerAtk, attack * 0.75f);
  Touch(kPowerItemLayer);
  EXPECT_FALSE(player->OK_SkillFire);
  EXPECT_FLOAT_EQ(GM->NUM_playerAtk, attack);
  // Checked again after the 5 s power-up has run out, because its end must not change the attack a
  // second time.
  Play("wait 5.5");
  EXPECT_FALSE(player->OK_PowerupShot);
  EXPECT_FLOAT_EQ(GM->NUM_playerAtk, attack);
}

TEST_F(FighterTest, FreeDragAnswersOnTheNextFrameAtTheSensitivity) {
  Fly(Fighter1);
  AirplaneMoving& steering = *GM->OBJ_Player->Get<AirplaneMoving>();
  steering.NUN_ControlSensitivity = 1.3f;
  const Vec3 start = GM->OBJ_Player->Position();
  // The press is given a frame of its own, so that the next move is measured from a known finger
  // position.
  game.Press({0, -600});
  game.Step();
  game.MoveTo({240, -600});
  game.Step();
  // The finger moves 240 canvas units, which are 2 world units, and the sensitivity makes that 2.6
  // for the fighter.
  EXPECT_NEAR(GM->OBJ_Player->Position().x - start.x, 2 * 1.3f, 0.01f);
  game.MoveTo({5000, -600});
  game.Step();
  // A drag far past the edge is held at 95% of the view's width.
  EXPECT_NEAR(Camera::WorldToViewport(GM->OBJ_Player->Position()).x, 0.95f, 0.001f);
  game.Release();
  game.Step();
}

TEST_F(FighterTest, FingerSchemeSnapsWhenNearAndClosesAShareWhenFar) {
  // Set before Fly, whose script starts the game with the settings made so far.
  Play("set control_fingerMove 1");
  Fly(Fighter1);
  const Vec3 at = GM->OBJ_Player->Position();
  const Vec2 below = Camera::WorldToCanvas(at - Vec3(0, 0.5f, 0));
  game.Press(below);
  game.Step();
  // The finger is 0.5 below the fighter, which ends up 0.5 higher than it was: it stands 1 unit
  // above the finger.
  EXPECT_NEAR(GM->OBJ_Player->Position().y, at.y + 0.5f, 0.01f);
  game.MoveTo(below + Vec2(0, -600));
  game.Step();
  // The finger drops 600 canvas units, or 5 world units. That is far, so one frame covers only 30%
  // of the way, 1.5 units, instead of jumping there.
  EXPECT_NEAR(GM->OBJ_Player->Position().y, at.y + 0.5f - 5 * 0.3f, 0.01f);
  game.Release();
  game.Step();
}

}  // namespace

namespace {

TEST_F(FighterTest, AHealingZoneFillsWhileTheFighterStaysAndDrainsWhenItLeaves) {
  Fly(Fighter1);
  Object* zone = Template("templates/pickups/heal_zone").Instantiate();
  zone->SetPosition(GM->OBJ_Player->Position());
  const Image& ring = *zone->Find("ring")->Get<Image>();
  Play("wait 2");
  // The ring takes 3 s to fill and drains at the same rate: 2 s give two thirds, 1 s away leaves
  // one third, and 2.1 s more are just enough to fill it.
  EXPECT_NEAR(ring.fillAmount, 2.0f / 3, 0.02f);
  zone->SetPosition({0, 30, 0});
  Play("wait 1");
  EXPECT_NEAR(ring.fillAmount, 1.0f / 3, 0.02f);
  zone->SetPosition(GM->OBJ_Player->Position());
  Play("wait 2.1");
  EXPECT_FALSE(zone->IsActive()) << "a full ring heals once and takes the zone away";
}

TEST_F(FighterTest, ItemsAreCollectedWhateverTheShieldsAndPulledInByTheMagnet) {
  Fly(Fighter1);
  // Full protection is on, yet the pick-ups below must still work: a shield stops harm, not items.
  player->OK_shield = true;
  Touch(kShieldItemLayer);
  EXPECT_TRUE(player->OK_ItemShield);
  const int bombs = GM->NUM_bombItem;
  Touch(kBombItemLayer);
  EXPECT_EQ(GM->NUM_bombItem, bombs + 1);
  EXPECT_EQ(GM->bombs->TXT_bombItem->PlainText(), std::to_string(bombs + 1));

  Object* item = GM->playField->object->Parent()->Find("OBJ_itemHp");
  ASSERT_NE(item, nullptr);
  // Placed 1.5 units to the side, beyond a plain touch, so that coming closer within three frames
  // shows the pull.
  item->SetPosition(GM->OBJ_Player->Position() + Vec3(1.5f, 0, 0));
  item->Show();
  game.Step(3);
  EXPECT_LT(glm::distance(item->Position(), GM->OBJ_Player->Position()), 1.5f)
      << "within the magnet's reach the item moves in";
}

}  // namespace

namespace {

TEST_F(FighterTest, Fighter4FiresAFourthSalvoFromGradeA) {
  // The counts differ by one salvo of six: three salvos make 18 and four make 24.
  for (const auto& [grade, missiles] : {std::pair{GradeB, 18}, std::pair{GradeA, 24}}) {
    Fly(Fighter4);
    GM->NUM_PlayerGrade[Fighter4] = grade;
    // The grade is written before the ultimate starts, and 180 frames leave 3 s for the last salvo
    // to leave.
    const int launched =
        Launches("templates/fighter/skill_4", 180, [this] { player->UltimateShotStart(); });
    EXPECT_EQ(launched, missiles) << "grade " << grade;
    Play("restart");
  }
}

TEST_F(FighterTest, TheSecondDronesPairsComeFasterWithTheMissileAbility) {
  for (const auto& [rank, pairs] : {std::pair{0, 2}, std::pair{8, 3}}) {
    // The rank has to be set before Fly starts the game.
    Play(fmt::format("set AbilityRank2 {}", rank));
    Fly(Fighter2);
    // Over 240 frames, or 4 s, rank 0 gives two pairs, 4 missiles, and rank 8 gives three pairs, 6
    // missiles.
    EXPECT_EQ(Launches("templates/fighter/missile_2", 240, [this] { player->MainShotStart(); }),
              2 * pairs)
        << "rank " << rank;
    Play("restart");
  }
}

TEST_F(FighterTest, Fighter7sFireballsStayHomeOnceTheStageIsCleared) {
  Fly(Fighter7);
  // The flag is set by hand while the run goes on, so the ultimate is asked for in a cleared stage
  // and must launch nothing.
  GM->OK_stageClear = true;
  player->UltimateShotStart();
  Play("wait 1");
  EXPECT_EQ(ActiveUnder("templates/fighter/skill_7"), 0);
}

}  // namespace
