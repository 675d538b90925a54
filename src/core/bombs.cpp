/*
 * Runs the bomb and skill buttons, from the press through the refill of their gauges, and plays
 * the bomb shows. A bomb press spends an item, raises the shield and starts two independent
 * routines: the refill and the show that BombShowOf picks. A show slows time, moves its own effect
 * objects and at its moment of impact reaches Blast, which does the damage; Explode adds only
 * vibration, sound and visible bursts. Shows one, three and five share Bomb01_Bomb for that
 * impact. Some parts of a show run as routines or tweens of their own, so StopShows must end those
 * as well.
 */
#include "core/bombs.h"

#include "core/bomb_rules.h"
#include "core/game_mnger.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "enemies/enemy.h"
#include "fighter/player.h"
#include "hangar/hangar_prefs.h"
#include "rewards/quest_manager.h"
#include "settings/vibration.h"

REGISTER_COMPONENT(Bombs);

namespace {

// One explosion of a show's chain: its pulse's amplitude, the explosion's kind, and where.
struct ChainStep {
  int amplitude;
  // Explode casts this to ExplosionKind without a check, so it has to be a value of that enum.
  int kind;
  float x, y, z;

  Vec3 At() const { return {x, y, z}; }
};

constexpr std::array<ChainStep, 7> kChain2 = {{{100, 1, -1.72f, -1.11f, 0},
                                               {150, 1, 3.18f, 3.54f, 0},
                                               {100, 3, 0.89f, -2.74f, 0},
                                               {150, 1, -1.85f, 7.05f, 0},
                                               {100, 3, 0.31f, 3.12f, -1.41f},
                                               {150, 3, -1.62f, -2.79f, 2},
                                               {200, 1, 1.46f, 7.31f, -2.21f}}};
constexpr std::array<ChainStep, 3> kChain4 = {
    {{100, 3, 3.04f, 6.77f, 0}, {150, 3, -1.81f, -3.41f, 0}, {200, 3, -2.33f, 5.11f, 0}}};
// The wait before the step of the same index, so the bursts come 0.1, 0.3 and 0.5 s after the
// impact. It must stay as long as kChain4.
constexpr std::array<float, 3> kChain4Waits = {0.1f, 0.2f, 0.2f};

// Each of the six steps also takes down one missile.
constexpr std::array<ChainStep, 6> kChain6 = {{{100, 3, 2, -4, 2},
                                               {100, 3, 2, 1, 2},
                                               {125, 3, 3, 8, 2},
                                               {150, 3, -2, -3, 2},
                                               {175, 3, -2, 4, 2},
                                               {200, 3, -2, 9, 2}}};
// Children of the show's group in the order they dive: their delays in kDives are 0, 0.035, 0.07,
// 0.105, 0.14 and 0.175 s.
constexpr std::array<int, 6> kChain6Missiles = {0, 3, 1, 4, 2, 5};
constexpr std::array<ChainStep, 6> kChain7 = {{{100, 1, 1.1f, -5.35f, 0},
                                               {150, 1, -2.33f, -3.26f, -1.13f},
                                               {100, 1, 2.76f, 0.08f, -3.72f},
                                               {150, 3, -2.14f, 1.56f, -5.27f},
                                               {100, 3, 2.92f, 5.49f, -0.45f},
                                               {200, 3, -0.92f, 5.75f, -3.03f}}};
constexpr std::array<ChainStep, 10> kChain8 = {{{100, 1, 1.97f, -5.46f, 0},
                                                {100, 1, -2.8f, -3.08f, 0.73f},
                                                {125, 1, 1.66f, -2.13f, 0},
                                                {125, 3, -1.1f, -0.87f, -1.87f},
                                                {150, 3, 3.52f, 1.81f, 1.03f},
                                                {150, 1, -0.09f, 3.91f, 0},
                                                {175, 3, -3.16f, 5.41f, 1.03f},
                                                {175, 3, 0.75f, 6.2f, -2.21f},
                                                {200, 1, -2.33f, 9.51f, 0},
                                                {200, 3, 2.2f, 9.95f, -0.45f}}};

int GradeOfFlown() {
  return GM->NUM_PlayerGrade.at(GM->NUM_currentPlayer);
}

// World units a second of the shows' missiles: through the slow moment and up the screen in a
// second and a half.
constexpr float kMissileSpeed = 24;

// Along the axis in the plane of the field, or nowhere when it stands upright.
Vec2 Heading(Vec3 axis) {
  const Vec2 flat(axis);
  // Normalizing a vector of no length would divide by zero, so a missile pointing along z gets no
  // speed instead.
  return glm::length(flat) < 0.00001f ? Vec2(0) : glm::normalize(flat);
}

void Launch(Object& missile) {
  missile.Get<Body>()->velocity = kMissileSpeed * Heading(missile.Up());
}

}  // namespace

