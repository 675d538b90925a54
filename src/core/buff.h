#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// The popup before a mode's run, where an advertisement buys more attack, more HP or a bomb. The
// very first buff is free. A buff counts only once it is stored.
class Buff : public Component {
 public:
  void Go_Buff();
  void Close_Buff();

  void Go_BuffAd(int ad_buff);
  void Get_BuffFree(int ad_buff);

  // The advertisement has been watched.
  void Get_Buff();

  // Whether the stored buff is the bomb, which this uses up.
  bool TakeBombBuff();

  void Bind(Binder& bind) override;

 private:
  void On_BuffUi();

  Ref<Object> OBJ_BuffAd;
  Ref<Object> adChoices_;
  Ref<Object> freeChoices_;
  Ref<Object> chosenBuff_;
  Ref<Object> noBuff_;
  Ref<Object> buffGlow_;
  Ref<Image> chosenBuffIcon_;
  Ref<Label> chosenBuffText_;
  Ref<Label> TXT_NeedEnergyBuff;
};
