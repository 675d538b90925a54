#pragma once

// How long the player waits behind the loading overlay for the games service. A request that has
// no answer by then counts as failed, and its answer is dropped if it comes later, so that a
// service that hangs never holds the game.
inline constexpr float kServiceAnswerSeconds = 15;
