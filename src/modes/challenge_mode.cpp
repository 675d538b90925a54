#include "modes/challenge_mode.h"

REGISTER_COMPONENT(ChallengeMode);

void ChallengeMode::Bind(Binder&) {}

void ChallengeMode::StartChallenge() {}

void ChallengeMode::GameStart_Challenge() {}

void ChallengeMode::EndRun() {}

void ChallengeMode::Challenge_RePlay() {}

void ChallengeMode::Challenge_Reset() {}
