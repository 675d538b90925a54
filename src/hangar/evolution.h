#pragma once

#include "core/game_state.h"
#include "hangar/hangar_rules.h"
#include "platform/platform.h"

class CraftCard;
class SkillPanel;

// The evolve preview, which shows the step, the new cap and skill and the price, and the show
// that follows an evolve: the new grade, the cap counting up and the skill that opens.
class Evolution : public Component {
 public:
  void Go_EvolveInfoMenu(int OK_evolve);
  void Go_EvolveInfoMaxLevelBtn();
  void EvolveCheckGemBtn();
  void EvolveFreeBtn();
  void Go_EvolveMenu();
  void Close_EvolveInfoMenu();
  void Close_EvolveMenu();

  // The hint that an evolve waits for the level cap, shaken when an evolve is refused for it.
  void ShakeLevelHint();

  void Bind(Binder& bind) override;

 private:
  static constexpr int kFirstEvolveDiscount = 50;

  Routine Go_EvolveMenu2();
  CraftCard& Card() const;
  bool OffersFirstEvolve(const CraftCard& card) const;
  int PriceOf(const CraftCard& card) const;

  // The hangar that the preview covers, from the lobby's tab or opened from a map or a mode, and
  // given back when the preview or the show closes.
  GameState hangarState_ = GameState::UpgradeMenu;

  // The preview.
  Ref<Object> OBJ_EvolveInfoMenu;
  Ref<Label> gradeBefore_;
  Ref<Label> gradeAfter_;
  Ref<Image> crestBefore_;
  Ref<Image> crestAfter_;
  Ref<Label> capBefore_;
  Ref<Label> capAfter_;
  Ref<Object> newSkill_;
  Ref<SkillPanel> newSkillPanel_;
  Ref<Label> piecesText_;
  Ref<Slider> piecesBar_;
  Ref<Button> getPiecesBtn_;
  Ref<Object> requirements_;
  Ref<Label> gemsNeeded_;
  Ref<Object> evolveButton_;
  Ref<Label> evolvePrice_;
  Ref<Object> gemHint_;
  Ref<Object> droneDecoration_;
  Ref<Image> previewPicture_;
  Ref<Object> freeOffer_;
  Ref<Label> freePrice_;
  Ref<Label> levelHint_;

  // The show.
  Ref<Object> OBJ_EvolveMenu;
  Ref<Object> showTitle_;
  Ref<Label> showName_;
  Ref<Image> showCrest_;
  Ref<Object> showCapCaption_;
  Ref<Label> showCapBefore_;
  Ref<Object> showCapArrow_;
  Ref<Label> TXT_maxlevel;
  Ref<Object> fighterBackground_;
  Ref<Object> droneBackground_;
  Ref<Object> showSkillCaption_;
  Ref<Object> showSkill_;
  Ref<SkillPanel> showSkillPanel_;
  Ref<Object> showSkillGlow_;
  Ref<Object> showFlash_;
  Ref<Object> showBurst_;
  Ref<Object> showCharge_;
};
