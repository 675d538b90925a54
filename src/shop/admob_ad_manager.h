#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

// What a rewarded advertisement pays, handed to ShowRewardedAd and back to the granting subject.
enum AdRewardCode : int {
  AdReward_RandomBox,
  AdReward_Continue,
  AdReward_CoinX2Popup,
  AdReward_Energy,
  AdReward_ChallengeReplay,
  AdReward_SpecialMissionReplay,
  AdReward_ShopFreeGem,
  AdReward_ShopFreeCoin,
  AdReward_FreeSupplyPlane,
  AdReward_FreeSupplyDrone,
  AdReward_WeeklyBossReplay,
  AdReward_Buff,
  AdReward_CoinX2,
  kAdRewardCount,
};

// The advertisements of the first network: the rewarded one, which falls back on the second
// network, the interstitial, the hidden bottom banner and the exit popup's banner. Nothing is
// requested before the consent step has started this layer.
class AdmobAdManager : public Component {
 public:
  static constexpr float kLockSeconds = 10;

  // Returns at once. The reward comes later through AdReward, or never.
  void ShowRewardedAd(int Num_Ad);
  // Pays the reward of Num_ad to the subject that owns it.
  void AdReward();
  void LoadAd_RewardAd();
  void DestroyAd();

  // Neither network could show one: a toast, and the free rewards locked for a while.
  void AdFailed_Message();
  void ShowAndroidToastMessage(const std::string& message);
  void Hide_Toast();

  // Advertisements are removed in the VIP edition, and once the first-purchase reward is taken.
  void Check_AdRemove();

  void Load_InterstitialAd();
  void ShowInterstitialAd();
  // A chance for an interstitial: every second one shows, and none after a rewarded pay-out.
  void ShowAdIfNeeded();

  // The bottom banner is loaded but never shown.
  void CreateBannerView();
  void LoadAd_Banner();
  void DestroyAd_Banner();
  void ShowBanner() {}
  void HideBanner() {}

  void CreateBannerView_Exit();
  void LoadAd_BannerExit();
  void DestroyAd_BannerExit();
  // Show and hide the exit popup, with or without its banner.
  void ShowBanner_Exit();
  void HideBanner_Exit();

  // After the consent step.
  void Start_Admob();
  void Start_LoadAd();

  void Bind(Binder& bind) override;

  bool Ok_GDPR = false;
  bool is_AdRemove = false;
  int Num_ad = 0;
  std::string Str_AdInfo;

  std::string _adUnitId;
  std::string _adUnitId_VIP;
  std::string _adUnitId_Interstitial;

 private:
  Routine Lock_AdBtn();
  void ShowLockCovers(bool shown);
  bool BannerExitExists() const;

  bool bannerExists_ = false;
  bool bannerExitExists_ = false;

  Ref<Object> OBJ_ToastUi;
  Ref<Label> toastText_;
  Ref<Object> OBJ_ExitMenu;
  Ref<Object> OBJ_ExitMenuBanner;
  // The covers over the free rewards that advertisements pay: the wheel, coins, gems, and the
  // fighter and drone supplies. Their screens may lack them.
  Ref<Object> OBJ_RandomBoxLockBtn;
  Ref<Object> OBJ_FreeCoinLockBtn;
  Ref<Object> OBJ_FreeGemLockBtn;
  Ref<Object> OBJ_FreePlaneLockBtn;
  Ref<Object> OBJ_FreeDroneLockBtn;
};