void Bombs::Bind(Binder& bind) {
  BIND(TXT_bombItem, BTN_bomb, BTN_skill, BombSlider, SkillSlider, Eff_playerBomb, bombHint_,
       skillHint_);
  OPERATIONS(&Bombs::Skill_Bomb01, &Bombs::Skill_Powup01);
}

void Bombs::OnStart() {
  POS_camera = Camera::Main()->object->Position();
}

// The order matters. A single finger on the button sets the lock, so that the press does not
// steer; with two or more touches the second test lifts it again, and another finger can go on
// steering.
void Bombs::UpdateFingerLock() const {
  if (Input::Held()) {
    GM->OK_FingerMovingLock = true;
  }
  if (Input::TouchCount() >= 2) {
    GM->OK_FingerMovingLock = false;
  }
}

void Bombs::ShowBombCount() const {
  TXT_bombItem->SetNumber(GM->NUM_bombItem);
}

void Bombs::Skill_Bomb01() {
  UpdateFingerLock();
  // A press counts only with a full gauge and an item left. This check, and not the button's look,
  // is what guards the count from going below zero.
  if (BombSlider->Value() < BombSlider->Max() || GM->NUM_bombItem == 0) {
    return;
  }
  --GM->NUM_bombItem;
  ShowBombCount();
  GM->player->OK_shield = true;
  CallAfter(2, &Bombs::Skill_BombShieldOff);
  StartShow(BombShowOf(GM->NUM_currentPlayer));
  RestartRoutine(&Bombs::BombCooltime);
  GM->questManager->Check_SecretQuest(1);
  // Compares the old value and then adds one. Counting from 0, the first bomb compares 0, the
  // second compares 1 and checks quest 5, and later ones pass it by.
  if (GM->questManager->OK_secretQuest6++ == 1) {
    GM->questManager->Check_SecretQuest(5);
  }
}

void Bombs::StartShow(int show) {
  constexpr std::array kShows = {&Bombs::Bomb01, &Bombs::Bomb02, &Bombs::Bomb03, &Bombs::Bomb04,
                                 &Bombs::Bomb05, &Bombs::Bomb06, &Bombs::Bomb07, &Bombs::Bomb08};
  // The index picks the routine here and the group in Eff_playerBomb, so both must keep the same
  // order, as must the equal table in StopShows. A number out of range throws.
  RestartRoutine(kShows.at(show));
}

void Bombs::Skill_BombShieldOff() {
  // Asked when the two seconds are over, not at the press, so an ultimate fired in between still
  // keeps the shield.
  if (!KeepsShieldAfterBomb(GM->NUM_currentPlayer, GradeOfFlown(), GM->player->OK_SkillFire)) {
    GM->player->OK_shield = false;
  }
}

Routine Bombs::BombCooltime() {
  BombSlider->SetValue(0);
  BTN_bomb->SetInteractable(false);
  while (BombSlider->Value() < BombSlider->Max()) {
    co_await NextFrame();
    BombSlider->SetValue(BombSlider->Value() + kBombRefillRate * Time::Delta());
  }
  // The count is read only once the gauge is full, so an item gained during the refill brings the
  // button back. With none left the gauge is hidden and the button stays disabled until ItemReset
  // or the tutorial restores them.
  if (GM->NUM_bombItem == 0) {
    BombSlider->object->Hide();
  } else {
    BTN_bomb->SetInteractable(true);
    AnnounceReady(*BTN_bomb);
  }
}

// A button whose gauge has filled swells for a moment, so the player sees it is ready.
void Bombs::AnnounceReady(Button& button) {
  PunchScale(button.object, Vec3(0.25f, 0.25f, 0), 0.4f, 8);
}

