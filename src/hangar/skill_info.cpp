/*
 * Draws a craft's six skills as icons, locks and texts, for the hangar's skill row and for the
 * panel of a newly opened skill. SkillInfo's static IconOf and TextOf turn a kind, craft and slot
 * into a sprite and a text, and both components use them. Since slot k is earned at grade k, slot
 * numbers are also passed where a grade's colour or letter is wanted.
 */
#include "hangar/skill_info.h"

#include "core/game_mnger.h"
#include "core/palette.h"
#include "hangar/craft_card.h"
#include "settings/localizing_mnger.h"

REGISTER_COMPONENT(SkillPanel);
REGISTER_COMPONENT(SkillInfo);

namespace {

// Indexed by the number SkillIcon returns, so the order here must follow that function's
// numbering.
constexpr std::string_view kIconSprites[] = {"ultimate", "hp",           "attack",
                                             "shield",   "magnet",       "bomb_damage",
                                             "revive",   "drone_attack", "heal"};
constexpr Color kLockedTint{90.0f / 255, 120.0f / 255, 160.0f / 255};

}  // namespace

Sprite SkillInfo::IconOf(CraftKind kind, int craft, int slot) {
  const int icon = SkillIcon(kind, craft, slot);
  // A fighter's base skill is its own ultimate, which has an emblem of its own.
  if (kind == CraftKind::Fighter && slot == 0) {
    // The sprite names count from 1, so craft 0 uses skills/ultimate_1.
    return Sprite(fmt::format("skills/ultimate_{}", craft + 1));
  }
  return Sprite(fmt::format("skills/{}", kIconSprites[icon]));
}

std::string SkillInfo::TextOf(CraftKind kind, int craft, int slot) {
  const SkillText text = SkillDescription(kind, craft, slot);
  // The table follows the description's own flag and not the kind, so a craft can borrow a line
  // from the other kind's table.
  const TextTable& table =
      text.fighterTable ? GM->LocalMng->STR_skill : GM->LocalMng->STR_skillDrone;
  return table[text.entry] + std::string(text.bonus);
}

void SkillPanel::Bind(Binder& bind) {
  BIND(text_, plate_, icon_);
}

void SkillPanel::Fill(CraftKind kind, int craft, int slot) {
  if (!TellsNewSkill(craft, slot)) {
    return;
  }
  text_->SetText(SkillInfo::TextOf(kind, craft, slot));
  plate_->color = GradeColor(slot);
  icon_->sprite = SkillInfo::IconOf(kind, craft, slot);
}

void SkillInfo::Bind(Binder& bind) {
  BIND(OBJ_skillMenu, IMG_skillIcon, OBJ_PlayerSkillUI, OBJ_skillInfoMenu, pointer_, plate_,
       letter_, TXT_skillInfo, Eff_UnlockNewSkill);
  OPERATIONS(&SkillInfo::Go_SkillInfo, &SkillInfo::Close_SkillInfo);
}

void SkillInfo::SetIcons(CraftKind kind, int craft) {
  if (craft < 0 || craft >= kCraftCount) {
    return;
  }
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    IMG_skillIcon[slot]->sprite = IconOf(kind, craft, slot);
  }
}

void SkillInfo::ShowGrade(int grade) {
  // Slot 0 is never locked, so the loop starts at 1. At grade 3, slots 1 to 3 are white and slots
  // 4 and 5 are locked and tinted.
  OBJ_PlayerSkillUI[0]->Hide();
  for (int slot = 1; slot < kSkillSlots; ++slot) {
    OBJ_PlayerSkillUI[slot]->SetActive(grade < slot);
    IMG_skillIcon[slot]->color = grade >= slot ? kWhite : kLockedTint;
  }
}

void SkillInfo::Go_SkillInfo(int NUN_skill) {
  // The box opens for any number, but one outside the six slots leaves its earlier contents in
  // place.
  OBJ_skillInfoMenu->Show();
  if (NUN_skill >= 0 && NUN_skill < kSkillSlots) {
    constexpr float kSlotXs[] = {-225, -135, -45, 45, 135, 225};
    // The pointer ends up between -450 for slot 0 and 450 for slot 5, in steps of 180.
    pointer_->localPosition.x = kSlotXs[NUN_skill] * 2;
    plate_->color = GradeColor(NUN_skill);
    letter_->SetText(std::string(GradeLetter(NUN_skill)));
    const bool drone = GM->OK_dronMenu;
    TXT_skillInfo->SetText(TextOf(drone ? CraftKind::Drone : CraftKind::Fighter,
                                  drone ? GM->NUM_tempUiDrone : GM->NUM_tempUiPlayer, NUN_skill));
    PunchScale(OBJ_skillInfoMenu, {0.06f, 0.06f, 0}, 0.25f);
  }
  EndNewSkillEffect();
}

void SkillInfo::Close_SkillInfo() {
  OBJ_skillInfoMenu->Hide();
}

void SkillInfo::StartNewSkillEffect(int slot) {
  // Clears the earlier glow first, so at most one slot glows; a number outside the slots just
  // clears.
  EndNewSkillEffect();
  if (slot >= 0 && slot < kSkillSlots) {
    Eff_UnlockNewSkill[slot]->Show();
  }
}

void SkillInfo::EndNewSkillEffect() {
  for (Object* glow : Eff_UnlockNewSkill) {
    glow->Hide();
  }
}
