#include "fighter/player_drone.h"

REGISTER_COMPONENT(PlayerDrone);
REGISTER_COMPONENT(HommingMissile_Player);
REGISTER_COMPONENT(PlayerDronFire);

void PlayerDrone::Bind(Binder&) {}
void PlayerDrone::OnEnable() {}
void HommingMissile_Player::Stop_Homing() {}
void HommingMissile_Player::Bind(Binder&) {}
void HommingMissile_Player::OnEnable() {}
void PlayerDronFire::DronFireStart() {}
void PlayerDronFire::DronFireStop() {}
void PlayerDronFire::Fire() {}
void PlayerDronFire::Fire2() {}
void PlayerDronFire::Bind(Binder&) {}
void TurnToward(Object&, Vec3, float) {}