void Bombs::Skill_Powup01() {
  UpdateFingerLock();
  // The skill has no item count, so the gauge is its only limit.
  if (SkillSlider->Value() < SkillSlider->Max()) {
    return;
  }
  Vibration::CreateOneShot(5);
  GM->player->UltimateShotStart();
  RestartRoutine(&Bombs::SkillCooltime);
}

Routine Bombs::SkillCooltime() {
  // Read at every use, so a rank gained since the last one counts. At 0.5 a second a gauge of 60
  // takes 120 s and one of 48 takes 96 s.
  SkillSlider->SetMax(SkillGaugeMax(kAbilityRankPref[4].Get()));
  float rate = kSkillRefillRate;
  // The flag is spent on the first use that qualifies. Fighter 2 at GradeS with a gauge of 60
  // refills in 6 s once, and then in 120 s.
  if (HasFastSkillRefill(GM->NUM_currentPlayer, GradeOfFlown()) && !GM->OK_usedCooltimeReset) {
    GM->OK_usedCooltimeReset = true;
    rate = kFastSkillRefillRate;
  }
  SkillSlider->SetValue(0);
  BTN_skill->SetInteractable(false);
  while (SkillSlider->Value() < SkillSlider->Max()) {
    co_await NextFrame();
    SkillSlider->SetValue(SkillSlider->Value() + rate * Time::Delta());
  }
  BTN_skill->SetInteractable(true);
  AnnounceReady(*BTN_skill);
}

void Bombs::ItemReset() {
  // A refill still under way would otherwise see its gauge full and run its own ending, with the
  // swell of the button.
  StopRoutine(&Bombs::BombCooltime);
  StopRoutine(&Bombs::SkillCooltime);
  // The size is set before the gauge is filled. Filled to an older, smaller maximum, it would fall
  // short of the new one and Skill_Powup01 would refuse the press.
  SkillSlider->SetMax(SkillGaugeMax(kAbilityRankPref[4].Get()));
  BombSlider->SetValue(BombSlider->Max());
  SkillSlider->SetValue(SkillSlider->Max());
  BTN_bomb->SetInteractable(true);
  BTN_skill->SetInteractable(true);
  BombSlider->object->Show();
  ShowBombCount();
}

void Bombs::EnemiesBombDamage() {
  for (Object* enemy : FindWithTag(kEnemyTag)) {
    // The tag alone does not prove an Enemy component, so tagged objects without one are passed
    // over.
    if (Enemy* hit = enemy->TryGet<Enemy>()) {
      hit->BombDamage();
    }
  }
}

void Bombs::Blast(float strength) const {
  GM->playField->BulletDestroy();
  GM->playField->RocketDestroy();
  EnemiesBombDamage();
  // Back to the place noted in OnStart, so that an offset left by an earlier shake does not carry
  // into this one.
  Camera::Main()->object->SetPosition(POS_camera);
  PlayField::CameraShaking(0.7f, strength, 10, 60);
}

void Bombs::Explode(int amplitude, int kind, std::optional<Vec3> at) const {
  Vibration::CreateOneShot(10, amplitude);
  GM->AS_playerExplosion->Play();
  // Without a place there is only the pulse and the sound; Bomb01_Bomb uses this, as it shows one
  // large effect of its own.
  if (at) {
    GM->playField->GetEnemyExplosion(static_cast<ExplosionKind>(kind), *at);
  }
}

Object* Bombs::OpenShow(int show, bool restart) const {
  Object* group = Eff_playerBomb.at(show);
  if (restart) {
    group->Hide();
  }
  group->Show();
  return group;
}

// Four bombers sweep up the screen, and the common blast follows them.
Routine Bombs::Bomb01() {
  Object* group = Eff_playerBomb[0];
  group->Hide();
  for (int index = 0; index < 4; ++index) {
    Object* bomber = group->Child(index);
    // Only the height is reset. Each bomber keeps its x and z, and so its place in the formation.
    // This is done while the group is hidden, so the jump is not seen.
    Vec3 start = bomber->Position();
    start.y = -15;
    bomber->SetPosition(start);
  }
  group->Show();
  constexpr std::array<std::array<float, 2>, 4> kFlights = {
      {{2, 0}, {2.5f, 0.6f}, {2, 0.3f}, {4, 0}}};
  for (int index = 0; index < 4; ++index) {
    TweenLocalY(group->Child(index), 50, kFlights[index][0])
        .With(Ease::Linear)
        .Delay(kFlights[index][1]);
  }
  co_await SlowMotionBlast(group);
}

