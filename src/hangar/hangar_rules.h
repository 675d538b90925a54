#pragma once

#include <array>
#include <string_view>
#include <utility>

// The hangar's numbers: what levels, grades, boxes and abilities cost and give. Nothing here needs
// a scene.

enum class CraftKind { Fighter, Drone };

inline constexpr int kTopGrade = 6;
inline constexpr int kNoPrice = 9'999'999;
// No level is taken above this from a save: far above every grade's cap, and low enough that no
// price or power worked out from a level overflows.
inline constexpr int kLevelCeiling = 100'000;

// A fighter's cap and next evolve at its grade, before or after the half step; a drone's at its
// grade.
struct GradeNeeds {
  int maxLevel;
  int pieces;
  int gems;
};
GradeNeeds FighterGradeNeeds(int grade, bool plus);
GradeNeeds DroneGradeNeeds(int grade);

// The coins of the next drone level. Fighters pay Get_UpgradeCoin.
int DroneLevelPrice(int level);

// The attack and HP a hangar card shows at a level: eight and four a level. A craft not yet raised
// flies at least as strong as at level 1, so level 0 shows level 1's numbers rather than zeros.
struct CardStats {
  int attack;
  int hp;
};
CardStats ShownStats(int level);

// Level-ups cost nothing while the first fighter (drone) is below level 3, to teach the button.
bool IsFreeFighterLevel(int firstFighterLevel, int planeStage);
bool IsFreeDroneLevel(int firstDroneLevel, int equippedDrone);

// Percentages that grades add: a fighter's to its attack and HP; a drone's to its missiles and,
// for some, to the fighter it flies with.
struct Passives {
  float attack = 0;
  float hp = 0;
  float missile = 0;
};
Passives FighterPassives(int fighter, int grade);
Passives DronePassives(int drone, int grade, int equippedFighter);

// Why an evolve is refused, tested in this order; None lets it happen.
enum class EvolveRefusal { None, TopGrade, Pieces, Gems, Level };
struct EvolveState {
  int grade;
  bool plus;
  int level;
  int pieces;
  int gems;
};
EvolveRefusal CheckEvolve(CraftKind kind, const EvolveState& state, int price);

// A fighter's next step within its grades: the half step, then the next grade.
struct FighterStep {
  int grade;
  bool plus;
};
FighterStep NextFighterStep(int grade, bool plus);
bool IsTopStep(CraftKind kind, int grade, bool plus);

// The letters before and after an evolve, as the preview shows them.
std::pair<std::string_view, std::string_view> EvolveLabels(CraftKind kind, int grade, bool plus);
std::string_view GradeLetter(int grade);

// Skills: six slots a craft, slot k earned at grade k.
inline constexpr int kSkillSlots = 6;
int SkillIcon(CraftKind kind, int craft, int slot);
struct SkillText {
  bool fighterTable;
  int entry;
  std::string_view bonus;
};
SkillText SkillDescription(CraftKind kind, int craft, int slot);
// Whether the new-skill panel of an evolve tells this slot of this craft: only the slots a craft
// can still reach from the grade it starts at (slot 1 for the first two, slot 2 for the first four,
// slot 3 for the first six, slots 4 and 5 for all).
bool TellsNewSkill(int craft, int slot);

// Supply boxes.
inline constexpr int kSingleBoxGems = 12;
inline constexpr int kFiveBoxGems = 60;
inline constexpr int kPiecesPerDraw = 10;
inline constexpr int kChanceUpSlots = 4;
enum SupplyGroup : int { SupplyGroup_All, SupplyGroup_ChanceUp };
enum SupplyType : int {
  SupplyType_PlaneSupply1,
  SupplyType_PlaneSupply5,
  SupplyType_DroneSupply1,
  SupplyType_DroneSupply5
};

// One draw: any of the eight, or one of the four picks. The first fighter draw ever gives the
// first fighter.
int DrawCraft(SupplyGroup group, const std::array<int, kChanceUpSlots>& picks, bool firstEver);

// The exchange of keys for pieces.
inline constexpr int kKeysPerBundle = 10;
inline constexpr int kPiecesPerBundle = 3;
int BundlesFor(int keys);

// Abilities: four tracks of eight ranks, paid in stones and coins.
inline constexpr int kAbilityTracks = 4;
inline constexpr int kAbilityRanks = 8;
struct AbilityCost {
  int stones;
  int coins;
};
AbilityCost Check_NeedCoin(int rank);
