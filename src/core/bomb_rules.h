#pragma once

// The numbers of the bomb and skill buttons, apart from the screen that shows them.

// Seconds of game time a gauge takes to fill at this rate a second.
inline constexpr float kBombRefillRate = 10;
inline constexpr float kSkillRefillRate = 0.5f;
inline constexpr float kFastSkillRefillRate = 10;

// The skill gauge's size, from the fourth ability's rank.
float SkillGaugeMax(int abilityRank4);

// Fighters of grade 4 and up, but for the two whose ultimate shields them, get one fast refill a
// run.
bool HasFastSkillRefill(int fighter, int grade);

// The fighters whose ultimate brings its own shield keep the bomb's when it would end.
bool KeepsShieldAfterBomb(int fighter, int grade, bool skillFiring);

// Which of the eight bomb shows a fighter plays; an unknown fighter plays the first.
int BombShowOf(int fighter);