// The common ending of the first and third shows, awaited by them as their last step.
Routine Bombs::SlowMotionBlast(Object* group) {
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.5f);
  Time::SetScale(1);
  // Started as a routine of its own, so its pulses run during the wait below; StopShows therefore
  // has to stop it by name.
  RestartRoutine(&Bombs::Bomb01_Bomb);
  co_await WaitForSeconds(3);
  group->Hide();
}

// The damage is done at once, and the rest is show: pulses of 125, 150, 175 and 200, 0.1 s apart.
Routine Bombs::Bomb01_Bomb() {
  Blast(0.3f);
  Vibration::CreateOneShot(10, 125);
  Eff_playerBomb[kShowCount]->Hide();
  GM->AS_playerExplosion->Play();
  Eff_playerBomb[kShowCount]->Show();
  for (const int amplitude : {150, 175, 200}) {
    co_await WaitForSeconds(0.1f);
    Explode(amplitude);
  }
}

// A sight closes on the field, and strikes fall from the sky inside it.
Routine Bombs::Bomb02() {
  // The one show that opens its group without hiding it first.
  Object* group = OpenShow(1, false);
  Time::SetScale(0.5f);
  co_await WaitForSeconds(0.8f);
  Blast(0.5f);
  for (std::size_t index = 0; index < kChain2.size(); ++index) {
    const ChainStep& step = kChain2[index];
    Explode(step.amplitude, step.kind, step.At());
    // Time returns to normal with the third of the seven bursts, so the first ones are seen
    // slowed.
    if (index == 2) {
      Time::SetScale(1);
    }
    co_await WaitForSeconds(0.05f);
  }
  co_await WaitForSeconds(3);
  group->Hide();
}

// Four cruise missiles climb from below, fanned out, and the common blast follows them.
Routine Bombs::Bomb03() {
  constexpr std::array<Vec3, 4> kStarts = {
      {{-1.5f, -15, -2}, {1.5f, -15, -2}, {-2.5f, -15, -2}, {2.5f, -15, -2}}};
  // A turn about y leaves a missile's own up axis as it is, so the first two climb straight. The
  // -5 and 5 about z slant the other two, and Launch takes its heading from that axis.
  constexpr std::array<Vec3, 4> kTurns = {{{0, 15, 0}, {0, -15, 0}, {0, 10, -5}, {0, -10, 5}}};
  // Each gap counts from the launch before it, so the missiles leave at 0, 0.05, 0.15 and 0.2 s.
  constexpr std::array<float, 4> kLaunchGaps = {0, 0.05f, 0.1f, 0.05f};
  Object* group = OpenShow(2);
  for (int index = 0; index < 4; ++index) {
    Object* missile = group->Child(index);
    missile->SetPosition(kStarts[index]);
    missile->localRotation = FromEuler(kTurns[index]);
    // A missile still has the speed of its last flight, and would drift off before its turn to
    // launch.
    missile->Get<Body>()->velocity = Vec2(0);
  }
  for (int index = 0; index < 4; ++index) {
    co_await WaitForSeconds(kLaunchGaps[index]);
    Launch(*group->Child(index));
  }
  co_await SlowMotionBlast(group);
}

// A heavy bomb falls away from the camera, spinning, and bursts into a mushroom cloud.
Routine Bombs::Bomb04() {
  Object* group = OpenShow(3);
  Object* bomb = group->Child(0);
  // The first child is the bomb and the second its cloud. Both are put back here, because the last
  // burst left them the other way round.
  group->Child(1)->Hide();
  bomb->Show();
  bomb->SetPosition({0, 7, -10});
  // The burst hangs on the end of this fall and not on the waits below, which handle only the time
  // scale and the clearing up.
  TweenLocalPosition(bomb, {0, 2, -1}, 0.4f).With(Ease::Linear).OnComplete([this] {
    BombMoving_player4_2();
  });
  TweenTurn(bomb, {0, 360, 0}, 1).With(Ease::Linear).Loops(Tween::kForever);
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.4f);
  Time::SetScale(1);
  co_await WaitForSeconds(4);
  group->Child(1)->Hide();
  // The spin loops for ever, so it has to be ended by hand; the same is done in StopShows.
  KillTweens(bomb);
  group->Hide();
}

