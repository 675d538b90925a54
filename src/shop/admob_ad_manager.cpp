#include "shop/admob_ad_manager.h"

REGISTER_COMPONENT(AdmobAdManager);

void AdmobAdManager::Bind(Binder& bind) {
  OPERATIONS(&AdmobAdManager::ShowRewardedAd);
}

void AdmobAdManager::ShowRewardedAd(AdRewardCode) {}

void AdmobAdManager::Check_AdRemove() {}

void AdmobAdManager::ShowBanner_Exit() {}

void AdmobAdManager::HideBanner_Exit() {}
