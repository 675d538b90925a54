#include "fighter/airplane_moving.h"

REGISTER_COMPONENT(AirplaneMoving);

void AirplaneMoving::MovePlayerReset() {}
void AirplaneMoving::Bind(Binder&) {}
void AirplaneMoving::OnEnable() {}
void AirplaneMoving::OnUpdate() {}