void Bombs::BombMoving_player4_2() {
  Object* group = Eff_playerBomb[3];
  group->Child(0)->Hide();
  group->Child(1)->Show();
  Blast(0.5f);
  Vibration::CreateOneShot(10, 100);
  GM->AS_EnemyExplosion_Big->Play();
  RestartRoutine(&Bombs::BombExplosion_player4_2);
}

Routine Bombs::BombExplosion_player4_2() {
  for (std::size_t index = 0; index < kChain4.size(); ++index) {
    co_await WaitForSeconds(kChain4Waits[index]);
    const ChainStep& step = kChain4[index];
    Explode(step.amplitude, step.kind, step.At());
  }
}

// A singularity torpedo darts up the screen, brakes, and collapses into its vortex.
Routine Bombs::Bomb05() {
  Object* group = OpenShow(4);
  Object* torpedo = group->Child(0);
  torpedo->SetPosition({0, -12, -3});
  // Taken from the object that holds this component, not from the torpedo, so the torpedo's own
  // rotation does not alter its course.
  const Vec2 heading = Heading(object->Up());
  Body& body = *torpedo->Get<Body>();
  body.velocity = 50.0f * heading;
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.18f);
  // The brake: 50, then 10, then 20 units a second. Heading straight up, and with waits and motion
  // on one clock, it covers 9, 1.5 and 2 units, so the blast comes at about y 0.5, near the middle
  // of the field.
  body.velocity = 10.0f * heading;
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.15f);
  body.velocity = 20.0f * heading;
  Time::SetScale(1);
  co_await WaitForSeconds(0.1f);
  RestartRoutine(&Bombs::Bomb01_Bomb);
  co_await WaitForSeconds(3);
  group->Hide();
}

// Six spears fall on the field from both sides, over their turning seal.
Routine Bombs::Bomb06() {
  struct Dive {
    Vec3 from;
    Vec3 to;
    float seconds;
    float delay;
  };
  constexpr std::array<Dive, 6> kDives = {{{{5, 6, -10}, {2, -4, 2}, 0.4f, 0},
                                           {{5, 11, -10}, {2, 1, 2}, 0.4f, 0.07f},
                                           {{6, 18, -10}, {3, 8, 2}, 0.45f, 0.14f},
                                           {{-5, 7, -10}, {-2, -3, 2}, 0.4f, 0.035f},
                                           {{-5, 14, -10}, {-2, 4, 2}, 0.4f, 0.105f},
                                           {{-6, 19, -10}, {-3, 9, 2}, 0.45f, 0.175f}}};
  Object* group = OpenShow(5);
  for (int index = 0; index < 6; ++index) {
    Object* spear = group->Child(index);
    spear->localPosition = kDives[index].from;
    // Each spear was hidden singly at its strike in the last show, and showing the group does not
    // undo that.
    spear->Show();
    TweenLocalPosition(spear, kDives[index].to, kDives[index].seconds)
        .With(Ease::Linear)
        .Delay(kDives[index].delay);
  }
  Time::SetScale(0.3f);
  // On one clock the six strikes come at 0.34 to 0.59 s, each just ahead of a spear's landing
  // between 0.4 and 0.625 s, so a spear vanishes in its burst before it can be seen to stop.
  co_await WaitForSeconds(0.34f);
  Blast(0.3f);
  for (std::size_t index = 0; index < kChain6.size(); ++index) {
    const ChainStep& step = kChain6[index];
    Explode(step.amplitude, step.kind, step.At());
    group->Child(kChain6Missiles[index])->Hide();
    if (index == 1) {
      Time::SetScale(0.6f);
    } else if (index == 5) {
      Time::SetScale(1);
    }
    co_await WaitForSeconds(0.05f);
  }
  co_await WaitForSeconds(4);
  group->Hide();
}

