#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/services/date_time.h"

class Roulette;

// One of the shop's free rewards: the free claim, the advertisement claim, the count or the
// cooldown, and the badge.
class FreeRewardTile : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Object> freeButton;
  Ref<Button> adButton;
  Ref<Label> remaining;
  Ref<Object> badge;
};

// The kinds of free shop rewards, in the order the shop shows them.
enum FreeKind : int { Free_Gem, Free_Coin, Free_SupplyPlane, Free_SupplyDrone, kFreeKindCount };

// The lobby's random box: a few wheel spins a day, each paid by an advertisement and followed by a
// cooldown, a free first spin for life, a mission of ten spins, and the shuffle box, which spends a
// spin on a highlight hopping over six slots. It also keeps the shop's four free rewards a day,
// which share its start, stop and lock.
class RandomBox : public Component {
 public:
  static constexpr int kShuffleSlots = 6;
  static constexpr int kMissionSpins = 10;

  // The shuffle box's slot for a draw of 1 to 99.
  static int ShuffleSlotFor(int draw);

  void Start_RandomBox();
  void Start_RandomBoxTimer();
  void Stop_RandomBoxTimer();
  void Lock_AdButton();
  void Check_Alarm();

  void Go_RandomBox();
  void Close_RandomBox();
  void ShowWheelPage();
  void ShowShufflePage();

  // The wheel's hand-off.
  void Start_Roulette();
  void Get_RouletteReward(int spinRewrad);
  void Get_RouletteRewardFree();

  void RandomBoxMission();
  void GetMissionReward();
  void Go_RandomBoxMission();
  void Close_RandomBoxMission();

  void StartRandomBox();
  void GetReward();
  void Check_RandomReward();

  // The shop's free rewards.
  void Start_FreeReward();
  void Get_FreeGem() { FreeClaim(Free_Gem); }
  void Get_FreeCoin() { FreeClaim(Free_Coin); }
  void Get_FreeSupplyPlane() { FreeClaim(Free_SupplyPlane); }
  void Get_FreeSupplyDrone() { FreeClaim(Free_SupplyDrone); }
  void Get_FreeGemAd() { AdClaim(Free_Gem); }
  void Get_FreeCoinAd() { AdClaim(Free_Coin); }
  void Get_FreeSupplyPlaneAd() { AdClaim(Free_SupplyPlane); }
  void Get_FreeSupplyDroneAd() { AdClaim(Free_SupplyDrone); }

  void Bind(Binder& bind) override;
  void OnStart() override;

  int NUM_RemainingTime = 5;
  int maxWatchAd = 5;
  int maxWatchAd_Shop = 4;
  int TargetTime = 7200;
  int TargetTime_Shop = 300;
  int NUM_ResultReward = 0;
  int NUM_previous = 0;
  int NUM_RandomResult = 0;
  Ref<Object> OBJ_MainShopAlarm;
  Ref<Object> OBJ_FreeReward;

 private:
  static constexpr int kCooldownSeconds = 300;

  // Cooldowns count on the device clock; the daily allowances, on the trusted one.
  static DateTime Now();
  static std::string MinutesAndSeconds(std::int64_t seconds);
  // Hidden while a spin or a shuffle is under way.
  static Object* LobbyIconBar();
  // While the wheel or the shuffle runs and until it pays, the menu holds the player: no back key,
  // no icon bar, no counter that leads to a shop, and no turning to the other page.
  void HoldMenu(bool held);
  // The cooldown to the next draw; false once the day's draws are used up.
  bool CoolDownAfterDraw();
  // The wheel's and the shuffle's caption, and the lobby's countdown.
  void ShowCaption(const std::string& caption, const std::string& lobby = "");

  Routine DailyTimer();
  Routine RandomSelect();
  Routine FreeCooldown(int kind);
  void End_FreeRoulette();
  void SpinsUsedUp();
  void SpinsReady();
  void TakeSpin();
  void SetSpinControls(bool usable);
  void ShowRemaining();
  void FreeClaim(int kind);
  void AdClaim(int kind);
  void GrantFree(int kind);
  void WriteCount(int kind, int count);
  void StartFreeCooldown(int kind);
  void StopFreeCooldowns();

  std::array<Ref<FreeRewardTile>, kFreeKindCount> free_;
  std::array<bool, kFreeKindCount> cooling_{};
  bool held_ = false;

  Ref<Roulette> roulette;
  Ref<Object> OBJ_RamdomBox;
  Ref<Object> wheelPage_;
  Ref<Object> shufflePage_;
  Ref<Object> wheelTabOn_;
  Ref<Object> shuffleTabOn_;
  std::array<Ref<Object>, kShuffleSlots> OBJ_randomReward;
  Ref<Object> OBJ_rewardSelect;
  Ref<Button> BTN_adWatch;
  Ref<Button> shuffleButton_;
  Ref<Object> BTN_reardGet;
  Ref<Object> OBJ_resultEff;
  Ref<Label> TXT_delayTimeLobby;
  Ref<Label> TXT_delayTime;
  Ref<Label> shuffleCaption_;
  Ref<Label> TXT_RemainingTime;
  Ref<Object> OBJ_RamdomBoxMission;
  Ref<Label> missionText_;
  Ref<Slider> Slider_RandomBox;
  Ref<Object> OBJ_GetRewardBtn;
  Ref<Object> OBJ_missionDoneEff;
  Ref<Object> OBJ_ShopAlarm;
  Ref<Object> OBJ_ShopAlarm_medal;
  Ref<Object> OBJ_SupplyAlarm;
  Ref<Object> OBJ_SupplyAlarm_medal;
};
