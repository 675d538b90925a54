#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// How one stage boss differs from the others: which pieces are its gates, what each phase turns on
// and off, how it moves, and the fans, spawners and timetables it fires. StageBoss plays it.

// The lists of pieces a boss template names. A boss uses those its layout needs.
enum class Rack : unsigned char {
  Weapon,    // OBJ_weapon
  Main,      // OBJ_weaponMain
  Phase1,    // OBJ_weaponPhase1
  Phase2,    // OBJ_weaponPhase2
  Phase3,    // OBJ_weaponPhase3
  Center,    // OBJ_weaponCenter
  RealMain,  // OBJ_MainWeapon
  FakeMain,  // OBJ_MainFakeWeapon
  Bomb,      // OBJ_EnemyBomb
  Rocket,    // OBJ_Roket
  Laser,     // OBJ_Laser
};

struct Piece {
  Rack rack = Rack::Weapon;
  int index = 0;
};

constexpr Piece W(int index) {
  return {Rack::Weapon, index};
}
constexpr Piece M(int index) {
  return {Rack::Main, index};
}
constexpr Piece P1(int index) {
  return {Rack::Phase1, index};
}
constexpr Piece P2(int index) {
  return {Rack::Phase2, index};
}
constexpr Piece P3(int index) {
  return {Rack::Phase3, index};
}
constexpr Piece C(int index) {
  return {Rack::Center, index};
}
inline constexpr Piece kRealMain{Rack::RealMain, 0};
inline constexpr Piece kFakeMain{Rack::FakeMain, 0};

// One thing a phase does. Pieces must stand where the verb does not say "if there".
enum class Verb : unsigned char {
  On,
  Off,
  OffIfThere,
  Silence,    // the piece's gun stops its bursts and stays shown, if the piece is there
  ShootDown,  // the piece's enemy dies as if shot down, if the piece is there
  GunOn,      // the gun component of the piece is enabled
  GunOff,
  ParentOffIfThere,  // the object that holds the piece is hidden, if the piece is there
  Follow,            // the piece moves under `other`, keeping its place, and goes with it
  StartFan,          // fan `count` of the table
  StopFans,
  StartTurret,   // the piece turns toward the fighter at rate `amount`
  StartSpawner,  // spawner `count` of the table
  StopSpawners,
  StartTimetable,  // timetable `count` of the table
  StopTimetables,
  StartRiser,  // the piece rides up and down until it is shot down
  Slide,       // the piece's local x by `amount` over `seconds`, back and forth for ever
  Bob,         // the boss's local y by `amount` over `seconds`, back and forth for ever
  Sink,        // the boss's local y by `amount` over `seconds`, once, slowing at the end
  HolderSink,  // the same for the boss's holder
  Drift,       // leaves the sway for a wide drift across the screen
  Vibrate,     // `count` milliseconds
};

struct Step {
  Verb verb;
  Piece piece{};
  float amount = 0;
  float seconds = 0;
  int count = 0;
  Piece other{};
};

// A sweep of shots over 120 degrees from one gun, handing over to the next fan when done.
struct FanSpec {
  enum class FirstWait : unsigned char { Pause, HalfPause, FireTimes, Fixed };

  Piece gun;
  float startAngle = 120;
  bool clockwise = false;  // from 240 down, instead of from 120 up
  bool oneFewer = false;   // the gun's shot count less one, spread as wide
  FirstWait firstWait = FirstWait::Pause;
  float firstFactor = 1;  // of the fire time, or the fixed seconds
  bool missiles = false;
  bool turnsGun = false;     // turns the gun object, not its muzzle; plays the gun's own sound
  bool pausesAfter = false;  // waits the gun's pause after the last shot before handing over
  int next = 0;
};

// A spawner: copies of one template on a cycle whose beat depends on the difficulty.
struct SpawnerSpec {
  enum class Kind : unsigned char { Escort, Rocket, Laser };
  struct Row {
    Vec3 at;
    float beats = 1;  // the wait is beats x time + extra
    float extra = 0;
  };

  Kind kind = Kind::Escort;
  std::array<float, 3> beat{};  // Easy, Normal, Hard; anything else takes Easy's
  float firstWait = 1;
  std::vector<Row> rows;
};

// A one-way timetable: each row shows its pieces, then waits.
struct TimetableSpec {
  struct Row {
    std::vector<Piece> shown;
    float wait = 0;
  };
  std::vector<Row> rows;
};

struct BossTable {
  // The role of its achievement among the settings; bosses 13 and 14 share one.
  std::string_view achievement;

  // The page turns at or below this share of the full HP.
  float pageShare = 0.5f;

  // World x of the endless sway; 0 for none.
  float sway = -1;

  // After the sway begins, before the first pass of the shield.
  std::vector<Step> startUp;

  // Gates that react when lost, in the order of their latches.
  std::vector<Step> gateLoss;
  std::vector<Piece> gates;

  // A two-step shield: the first break comes when these are gone, the break-open 1 s later at the
  // earliest, once `opensWhenGone` are gone too.
  std::vector<Piece> firstPair;
  std::vector<Step> firstBreak;

  // The break-open comes when all of these are gone.
  std::vector<Piece> opensWhenGone;

  // A second stage of the shield, once these are gone.
  std::vector<Piece> revealWhenGone;
  std::vector<Step> reveal;

  // A part with its own enemy that is shielded and released with the boss.
  bool hasRider = false;
  Piece rider{};

  // The shield drops 1 s after the last gate, not at once.
  bool shieldDropsLate = false;

  std::vector<Step> breakOpen;

  Piece pageCentre{};
  bool pageVibrates = false;
  std::vector<Step> page;

  // The destruction's first step, in place of its shots and pieces.
  std::vector<Step> ruin;
  Piece blastCentre{};
  Piece endCentre{};
  Vec3 endOffset{0, -1, -1};

  // The destruction leaves the boss's own moves running (a sink goes on).
  bool keepsMoving = false;
  int lastVibration = 20;

  std::vector<FanSpec> fans;
  std::vector<SpawnerSpec> spawners;
  std::vector<TimetableSpec> timetables;
};
