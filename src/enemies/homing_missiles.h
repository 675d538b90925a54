#pragma once

// The speed of an enemy homing missile for a difficulty: x1.1 on Normal, x1.2 on Hard.
float MissileSpeed(float speed, int difficulty);

// The boost of a speed-up missile: one more unit per difficulty step, up to two.
float MissileBoost(float boost, int difficulty);
