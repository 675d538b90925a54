#pragma once

#include "platform/platform.h"

// The fighter's side of the calls into an enemy: what its skills, flames and lightning do to one,
// and what a mine does when the fighter touches it.

// An enemy that can still be hit.
bool IsHittable(Object& enemy);

// A skill's blow, past the enemy's shield. Returns whether it was destroyed by it.
bool SkillHit(Object& enemy, float damage);

// An ordinary blow, which the enemy's shield may stop.
void StrikeEnemy(Object& enemy, float damage);

// The mine under this enemy went off against the fighter. It counts as gone, once, and is no
// kill of the player's.
void SetOffMine(Object& mine);
