#pragma once

#include "platform/platform.h"

// What follows the loss of the fighter: the offer to continue, twice a run, and the game over.
class ContinueOffer : public Component {
 public:
  void ContinueStart();
  void Continue_Gem();

  // The advertisement has been watched.
  void Continue_AD();

  void GameOver();
  void Go_GameoverHome();
  void Go_GameoverReplay();
  void GameoverAd();

  // Ends the offer or the game over wherever it stands.
  void ContinueStop();

  void Bind(Binder& bind) override;

 private:
  Routine ContinueCount();
  void ShowOffer();
  void Continue();
  Routine GameOver2();

  Ref<Object> OBJ_ContinueMenu;
  Ref<Button> continueGemButton_;
  Ref<Button> continueAdButton_;
  Ref<Label> continuePrice_;
  Ref<Object> continueHint_;
  Ref<Label> TXT_countNember;
  Ref<Object> OBJ_homeBtn;
  Ref<Object> gameOverButtons_;
};
