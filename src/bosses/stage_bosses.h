/*
 * Declares fourteen sibling classes that add nothing to StageBoss but a default constructor, so
 * what sets one boss apart has to go in through that constructor and the base class. None of them
 * has a field or an override of its own, and final rules out deriving from them, so behaviour
 * meant for the whole set belongs in StageBoss.
 */
#pragma once

#include "bosses/stage_boss.h"

// The stage bosses by number. Boss NN ends stage 10 x NN; each keeps its own table.

class EnemyBoss01 final : public StageBoss {
 public:
  EnemyBoss01();
};

class EnemyBoss02 final : public StageBoss {
 public:
  EnemyBoss02();
};

class EnemyBoss03 final : public StageBoss {
 public:
  EnemyBoss03();
};

class EnemyBoss04 final : public StageBoss {
 public:
  EnemyBoss04();
};

class EnemyBoss05 final : public StageBoss {
 public:
  EnemyBoss05();
};

class EnemyBoss06 final : public StageBoss {
 public:
  EnemyBoss06();
};

class EnemyBoss07 final : public StageBoss {
 public:
  EnemyBoss07();
};

class EnemyBoss08 final : public StageBoss {
 public:
  EnemyBoss08();
};

class EnemyBoss09 final : public StageBoss {
 public:
  EnemyBoss09();
};

class EnemyBoss10 final : public StageBoss {
 public:
  EnemyBoss10();
};

class EnemyBoss11 final : public StageBoss {
 public:
  EnemyBoss11();
};

class EnemyBoss12 final : public StageBoss {
 public:
  EnemyBoss12();
};

class EnemyBoss13 final : public StageBoss {
 public:
  EnemyBoss13();
};

class EnemyBoss14 final : public StageBoss {
 public:
  EnemyBoss14();
};