// A wall of fire rolls up the whole width behind its molten rock.
Routine Bombs::Bomb07() {
  Object* group = OpenShow(6);
  Object* wave = group->Child(0);
  wave->SetPosition({0, -16, -1});
  TweenLocalY(wave, 70, 4).With(Ease::Linear);
  Time::SetScale(0.5f);
  co_await WaitForSeconds(0.5f);
  Time::SetScale(1);
  // One blast for the whole wave; the six steps after it add no damage.
  Blast(0.3f);
  for (const ChainStep& step : kChain7) {
    Explode(step.amplitude, step.kind, step.At());
    co_await WaitForSeconds(0.2f);
  }
  co_await WaitForSeconds(4);
  KillTweens(wave);
  group->Hide();
}

// The sun bird climbs the screen and bursts into a sunrise of explosions.
Routine Bombs::Bomb08() {
  Object* group = OpenShow(7);
  Object* phoenix = group->Child(0);
  phoenix->SetPosition({0, -12, -2});
  Launch(*phoenix);
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.18f);
  Time::SetScale(0.3f);
  co_await WaitForSeconds(0.15f);
  Time::SetScale(1);
  co_await WaitForSeconds(0.3f);
  for (std::size_t index = 0; index < kChain8.size(); ++index) {
    const ChainStep& step = kChain8[index];
    Explode(step.amplitude, step.kind, step.At());
    // The damage comes with the third of ten bursts, so bullets and enemies outlast the first two.
    if (index == 2) {
      Blast(0.3f);
    }
    co_await WaitForSeconds(0.1f);
  }
  co_await WaitForSeconds(3);
  group->Hide();
}

void Bombs::StopShows() {
  constexpr std::array kShows = {&Bombs::Bomb01, &Bombs::Bomb02, &Bombs::Bomb03, &Bombs::Bomb04,
                                 &Bombs::Bomb05, &Bombs::Bomb06, &Bombs::Bomb07, &Bombs::Bomb08};
  // The show is worked out anew from the current fighter, so this must run before another fighter
  // is chosen, or the wrong routine and group are stopped.
  const int show = BombShowOf(GM->NUM_currentPlayer);
  StopRoutine(kShows.at(show));
  StopRoutine(&Bombs::Bomb01_Bomb);
  // Stopping the fourth show does not end the burst routine or the endless spin it set off.
  if (show == 3) {
    StopRoutine(&Bombs::BombExplosion_player4_2);
    KillTweens(Eff_playerBomb[3]->Child(0));
  }
  Eff_playerBomb.at(show)->Hide();
  Eff_playerBomb[kShowCount]->Hide();
}

void Bombs::Tutorial_Bomb() {
  RestartRoutine(&Bombs::TutorialSteps);
}

// More than a question: when the player is back at the stage choice it also hides both hints, so a
// caller told true has only to leave.
bool Bombs::TutorialEnded() const {
  if (GM->GS != GameState::MapSelectMenu) {
    return false;
  }
  bombHint_->Hide();
  skillHint_->Hide();
  return true;
}

Routine Bombs::TutorialSteps() {
  bombHint_->Show();
  // Waits until the last bomb is spent, so with several in hand the hint stays through them all.
  // With none at the start it is hidden again at once.
  while (GM->NUM_bombItem != 0) {
    co_await WaitForSecondsAndFrame(0.1f);
    if (TutorialEnded()) {
      co_return;
    }
  }
  bombHint_->Hide();
  co_await WaitForSeconds(2);
  skillHint_->Show();
  // SkillCooltime disables the button when the skill is fired, and that is how the use is noticed.
  while (BTN_skill->IsInteractable()) {
    co_await WaitForSecondsAndFrame(0.1f);
    if (TutorialEnded()) {
      co_return;
    }
  }
  skillHint_->Hide();
  co_await WaitForSeconds(3);
  // By now the count is 0, so BombCooltime ends by hiding the gauge and leaving the button
  // disabled. The lines below undo that and give one more bomb.
  while (BombSlider->Value() < BombSlider->Max()) {
    co_await WaitForSecondsAndFrame(0.1f);
    if (TutorialEnded()) {
      co_return;
    }
  }
  BTN_bomb->SetInteractable(true);
  BombSlider->object->Show();
  ++GM->NUM_bombItem;
  ShowBombCount();
  // Stopped before the gauge is filled by hand, so that the refill does not go on to its own
  // ending.
  StopRoutine(&Bombs::SkillCooltime);
  SkillSlider->SetValue(SkillSlider->Max());
  SkillSlider->object->Show();
  BTN_skill->SetInteractable(true);
}
