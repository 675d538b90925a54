#include "fighter/player.h"

REGISTER_COMPONENT(Player);

void Player::HpSliderEffect() {}
void Player::MainShotStart() {}
void Player::MainShotStop() {}
void Player::PowerupShotStart() {}
void Player::PowerupShotStop() {}
void Player::UltimateShotStart() {}
void Player::UltimateShotStop() {}
void Player::PlayerShotStop() {}
void Player::MissileShotStart() {}
void Player::MissileShotStop() {}
void Player::DamageCheck(float) {}
void Player::ShieldItemOff() {}
void Player::ParticleHit() {}
void Player::ShieldOff() {}
void Player::PlayerRespwan_shield(float) {}
void Player::PlayerDestroy() {}
void Player::PlayerUiDamageOff() {}
void Player::LowHpEffect_Start() {}
void Player::HitColorOriginal() {}
void Player::HitColorChange() {}
void Player::TimeReturn() {}
void Player::CameraReset() {}
void Player::ClearEffects() {}
void Player::Bind(Binder&) {}
void Player::OnLoaded() {}
void Player::OnCreate() {}
void Player::OnTriggerEnter(Collider&) {}
