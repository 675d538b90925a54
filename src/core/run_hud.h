#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

// What the play screen says about the run: HP, kills and coins in percent, the kill banner, the
// boss warning and the buffs in force.
class RunHud : public Component {
 public:
  void ResetForRun();

  void Hp_Text();
  void Count_EnemyDestroy();
  void Count_Coins();

  // The banner, when the last kill made exactly 30, 60 or 90 %.
  void DestroyTitle();

  // The captions beside the buff icons, for 2 s.
  void On_BuffText();

  // The side panels and the bomb and skill buttons, which the boss warning hides.
  void ShowControls(bool shown);

  void Bind(Binder& bind) override;

  Ref<Object> OBJ_GameplayUI_L;
  Ref<Object> OBJ_GameplayUI_R;
  Ref<Object> OBJ_GameplayUI_Item;
  Ref<Object> OBJ_BossWarning;
  Ref<Object> Eff_DestroyTitle;
  Ref<Label> TXT_infinityScore;
  Ref<Label> TXT_infinityTimer;

  // Attack, HP and drone attack, each with its caption.
  std::array<Ref<Object>, 3> OBJ_BuffIcon;
  std::array<Ref<Label>, 3> buffCaption;

 private:
  void Off_BuffText();

  Ref<Label> TXT_PlayerHp;
  Ref<Label> TXT_DestroyEnemyCount;
  Ref<Label> TXT_CollectCoins;
  Ref<Object> missionGauges_;
  Ref<Object> killMark_;
  Ref<Object> coinMark_;
  Ref<Object> killBanner_;
  Ref<Label> TXT_DestroyTitle;
  Ref<Label> TXT_DestroyTitleInfo;
};
