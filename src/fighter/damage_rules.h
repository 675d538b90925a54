#pragma once

// What a hit costs the fighter. Normal runs scale with the stage and the difficulty; the endless
// modes ignore both and grow with the kills instead.
struct DamageScale {
  int stage = 1;
  int difficulty = 0;
  int kills = 0;
  bool endless = false;
};

// An enemy bullet or missile of that attack.
float ShotDamage(float atk, const DamageScale& scale);

// Touching an enemy's body.
float BodyDamage(const DamageScale& scale);

// A beam, a flame or a reflecting bullet, which give their own attack.
float WeaponDamage(float atk, const DamageScale& scale);

// A particle of an enemy's effect; the same in every mode.
float ParticleDamage(const DamageScale& scale);
