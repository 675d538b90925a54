#pragma once

#include <array>
#include <optional>

#include "platform/platform.h"

// The bomb and skill buttons with their gauges, and the eight bomb shows: each fighter's bomb
// clears the enemy shots, hits every enemy and shakes the screen in its own way, with a moment of
// slow motion and a chain of explosions.
class Bombs : public Component {
 public:
  static constexpr int kShowCount = 8;

  void Skill_Bomb01();
  void Skill_Powup01();

  // Fills both gauges and readies both buttons, at a run's start.
  void ItemReset();

  // The hints of the first stage: bomb, then skill, then a bomb given back.
  void Tutorial_Bomb();

  // A player who gives up cuts the show short; the tutorial ends with its run.
  void StopShows();

  // Bomb damage on every enemy on the field.
  static void EnemiesBombDamage();

  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<Label> TXT_bombItem;
  Ref<Button> BTN_bomb;
  Ref<Button> BTN_skill;
  Ref<Slider> BombSlider;
  Ref<Slider> SkillSlider;

 private:
  Routine Bomb01();
  Routine Bomb02();
  Routine Bomb03();
  Routine Bomb04();
  Routine Bomb05();
  Routine Bomb06();
  Routine Bomb07();
  Routine Bomb08();
  Routine Bomb01_Bomb();
  // After the flyers of a show: a moment of slow motion, the common blast, and the show put away.
  Routine SlowMotionBlast(Object* group);
  Routine BombExplosion_player4_2();
  Routine BombCooltime();
  Routine SkillCooltime();
  Routine TutorialSteps();
  void BombMoving_player4_2();
  void Skill_BombShieldOff();

  void StartShow(int show);
  Object* OpenShow(int show, bool restart = true) const;
  void Blast(float strength) const;
  // One explosion of a chain: a pulse, a bang, and where given, a fireball.
  void Explode(int amplitude, int kind = 1, std::optional<Vec3> at = std::nullopt) const;
  void UpdateFingerLock() const;
  void ShowBombCount() const;
  static void AnnounceReady(Button& button);
  bool TutorialEnded() const;

  std::array<Ref<Object>, kShowCount + 1> Eff_playerBomb;
  Ref<Object> bombHint_;
  Ref<Object> skillHint_;
  Vec3 POS_camera = Camera::kRestPosition;
};
