#pragma once

// A rocket's speed: 26 in an endless run, else min(2 x difficulty, 4) and a term that grows with
// the stage.
float RocketSpeed(bool endless, int stage, int difficulty);
