/*
 * Gives physics layers and tags one shared spelling, so that code such as the interface's overlap
 * test names a constant and a slip fails to compile. The quoted text has to match the names used
 * in the content, so the two change together.
 */
#pragma once

#include "platform/engine/names.h"

// Which of these meet is in content/scenes/field/collisions.xml.
inline const Layer kPlayerLayer{"Player"};
inline const Layer kPlayerBulletLayer{"Bullet(player)"};
inline const Layer kPlayerMissileLayer{"Bullet(playerMissile)"};
inline const Layer kPlayerSkillLayer{"Bullet(playerSkill)"};
inline const Layer kFireShieldLayer{"FireShield"};
inline const Layer kEnemyLayer{"Enemy"};
inline const Layer kSawLayer{"Enemy(Saw)"};
inline const Layer kMineLayer{"Mine"};
inline const Layer kAirplaneObjLayer{"AirplaneObj"};
// The enemy's missiles have the plain name; the player's are told apart by a longer one.
inline const Layer kEnemyBulletLayer{"Bullet(enemy)"};
inline const Layer kEnemyMissileLayer{"Bullet(missile)"};
inline const Layer kRocketLayer{"Bullet(rocket)"};
inline const Layer kRocketLaserLayer{"Bullet(rocketLaser)"};
inline const Layer kCoinLayer{"Coin"};
inline const Layer kShieldItemLayer{"Item(Shield)"};
inline const Layer kHpItemLayer{"Item(Hp)"};
inline const Layer kBombItemLayer{"Item(Bomb)"};
inline const Layer kPowerItemLayer{"Item(Pow)"};
inline const Layer kActiveAreaLayer{"ActiveArea"};
inline const Layer kWallLayer{"Wall"};

// Tags are a separate set from layers and may be spelled differently: compare Bullet_Player with
// the layer Bullet(player).
inline const Tag kUntagged{};
inline const Tag kPlayerTag{"Player"};
inline const Tag kEnemyTag{"Enemy"};
inline const Tag kSawTag{"Enemy(Saw)"};
inline const Tag kBulletTag{"Bullet"};
inline const Tag kReflectBulletTag{"Bullet(Reflect)"};
inline const Tag kRocketTag{"Rocket"};
inline const Tag kPlayerBulletTag{"Bullet_Player"};
inline const Tag kWallTag{"Wall"};
