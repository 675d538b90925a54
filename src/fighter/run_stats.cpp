/*
 * Turns one run's inputs into the fighter's final level, attack, missile attack, hp and buff
 * percentages. ComputeRunStats first raises the stage level for difficulty and a weak drone,
 * passes it to EffectiveLevel, and builds the base numbers from the level that returns. Passives,
 * level-gap penalties, early-stage help, mode buffs, ability ranks and the stored buff then
 * multiply the running result in that order. Raises therefore compound, while the percentages kept
 * for the icons simply add up.
 */
#include "fighter/run_stats.h"

#include <algorithm>

namespace {

using Kind = RunStatsInput::Kind;

constexpr int kMinLevel = 6;
constexpr int kMaxLevel = 150;

// How far the fighter may be above the stage in plain play, by bands of ten stages.
constexpr int kLevelMargins[] = {7, 10, 13, 16, 19, 22, 25, 28, 30};

void Raise(float& value, float percent) {
  value += value * percent * 0.01f;
}

// Boss level 30 lifts fighters of 20 to 29 up to 30 and holds stronger ones at 40. Other bosses up
// to 120 only cap: boss 60 allows 70, boss 90 allows 105, boss 120 allows 140. Above 120 there is
// no cap.
int WeeklyBossLevel(int level, int boss) {
  if (boss == 30) {
    if (level >= 20 && level <= 29) {
      return 30;
    }
    return level > 40 ? 40 : level;
  }
  if (boss > 120) {
    return level;
  }
  const int cap = boss + (boss <= 60 ? 10 : boss <= 90 ? 15 : 20);
  return std::min(level, cap);
}

// An ability rank that a mode's run rewards once more: challenge from 2, special mission from 4,
// raid from 6.
bool ModeRewardsRank(Kind kind, int rank) {
  switch (kind) {
    case Kind::Challenge:
      return rank >= 2;
    case Kind::SpecialMission:
      return rank >= 4;
    case Kind::Raid:
      return rank >= 6;
    default:
      return false;
  }
}

float FloorAt(float value, float floor) {
  return value <= floor ? floor : value;
}

void ApplyChallengeBuffs(const RunStatsInput& in, RunStats& out) {
  const auto& planes = in.challengeBuffPlanes;
  float share = 0;
  if (in.fighter == planes[0]) {
    Raise(out.atk, 30);
    out.atkPercent = 30;
  } else if (in.fighter == planes[1]) {
    Raise(out.hp, 30);
    out.hpPercent = 30;
  } else if (in.fighter == planes[2]) {
    share = 0.3f;
    out.missilePercent = 30;
  }
  // The drone's 50% and the third plane's 30% are added before multiplying: together they give 1.8
  // times, not 1.5 * 1.3 = 1.95, which matches the 80 shown.
  if (std::ranges::find(planes, in.drone) != planes.end()) {
    out.atkMissile *= 1 + 0.5f + share;
    out.missilePercent += 50;
  } else {
    out.atkMissile *= 1 + share;
  }
}

void ApplyRaidBuffs(const RunStatsInput& in, RunStats& out) {
  const auto& planes = in.raidBuffPlanes;
  if (in.fighter == planes[0]) {
    Raise(out.atk, 50);
    out.atkPercent = 50;
  } else if (in.fighter == planes[1]) {
    Raise(out.hp, 50);
    out.hpPercent = 50;
  }
  if (in.drone == planes[0] || in.drone == planes[1]) {
    Raise(out.atkMissile, 50);
    out.missilePercent = 50;
  }
}

// Fire time is scaled from the template's in.fireTime, so repeated runs don't shorten it further;
// below rank 3 the previous value stays. At rank 8, 0.102 becomes 0.0816.
void ApplyAttackAbility(const RunStatsInput& in, RunStats& out) {
  const int rank = in.abilityRank[0];
  const float t = in.fireTime;
  if (rank >= 5) {
    Raise(out.atk, 10);
    out.atkPercent += 10;
    out.fireTime = t * (rank >= 8 ? 0.8f : rank == 7 ? 0.9f : 0.95f);
  } else if (rank >= 1) {
    Raise(out.atk, 5);
    out.atkPercent += 5;
    if (rank >= 3) {
      out.fireTime = t * 0.95f;
    }
  }
  if (ModeRewardsRank(in.kind, rank)) {
    Raise(out.atk, 10);
    out.atkPercent += 10;
  }
}

void ApplyMissileAbility(const RunStatsInput& in, RunStats& out) {
  const int rank = in.abilityRank[1];
  if (rank >= 5) {
    Raise(out.atkMissile, 10);
    out.missilePercent += 10;
    out.missileShare = rank >= 8 ? 0.2f : rank == 7 ? 0.1f : 0.05f;
  } else if (rank >= 1) {
    Raise(out.atkMissile, 5);
    out.missilePercent += 5;
    if (rank >= 3) {
      out.missileShare = 0.05f;
    }
  }
  if (ModeRewardsRank(in.kind, rank)) {
    Raise(out.atkMissile, 10);
    out.missilePercent += 10;
  }
}

// The three raises compound: rank 8 with premium in a raid gives 1.2 * 1.2 * 1.1 = 1.584 times the
// hp, while hpPercent gains 50.
void ApplyHpAbility(const RunStatsInput& in, RunStats& out) {
  const int rank = in.abilityRank[2];
  const int percent = rank >= 8 ? 20 : rank >= 5 ? 10 : rank >= 1 ? 5 : 0;
  Raise(out.hp, static_cast<float>(percent));
  out.hpPercent += percent;
  if (in.premium) {
    Raise(out.hp, 20);
    out.hpPercent += 20;
  }
  if (ModeRewardsRank(in.kind, rank)) {
    Raise(out.hp, 10);
    out.hpPercent += 10;
  }
}

}  // namespace

