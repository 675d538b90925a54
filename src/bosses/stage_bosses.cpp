// The fourteen stage bosses: each is the machine of StageBoss with its own table. A table lists
// only what the boss does; the machine supplies the shield, the shakes, the page explosion and the
// destruction around it.

#include "bosses/stage_bosses.h"

namespace {

using enum Verb;
using Kind = SpawnerSpec::Kind;
using Wait = FanSpec::FirstWait;

Step On_(Piece piece) {
  return {On, piece};
}
Step Off_(Piece piece) {
  return {Off, piece};
}
Step OffIfThere_(Piece piece) {
  return {OffIfThere, piece};
}
Step ShootDown_(Piece piece) {
  return {ShootDown, piece};
}
Step Silence_(Piece piece) {
  return {Silence, piece};
}
Step Bob_(float by, float seconds) {
  return {Bob, {}, by, seconds};
}
Step Sink_(float by, float seconds) {
  return {Sink, {}, by, seconds};
}
Step Fan_(int index) {
  return {StartFan, {}, 0, 0, index};
}
Step Turret_(Piece piece, float rate) {
  return {StartTurret, piece, rate};
}
Step Spawner_(int index) {
  return {StartSpawner, {}, 0, 0, index};
}
Step Timetable_(int index) {
  return {StartTimetable, {}, 0, 0, index};
}

// Boss 01: a battleship without sway whose gates carry guns; at half HP it sinks away slowly,
// and goes on sinking through its destruction.
const BossTable kBoss01{
    .achievement = "boss_1",
    .sway = 0,
    .startUp = {On_(W(7))},
    .gates = {W(1), W(2)},
    .opensWhenGone = {W(1), W(2)},
    .breakOpen = {On_(W(0)), Off_(W(7)), On_(W(3))},
    .pageCentre = W(0),
    .pageVibrates = true,
    .page = {Off_(W(0)), On_(W(4)), Sink_(-3, 10)},
    .ruin = {Silence_(W(1)), Silence_(W(2)), Off_(W(3)), Off_(W(4))},
    .blastCentre = W(0),
    .endCentre = W(0),
    .endOffset = {0, 0, -1},
    .keepsMoving = true,
};

// Boss 02: at half HP it leaves its sway for a wide drift while it sinks.
const BossTable kBoss02{
    .achievement = "boss_2",
    .gates = {W(1), W(2)},
    .opensWhenGone = {W(1), W(2)},
    .breakOpen = {On_(W(3)), Off_(W(5)), On_(W(6))},
    .pageCentre = W(0),
    .page = {Off_(W(3)), On_(W(7)), {Drift}, Sink_(-3, 10)},
    .ruin = {Off_(W(3)), Off_(W(4)), Off_(W(6)), Off_(W(7))},
    .blastCentre = W(0),
    .endCentre = W(0),
    .lastVibration = 5,
};

// Boss 03: its break-open adds two pods that the destruction shoots down if they still stand.
const BossTable kBoss03{
    .achievement = "boss_3",
    .gates = {W(2), W(3)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {On_(W(5)), On_(W(4))},
    .pageCentre = W(0),
    .page = {Off_(W(0)), On_(W(1)), On_(W(6)), Bob_(-3, 6)},
    .ruin = {ShootDown_(W(4)), ShootDown_(W(5)), Silence_(W(1)), Off_(W(6))},
    .blastCentre = W(0),
    .endCentre = W(0),
};

// Boss 04: two pairs of gates, then a homing turret at the heart of its effects.
const BossTable kBoss04{
    .achievement = "boss_4",
    .gates = {W(0), W(1), W(2), W(3)},
    .firstPair = {W(0), W(1)},
    .firstBreak = {On_(W(4)), On_(W(5))},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {Off_(W(4)), Off_(W(5)), On_(W(6)), On_(W(7)), Turret_(W(10), 3), On_(W(8))},
    .pageCentre = W(10),
    .page = {Off_(W(8)), On_(W(9)), Bob_(-4, 3)},
    .ruin = {ShootDown_(W(6)), ShootDown_(W(7)), Off_(W(9))},
    .blastCentre = W(10),
    .endCentre = W(10),
};

// Boss 05: two pairs of gates, a slow turret from the start and a quick one from the break-open,
// and two missile fans that take turns.
const BossTable kBoss05{
    .achievement = "boss_5",
    .sway = -2,
    .startUp = {Turret_(W(9), 1)},
    .gates = {W(0), W(1), W(2), W(3)},
    .firstPair = {W(0), W(1)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {On_(W(4)), On_(W(5)), Fan_(0), Turret_(W(8), 3), On_(W(6))},
    .pageCentre = W(10),
    .page = {Off_(W(6)), On_(W(7)), Bob_(-4, 3)},
    .ruin = {{StopFans}, Off_(W(7))},
    .blastCentre = W(10),
    .endCentre = W(8),
    .fans = {{.gun = W(10), .missiles = true, .next = 1},
             {.gun = W(11),
              .startAngle = 240,
              .clockwise = true,
              .firstWait = Wait::FireTimes,
              .firstFactor = 2,
              .missiles = true,
              .next = 0}},
};

// Boss 06: bullet fans from the start, a chain of three after the page, and a sub-turret that
// rides its rail once the shield is down. The shield drops 1 s after the last gate.
const BossTable kBoss06{
    .achievement = "boss_6",
    .sway = -2,
    .startUp = {Fan_(0)},
    .gates = {W(0), W(1)},
    .opensWhenGone = {W(0), W(1)},
    .hasRider = true,
    .rider = W(3),
    .shieldDropsLate = true,
    .breakOpen = {{StartRiser, W(3)}},
    .pageCentre = W(2),
    .page = {{StopFans}, Fan_(2), Bob_(-4, 3)},
    .ruin = {{StopFans}},
    .blastCentre = W(4),
    .endCentre = W(4),
    .fans = {{.gun = W(2), .next = 1},
             {.gun = W(2),
              .startAngle = 240,
              .clockwise = true,
              .oneFewer = true,
              .firstWait = Wait::FireTimes,
              .firstFactor = 4,
              .next = 0},
             {.gun = W(5), .firstWait = Wait::HalfPause, .next = 3},
             {.gun = W(5),
              .startAngle = 240,
              .clockwise = true,
              .oneFewer = true,
              .firstWait = Wait::FireTimes,
              .firstFactor = 2,
              .next = 4},
             {.gun = W(5), .firstWait = Wait::FireTimes, .firstFactor = 2, .next = 2}},
};

// Boss 07: its break-open adds two side sets to the first; the page swaps the first for the second.
const BossTable kBoss07{
    .achievement = "boss_7",
    .gates = {W(2), W(3)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {On_(W(5)), On_(W(4))},
    .pageCentre = W(0),
    .page = {Off_(W(0)), On_(W(1)), Bob_(-3, 6)},
    .ruin = {OffIfThere_(W(4)), OffIfThere_(W(5)), Off_(W(1)), Off_(W(6)), Off_(W(7))},
    .blastCentre = W(0),
    .endCentre = W(0),
};

// Boss 08: the plainest of them.
const BossTable kBoss08{
    .achievement = "boss_8",
    .gates = {W(2), W(3)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {Off_(W(0)), On_(W(1)), On_(W(6))},
    .pageCentre = W(0),
    .page = {On_(W(5)), On_(W(4)), Bob_(-3, 3)},
    .ruin = {OffIfThere_(W(4)), OffIfThere_(W(5)), Off_(W(1)), Off_(W(6))},
    .blastCentre = W(0),
    .endCentre = W(0),
};

// Boss 09: its page two fires two mirrored sweeps in turn.
const BossTable kBoss09{
    .achievement = "boss_9",
    .gates = {P1(0), P1(1)},
    .opensWhenGone = {P1(0), P1(1)},
    .breakOpen = {On_(P2(0)),
                  On_(P2(1)),
                  {Follow, P1(2), 0, 0, 0, P2(0)},
                  {Follow, P1(3), 0, 0, 0, P2(1)},
                  {GunOn, M(1)},
                  On_(M(0))},
    .pageCentre = M(0),
    .page = {Off_(M(0)), On_(M(4)), On_(M(2)), On_(M(3)), Fan_(0), Bob_(-3, 3)},
    .ruin = {ShootDown_(P2(0)),
             ShootDown_(P2(1)),
             {GunOff, M(1)},
             Off_(M(4)),
             Off_(M(2)),
             Off_(M(3)),
             {StopFans}},
    .blastCentre = M(0),
    .endCentre = M(0),
    .fans = {{.gun = M(2),
              .firstWait = Wait::Fixed,
              .firstFactor = 0.5f,
              .turnsGun = true,
              .pausesAfter = true,
              .next = 1},
             {.gun = M(3),
              .startAngle = 240,
              .clockwise = true,
              .firstWait = Wait::Fixed,
              .firstFactor = 0.5f,
              .turnsGun = true,
              .pausesAfter = true,
              .next = 0}},
};

// Boss 10: four gates, two on sliding claws; it advances when the shield breaks, and never bobs.
const BossTable kBoss10{
    .achievement = "boss_10",
    .startUp = {{Slide, P1(0), 1.8f, 1}, {Slide, P1(1), -1.8f, 1}},
    .gates = {P1(0), P1(1), P1(2), P1(3)},
    .opensWhenGone = {P1(0), P1(1), P1(2), P1(3)},
    .breakOpen = {Sink_(-6, 5), On_(P2(0)), On_(P2(1)), {GunOn, M(1)}, On_(M(0))},
    .pageCentre = M(0),
    .page = {Off_(M(0)), On_(M(2)), Off_(P2(0)), Off_(P2(1)), On_(P2(2)), On_(P2(3))},
    .ruin = {ShootDown_(P2(2)), ShootDown_(P2(3)), {GunOff, M(1)}, Off_(M(2))},
    .blastCentre = M(0),
    .endCentre = M(0),
};

// Boss 11: a dummy main weapon that the first gate's loss swaps for the real one; page at 60 %.
const BossTable kBoss11{
    .achievement = "boss_11",
    .pageShare = 0.6f,
    .sway = -2,
    .gateLoss = {Off_(kFakeMain), On_(kRealMain), On_(W(0))},
    .gates = {W(2), W(3)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen = {On_(W(4)), On_(W(5))},
    .pageCentre = W(0),
    .page = {Off_(W(0)), On_(W(1)), Bob_(-3, 3)},
    .ruin = {ShootDown_(W(4)), ShootDown_(W(5)), Off_(W(1))},
    .blastCentre = W(0),
    .endCentre = W(0),
};

// Boss 12: bombs on a timetable while shielded; after the page, rockets and then rockets paired
// with lasers.
const BossTable kBoss12{
    .achievement = "boss_12",
    .pageShare = 0.6f,
    .sway = -2,
    .startUp = {Timetable_(0)},
    .gates = {W(2), W(3)},
    .opensWhenGone = {W(2), W(3)},
    .breakOpen =
        {Off_(kFakeMain), On_(kRealMain), On_(W(0)), On_(W(4)), On_(W(5)), {StopTimetables}},
    .pageCentre = W(0),
    .page = {Off_(W(0)), On_(W(1)), Bob_(-3, 3), Timetable_(1)},
    .ruin = {ShootDown_(W(4)), ShootDown_(W(5)), Off_(W(1)), {StopTimetables}},
    .blastCentre = W(0),
    .endCentre = W(0),
    .timetables = {{{{{}, 1},
                     {{{Rack::Bomb, 0}}, 4},
                     {{{Rack::Bomb, 1}}, 4},
                     {{{Rack::Bomb, 2}}, 6},
                     {{{Rack::Bomb, 3}}, 6},
                     {{{Rack::Bomb, 4}}, 6},
                     {{{Rack::Bomb, 5}}, 6},
                     {{{Rack::Bomb, 6}}, 4},
                     {{{Rack::Bomb, 7}}, 0}}},
                   {{{{}, 1},
                     {{{Rack::Rocket, 0}}, 3},
                     {{{Rack::Rocket, 1}}, 3},
                     {{{Rack::Rocket, 2}}, 3},
                     {{{Rack::Rocket, 3}}, 3},
                     {{{Rack::Rocket, 4}}, 3},
                     {{{Rack::Rocket, 5}}, 3},
                     {{{Rack::Rocket, 6}}, 3},
                     {{{Rack::Rocket, 7}}, 3},
                     {{{Rack::Rocket, 8}, {Rack::Laser, 0}}, 4},
                     {{{Rack::Rocket, 9}, {Rack::Laser, 1}}, 4},
                     {{{Rack::Rocket, 10}, {Rack::Laser, 2}}, 4},
                     {{{Rack::Rocket, 11}, {Rack::Laser, 3}}, 4},
                     {{{Rack::Rocket, 12}, {Rack::Laser, 4}}, 4},
                     {{{Rack::Rocket, 13}, {Rack::Laser, 5}}, 0}}}},
};

// Boss 13: escorts while shielded, a centre gate behind the first pair, rockets once open and
// lasers after the page.
const BossTable kBoss13{
    .achievement = "boss_13",
    .pageShare = 0.6f,
    .startUp = {Spawner_(0)},
    .gates = {P1(0), P1(1), P1(2), P1(3)},
    .opensWhenGone = {P1(0), P1(1), P1(2), P1(3), C(1)},
    .revealWhenGone = {P1(0), P1(1)},
    .reveal = {Off_(C(0)), On_(C(1))},
    .breakOpen = {{StopSpawners},
                  Spawner_(1),
                  Sink_(-4, 5),
                  On_(P2(0)),
                  On_(P2(1)),
                  {GunOn, M(1)},
                  On_(M(0))},
    .pageCentre = M(0),
    .page = {Off_(M(0)),
             On_(M(2)),
             {ParentOffIfThere, P2(0)},
             {ParentOffIfThere, P2(1)},
             Off_(P2(2)),
             On_(P2(3)),
             {StopSpawners},
             Spawner_(2)},
    .ruin = {On_(P2(2)), Off_(P2(3)), {GunOff, M(1)}, Off_(M(2)), {StopSpawners}},
    .blastCentre = M(0),
    .endCentre = M(0),
    .spawners =
        {{.kind = Kind::Escort,
          .beat = {2, 1.5f, 1.25f},
          .firstWait = 5,
          .rows = {{{-1.5f, -3, -1}}, {{1.5f, -3, -1}, 1, 1}, {{-3, -3, -1}}, {{3, -3, -1}, 1, 1}}},
         {.kind = Kind::Rocket,
          .beat = {2.5f, 2, 1.5f},
          .rows = {{{0, -18, -1}}, {{0, -18, -1}}, {{0, -18, -1}, 3}}},
         {.kind = Kind::Laser,
          .beat = {3, 2.5f, 2},
          .rows = {{{0, -18, -1}}, {{-3.5f, -18, -1}}, {{3.5f, -18, -1}, 3}}}},
};

// Boss 14: as boss 13, with a second stage of the shield, a long advance and a third weapon group.
const BossTable kBoss14{
    .achievement = "boss_13",
    .pageShare = 0.6f,
    .startUp = {Spawner_(0)},
    .gates = {P1(0), P1(1), P1(2), P1(3)},
    .opensWhenGone = {P1(0), P1(1), P1(2), P1(3), C(1), P2(0), P2(1)},
    .revealWhenGone = {P1(0), P1(1), C(2)},
    .reveal = {Off_(C(0)), On_(C(1)), On_(P2(0)), On_(P2(1)), {HolderSink, {}, -3, 5}},
    .breakOpen = {{StopSpawners},
                  Sink_(-6, 10),
                  Off_(P3(0)),
                  On_(P3(1)),
                  {GunOn, M(1)},
                  On_(M(0)),
                  Spawner_(1)},
    .pageCentre = M(0),
    .page = {Off_(M(0)), On_(M(2)), On_(P2(2)), On_(P2(3)), {StopSpawners}, Spawner_(2)},
    .ruin = {Off_(P2(2)), Off_(P2(3)), {GunOff, M(1)}, Off_(M(2)), Off_(P3(1)), {StopSpawners}},
    .blastCentre = M(0),
    .endCentre = M(0),
    .spawners =
        {{.kind = Kind::Escort,
          .beat = {2, 1.5f, 1.25f},
          .firstWait = 8,
          .rows = {{{-2, -12, -1}}, {{2, -12, -1}, 1, 4}, {{-3, -12, -1}}, {{3, -12, -1}, 1, 4}}},
         {.kind = Kind::Rocket,
          .beat = {2.5f, 2, 1.5f},
          .rows = {{{0, -25, -1}}, {{0, -25, -1}}, {{0, -25, -1}, 3}}},
         {.kind = Kind::Laser,
          .beat = {3, 2.5f, 2},
          .rows = {{{-1.5f, -25, -1}}, {{1.5f, -25, -1}, 3}}}},
};

}  // namespace

EnemyBoss01::EnemyBoss01() : StageBoss(kBoss01) {}
EnemyBoss02::EnemyBoss02() : StageBoss(kBoss02) {}
EnemyBoss03::EnemyBoss03() : StageBoss(kBoss03) {}
EnemyBoss04::EnemyBoss04() : StageBoss(kBoss04) {}
EnemyBoss05::EnemyBoss05() : StageBoss(kBoss05) {}
EnemyBoss06::EnemyBoss06() : StageBoss(kBoss06) {}
EnemyBoss07::EnemyBoss07() : StageBoss(kBoss07) {}
EnemyBoss08::EnemyBoss08() : StageBoss(kBoss08) {}
EnemyBoss09::EnemyBoss09() : StageBoss(kBoss09) {}
EnemyBoss10::EnemyBoss10() : StageBoss(kBoss10) {}
EnemyBoss11::EnemyBoss11() : StageBoss(kBoss11) {}
EnemyBoss12::EnemyBoss12() : StageBoss(kBoss12) {}
EnemyBoss13::EnemyBoss13() : StageBoss(kBoss13) {}
EnemyBoss14::EnemyBoss14() : StageBoss(kBoss14) {}

REGISTER_COMPONENT(EnemyBoss01);
REGISTER_COMPONENT(EnemyBoss02);
REGISTER_COMPONENT(EnemyBoss03);
REGISTER_COMPONENT(EnemyBoss04);
REGISTER_COMPONENT(EnemyBoss05);
REGISTER_COMPONENT(EnemyBoss06);
REGISTER_COMPONENT(EnemyBoss07);
REGISTER_COMPONENT(EnemyBoss08);
REGISTER_COMPONENT(EnemyBoss09);
REGISTER_COMPONENT(EnemyBoss10);
REGISTER_COMPONENT(EnemyBoss11);
REGISTER_COMPONENT(EnemyBoss12);
REGISTER_COMPONENT(EnemyBoss13);
REGISTER_COMPONENT(EnemyBoss14);
