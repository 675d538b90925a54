/*
 * Offers one buff at a time: kBuffPref keeps the chosen one, while GM->NUM_BuffAd carries the
 * candidate. Both kinds of claim set the candidate and end in Get_Buff, which stores it, at once
 * for the free claim and after the advertisement for the other. On_BuffUi draws from the stored
 * value alone.
 */
#include "core/buff.h"

#include "core/core_prefs.h"
#include "core/game_mnger.h"
#include "core/popup.h"
#include "settings/localizing_mnger.h"
#include "shop/admob_ad_manager.h"

REGISTER_COMPONENT(Buff);

namespace {

int StoredBuff() {
  return kBuffPref.Index(Buff_Bomb + 1);
}

}  // namespace

void Buff::Bind(Binder& bind) {
  BIND(OBJ_BuffAd, adChoices_, freeChoices_, chosenBuff_, noBuff_, buffGlow_, chosenBuffIcon_,
       chosenBuffText_, TXT_NeedEnergyBuff);
  OPERATIONS(&Buff::Go_Buff, &Buff::Close_Buff, &Buff::Go_BuffAd, &Buff::Get_BuffFree);
}

void Buff::Go_Buff() {
  GM->OK_BuffAdPopup = true;
  GM->AS_click->Play();
  buffGlow_->Hide();
  DropIn(OBJ_BuffAd);
  GM->NUM_BuffAd = StoredBuff();
  On_BuffUi();
  TXT_NeedEnergyBuff->SetText(GM->OK_PremiumMember ? GM->LocalMng->STR_upgrade[12]
                                                   : fmt::format("X{}", GM->NUM_needEnergy));
}

void Buff::Close_Buff() {
  OBJ_BuffAd->Hide();
  GM->OK_BuffAdPopup = false;
}

void Buff::Go_BuffAd(int ad_buff) {
  // Only the candidate changes here. If no reward follows, Go_Buff and TakeBombBuff read the
  // stored buff back over it.
  GM->NUM_BuffAd = ad_buff;
  GM->adMnger->ShowRewardedAd(AdReward_Buff);
}

void Buff::Get_BuffFree(int ad_buff) {
  GM->NUM_BuffAd = ad_buff;
  Get_Buff();
}

void Buff::Get_Buff() {
  kBuffPref.Set(GM->NUM_BuffAd);
  On_BuffUi();
  GM->AS_Unlock->Play();
  buffGlow_->Restart();
}

void Buff::On_BuffUi() {
  // A used-up bomb is stored as Buff_None, not deleted, so the pref still exists and the free
  // choices do not come back.
  freeChoices_->SetActive(!kBuffPref.Exists());
  adChoices_->SetActive(kBuffPref.Exists());
  const int buff = StoredBuff();
  chosenBuff_->SetActive(buff != Buff_None);
  noBuff_->SetActive(buff == Buff_None);
  const LocalizingMnger& texts = *GM->LocalMng;
  if (buff == Buff_Bomb) {
    chosenBuffIcon_->sprite = Sprite("icons/bomb");
    chosenBuffText_->SetText(texts.STR_skillDrone[2]);
  } else {
    chosenBuffIcon_->sprite = Sprite(buff == Buff_HP ? "icons/hp" : "icons/attack");
    chosenBuffText_->SetText(texts.STR_skill[buff == Buff_HP ? 0 : 1] + " +30%");
  }
}

// Attack and HP give false and stay stored, but NUM_BuffAd then holds them for the run.
bool Buff::TakeBombBuff() {
  GM->NUM_BuffAd = StoredBuff();
  if (GM->NUM_BuffAd != Buff_Bomb) {
    return false;
  }
  GM->NUM_BuffAd = Buff_None;
  kBuffPref.Set(Buff_None);
  return true;
}
