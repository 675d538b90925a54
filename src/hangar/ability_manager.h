#pragma once

#include <array>
#include <vector>

#include "hangar/hangar_rules.h"
#include "platform/platform.h"

// The four permanent ability tracks: rows of ranks bought one after another with growth stones
// and coins, a popup that tells each rank, and the badges of what can be bought now.
class AbilityManager : public Component {
 public:
  void Go_Ability();
  void Check_AbilityAlarm();
  void Check_AbilityAllBtn();
  void Go_AbilityInfo1(int level) { Go_AbilityInfo(0, level); }
  void Go_AbilityInfo2(int level) { Go_AbilityInfo(1, level); }
  void Go_AbilityInfo3(int level) { Go_AbilityInfo(2, level); }
  void Go_AbilityInfo4(int level) { Go_AbilityInfo(3, level); }
  void Go_AbilityInfo(int track, int level);
  void Get_Ability();
  void Close_AbilityInfo();

  void Bind(Binder& bind) override;
  void OnStart() override;

  int NUM_alarmAbility = 0;
  int NUM_currentAbility = 0;
  int NUM_needStone = 0;
  int NUM_needCoins = 0;

 private:
  // One rank's button: its plate, emblem, lock and the mark that it can be bought.
  struct RankButton {
    Ref<Object> button;
    Ref<Image> plate;
    Ref<Image> icon;
    Ref<Object> lock;
    Ref<Object> canBuy;
  };
  using Track = std::vector<RankButton>;

  void DrawTrack(int track);
  int RankOf(int track) const;
  int RowLength(int track) const { return static_cast<int>(tracks_[track].size()); }
  std::string TrackName(int track) const;

  std::array<std::vector<Ref<Object>>, kAbilityTracks> trackButtons_;
  std::array<Track, kAbilityTracks> tracks_;
  Ref<Object> OBJ_AbilityMenu;
  Ref<Object> OBJ_AbilityPopup;
  Ref<Object> stonesShort_;
  Ref<Label> popupTitle_;
  Ref<Label> popupEffect_;
  Ref<Image> popupIcon_;
  Ref<Button> getButton_;
  Ref<Object> ownedMark_;
  Ref<Object> costLine_;
  Ref<Label> TXT_needStone;
  Ref<Label> TXT_needCoins;
  Ref<Label> stoneCounter_;
  Ref<Object> Eff_GetAbility;
};
