#pragma once

#include <array>

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

// A panel that tells one skill: its text, a plate in its grade's colour, and its emblem.
class SkillPanel : public Component {
 public:
  // Tells the skill an evolve opens; a slot the craft cannot reach leaves the panel as it was.
  void Fill(CraftKind kind, int craft, int slot);

  void Bind(Binder& bind) override;

 private:
  Ref<Label> text_;
  Ref<Image> plate_;
  Ref<Image> icon_;
};

// The six skill slots of the craft shown, with their lock marks, and the box that explains one.
class SkillInfo : public Component {
 public:
  static Sprite IconOf(CraftKind kind, int craft, int slot);
  static std::string TextOf(CraftKind kind, int craft, int slot);

  void Go_SkillInfo(int NUN_skill);
  void Close_SkillInfo();
  void Set_SkillPlaneIcon(int Num) { SetIcons(CraftKind::Fighter, Num); }
  void Set_SkillDroneIcon(int Num) { SetIcons(CraftKind::Drone, Num); }
  void SetIcons(CraftKind kind, int craft);

  // Locks and tints the slots above a grade.
  void ShowGrade(int grade);

  // The glow on a slot that an evolution has just opened, until a card is drawn again.
  void StartNewSkillEffect(int slot);
  void EndNewSkillEffect();

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_skillMenu;

 private:
  std::array<Ref<Image>, kSkillSlots> IMG_skillIcon;
  std::array<Ref<Object>, kSkillSlots> OBJ_PlayerSkillUI;
  Ref<Object> OBJ_skillInfoMenu;
  Ref<Object> pointer_;
  Ref<Image> plate_;
  Ref<Label> letter_;
  Ref<Label> TXT_skillInfo;
  std::array<Ref<Object>, kSkillSlots> Eff_UnlockNewSkill;
};