int EffectiveLevel(const RunStatsInput& in, int stageLevel) {
  const int level = std::clamp(in.fighterLevel, kMinLevel, kMaxLevel);
  const int stage = in.stage;
  if (in.kind == Kind::SpecialMission) {
    return std::min(level, stage + in.difficulty + 20);
  }
  if (in.kind == Kind::WeeklyBoss) {
    return WeeklyBossLevel(level, in.weeklyBossLevel);
  }
  // The band index stops at 8, so every stage from 80 up uses a margin of 30. Stage 25 at
  // difficulty 1 caps the level at 25 + 13 + 1 = 39.
  const int margin = kLevelMargins[std::clamp(stage / 10, 0, 8)];
  if (level > stage + margin + in.difficulty) {
    return stage + margin + in.difficulty;
  }
  if (stage <= 25) {
    // Early stages also lift a weak fighter: at stage 10, difficulty 1 and no drone shortfall,
    // stageLevel is 12, so level 6 counts as 10.
    const int floor = stage <= 15 ? stageLevel - 2 : 13;
    return std::max(level, floor);
  }
  return level;
}

RunStats ComputeRunStats(const RunStatsInput& in) {
  RunStats out;
  out.fireTime = in.previousFireTime;
  out.missileShare = in.previousMissileShare;

  // A drone below its base level makes the stage count as harder, by at most 10. Stage 20,
  // difficulty 1 and a drone 3 levels short give 25.
  int s = in.stage + 2 * in.difficulty;
  if (in.droneLevel < in.droneBaseLevel) {
    s += std::min(in.droneBaseLevel - in.droneLevel, 10);
  }
  const int level = EffectiveLevel(in, s);
  out.level = level;
  out.stageLevel = s;

  const float a = in.atk;
  const auto fl = static_cast<float>(level);
  const auto fs = static_cast<float>(s);
  if (in.kind == Kind::Raid) {
    out.atk = a + a * 0.07f * fl;
  } else if (in.kind != Kind::Challenge && s < level) {
    // Levels above the stage's count at half the rate, except in a challenge.
    out.atk = a + a * 0.2f * fs + a * 0.1f * (fl - fs);
  } else {
    out.atk = a + a * 0.2f * fl;
  }

  const float m = in.atkMissile;
  // The drone's level never takes the missile below m here, but the stage cap applies afterwards
  // and wins. Drone level 21 gives 5m; stage 7 at difficulty 0 caps that at 2m.
  float missile = std::max(m * static_cast<float>(in.droneLevel) / 4.2f, m);
  float cap = m * static_cast<float>(in.stage + in.difficulty) / 4.2f;
  cap += cap * 0.2f;
  out.atkMissile = std::min(missile, cap);

  // Passives come after the cap, so they can carry the missile beyond it.
  Raise(out.atk, in.addAtk);
  Raise(out.atkMissile, in.droneAddAtk);

  const bool base30 = in.kind == Kind::Challenge || in.kind == Kind::SpecialMission;
  constexpr float kHpByDifficulty[] = {25, 22.5f, 20};
  out.hpBase = base30 ? 30 : kHpByDifficulty[std::clamp(in.difficulty, 0, 2)];
  const float f = in.kind == Kind::Raid ? 0.02f : 0.1f;
  // Base 25 at level 10 gives 50 hp, or 30 in a raid, before addDef.
  const float h = out.hpBase + out.hpBase * f * fl;
  out.hp = h + h * in.addDef * 0.01f;

  if (!in.firstStageCleared) {
    out.hp *= 2;
  }

  if (in.kind == Kind::WeeklyBoss) {
    out.hp *= 1.5f;
  } else if (in.kind != Kind::Infinity) {
    // A fighter below the stage level loses 10% per missing level, 5% in a challenge. Ten missing
    // levels would leave nothing, or less than nothing beyond that, hence the floors of 0.1 attack
    // and 10 hp. Weekly boss and infinity runs skip both gap penalties.
    if (level < s) {
      const float r = in.kind == Kind::Challenge ? 0.05f : 0.1f;
      const auto k = static_cast<float>(s - level);
      out.atk = FloorAt(out.atk - out.atk * r * k, 0.1f);
      out.hp = std::max(out.hp - out.hp * r * k, 10.0f);
    }
    if (in.droneLevel < s) {
      const auto gap = static_cast<float>(s - in.droneLevel);
      out.atkMissile = FloorAt(out.atkMissile - out.atkMissile * 0.01f * gap, 0.1f);
    }
  }

  if (in.kind == Kind::Stage && !in.testPlay && in.lastClearLevel <= 40) {
    if (in.lastClearLevel <= 20) {
      Raise(out.atk, 30);
      Raise(out.hp, 20);
    } else {
      // The help fades as stages rise: stage 21 gives 30% attack and 20% hp, the same as the fixed
      // help above, and stage 31 gives 15% and 10%.
      const auto g = static_cast<float>(41 - in.stage);
      out.atk += out.atk * 0.015f * g;
      out.hp += out.hp * 0.01f * g;
    }
  }

  // Test play replaces what was computed so far and takes no mode buffs, but the ability raises
  // below still apply to it.
  if (in.testPlay) {
    out.atk = in.atk * 1.5f;
    out.atkMissile = in.atkDrone * 1.5f;
    out.hp = 100;
  } else if (in.kind == Kind::Challenge) {
    ApplyChallengeBuffs(in, out);
  } else if (in.kind == Kind::Raid) {
    ApplyRaidBuffs(in, out);
  }

  ApplyAttackAbility(in, out);
  ApplyMissileAbility(in, out);
  ApplyHpAbility(in, out);

  int shownAtk = out.atkPercent;
  int shownHp = out.hpPercent;
  if (in.ModeRun() && (in.storedBuff == 1 || in.storedBuff == 2)) {
    out.consumedBuff = true;
    if (in.storedBuff == 2) {
      Raise(out.hp, 30);
      shownHp += 30;
    } else {
      Raise(out.atk, 30);
      shownAtk += 30;
    }
  }
  out.atkPercent = shownAtk;
  out.hpPercent = shownHp;

  // Taken from the finished attack, so every raise above is included: 1.6 times for 6, 0.4 times
  // for 7.
  if (in.fighter == 6) {
    out.extraAtk = out.atk * 8 * 0.2f;
    out.writesExtraAtk = true;
  } else if (in.fighter == 7) {
    out.extraAtk = out.atk * 4 * 0.1f;
    out.writesExtraAtk = true;
  }

  out.showHp = out.hpPercent != 0 || in.premium;
  out.showAtk = out.atkPercent != 0;
  out.showMissile = out.missilePercent != 0;
  return out;
}
