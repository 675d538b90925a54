// What happens when something touches the fighter: damage by kind and mode, the two shields, the
// reaction to a hit, the low-HP warning, destruction with its one revival, and the power-up
// overlay.

#include "core/bombs.h"
#include "core/continue_offer.h"
#include "core/game_mnger.h"
#include "core/hp_changes.h"
#include "core/layers.h"
#include "core/play_field.h"
#include "core/run_hud.h"
#include "enemies/bullet.h"
#include "fighter/damage_rules.h"
#include "fighter/enemy_contact.h"
#include "fighter/player.h"
#include "fighter/sortie.h"
#include "hangar/hangar_prefs.h"
#include "rewards/quest_manager.h"
#include "settings/vibration.h"

namespace {

// Read afresh for each hit, so damage follows the level, difficulty and kill count of that moment.
DamageScale CurrentScale() {
  return {.stage = GM->NUM_currentLevel,
          .difficulty = GM->NUM_currentDifficulty,
          .kills = GM->NUM_destroyEnemies,
          .endless = GM->NUM_infinityMode != Infinity_None};
}

// The HP bar is the store of the fighter's HP: code here reads and writes the slider and keeps no
// second number.
float Hp() {
  return GM->Slider_playerHp->Value();
}

void SetHp(float value) {
  GM->Slider_playerHp->SetValue(value);
}

void HitPulse(int milliseconds) {
  if (GM->NUM_vibrate == Vibrate_Level1) {
    Vibration::CreateOneShot_Level1(milliseconds, 255);
  } else if (GM->NUM_vibrate == Vibrate_Level2) {
    Vibration::CreateOneShot(milliseconds);
  }
}

// A mine's body meets the fighter in the same step as the mine itself; the mine decides, or the
// body's hit would shield the fighter from it.
bool CarriesMine(const Object& enemy) {
  // Only an active child counts, so an enemy whose mine is already switched off hurts by its body
  // again.
  return std::ranges::any_of(enemy.Children(), [](const std::unique_ptr<Object>& child) {
    return child->GetLayer() == kMineLayer && child->IsActive();
  });
}

// Off and on again where it happens, which replays it.
void BurstAt(Object* effect, Vec3 at) {
  effect->Hide();
  effect->SetPosition(at);
  effect->Show();
}

}  // namespace

// The collider's layer picks the branch. In the harmful branches OK_shield is tested first and
// returns before anything changes, then OK_ItemShield, which absorbs one hit and breaks through
// ShieldItemOff. Pick-ups consult neither shield.
void Player::OnTriggerEnter(Collider& other) {
  if (OK_Pdestroyed || GM->GS != GameState::Gameplay) {
    return;
  }
  Object& touched = *other.object;
  const Layer layer = other.GetLayer();
  Sortie& sortie = *GM->sortie;

  if (layer == kCoinLayer) {
    GM->AS_getCoin->Play();
    ++GM->NUM_earnedCoins;
    touched.Hide();
    sortie.CoinPercent();
  } else if (layer == kEnemyBulletLayer || layer == kEnemyMissileLayer) {
    // Returning before Hide lets the shot fly on through a shielded fighter.
    if (OK_shield) {
      return;
    }
    const bool missile = layer == kEnemyMissileLayer;
    // An object on these layers need not carry a Bullet. Without one the shot counts as attack 1
    // and has no hit effect.
    const Bullet* shot = touched.TryGet<Bullet>();
    touched.Hide();
    if (OK_ItemShield) {
      ShieldItemOff();
    } else {
      GM->OK_playerDamage = true;
      TakeDamage(ShotDamage(shot != nullptr ? shot->Atk : 1, CurrentScale()));
    }
    // HP is tested after the damage, so a killing shot skips this effect and leaves the display to
    // PlayerDestroy.
    if (Hp() > 0 && shot != nullptr && shot->Num_hitEff >= 1) {
      GetDamageEff(shot->Num_hitEff);
    }
    DamageReaction(missile, touched.Position());
  } else if (layer == kEnemyLayer) {
    if (OK_shield || CarriesMine(touched)) {
      return;
    }
    if (OK_ItemShield) {
      ShieldItemOff();
    } else {
      GM->OK_playerDamage = true;
      // A body hit grants a second of shield, which a shot does not. It must be scheduled before
      // DamageReaction, because a revival in there cancels this ShieldOff and sets its own three
      // seconds.
      OK_shield = true;
      CallAfter(1, &Player::ShieldOff);
      TakeDamage(BodyDamage(CurrentScale()));
    }
    DamageReaction(false, {});
  } else if (layer == kMineLayer) {
    if (OK_shield) {
      return;
    }
    if (OK_ItemShield) {
      ShieldItemOff();
    } else {
      SetHp(0);
      PlayerDestroy();
    }
    // The collider belongs to a child of the mine, so the mine itself is the parent. It goes off
    // whether the item shield broke or the fighter was struck down.
    if (Object* mine = touched.Parent()) {
      SetOffMine(*mine);
    }
  } else if (layer == kSawLayer) {
    if (OK_shield) {
      return;
    }
    if (OK_ItemShield) {
      ShieldItemOff();
    } else {
      SetHp(0);
      // HP is zero at once but destruction follows 0.1 seconds later. Another damaging hit in
      // between finds no HP left and destroys through DamageReaction; PlayerDestroy then has to
      // get rid of this pending call.
      CallAfter(0.1f, &Player::PlayerDestroy);
    }
  } else if (layer == kRocketLayer || layer == kRocketLaserLayer) {
    if (OK_shield) {
      return;
    }
    // With no item shield a rocket or its laser kills outright. With one, the branch plays its own
    // stronger reaction in place of DamageReaction, and only the rocket itself bursts.
    if (!OK_ItemShield) {
      SetHp(0);
      touched.Hide();
      PlayerDestroy();
      return;
    }
    GM->AS_playerDamage->Play();
    HitPulse(50);
    touched.Hide();
    ShieldItemOff();
    if (layer == kRocketLayer) {
      BurstAt(sortie.Eff_playerExplosion[Sortie::Blast_Death], touched.Position());
    }
    ShakeCamera(1, 0.5f, 10, 30);
  } else if (layer == kShieldItemLayer) {
    OK_ItemShield = true;
    GM->AS_respwan->Play();
    touched.Hide();
    sortie.Eff_shieldOn->Show();
    GM->questManager->Check_SecretQuest(4);
  } else if (layer == kHpItemLayer) {
    GM->AS_respwan->Play();
    touched.Hide();
    sortie.Eff_HpItem->Restart();
    GM->hpChanges->Item_Hp();
  } else if (layer == kBombItemLayer) {
    GM->AS_respwan->Play();
    touched.Hide();
    sortie.Eff_bombGet->Restart();
    Bombs& bombs = *GM->bombs;
    // The button and gauge are only touched when the gauge is full; otherwise the pick-up just
    // raises the count.
    if (bombs.BombSlider->Value() >= bombs.BombSlider->Max()) {
      bombs.BTN_bomb->SetInteractable(true);
      bombs.BombSlider->object->Show();
    }
    ++GM->NUM_bombItem;
    bombs.TXT_bombItem->SetNumber(GM->NUM_bombItem);
  } else if (layer == kPowerItemLayer) {
    PowerupShotStart();
    touched.Hide();
  }
}

// Neither clamps HP nor checks for death. Callers follow it with DamageReaction, which does the
// checking.
void Player::TakeDamage(float damage) {
  SetHp(Hp() - damage);
  GM->hud->Hp_Text();
}

// Applies the hit without testing shields or game state, unlike ParticleHit, so the caller decides
// whether it lands.
void Player::DamageCheck(float enemyAtk) {
  GM->OK_playerDamage = true;
  TakeDamage(WeaponDamage(enemyAtk, CurrentScale()));
  DamageReaction(false, {});
}

void Player::ParticleHit() {
  if (OK_Pdestroyed || GM->GS != GameState::Gameplay || OK_shield) {
    return;
  }
  // The item shield swallows the particle with no DamageReaction, so there is no flash, pulse or
  // shake here.
  if (OK_ItemShield) {
    ShieldItemOff();
    return;
  }
  GM->OK_playerDamage = true;
  TakeDamage(ParticleDamage(CurrentScale()));
  DamageReaction(false, {});
}

// Call it after HP has been changed, since the new value selects destruction, the low-HP warning
// or a plain red flash. `at` is used only for a missile.
void Player::DamageReaction(bool missile, Vec3 at) {
  if (Hp() <= 0) {
    PlayerDestroy();
    return;
  }
  GM->AS_playerDamage->Play();
  HitPulse(50);
  if (Hp() < lowHp) {
    // The running warning and PlayerUiDamageOff animate the same red image, so below lowHp the
    // warning has it alone and is not started twice.
    if (!OK_lowHp) {
      StartRoutine(&Player::LowHpEffect);
    }
  } else {
    PlayerUiDamageOff();
  }
  RestartRoutine(&Player::ItemGetColor);
  if (missile) {
    BurstAt(GM->sortie->Eff_playerExplosion[Sortie::Blast_Missile], at);
  }
  ShakePosition(GM->Slider_playerHp->object, 0.5f, 5, 10, 10);
  ShakeCamera(0.3f, 0.4f, 500, 90);
}

void Player::ShakeCamera(float duration, float strength, int vibrato, int randomness) {
  PlayField::CameraShaking(duration, strength, vibrato, randomness);
}

void Player::CameraReset() {
  Camera::Main()->object->localPosition = Camera::kRestPosition;
}

// Breaking the item shield raises OK_shield for one second, so that the next contact does not hurt
// straight away.
void Player::ShieldItemOff() {
  OK_shield = true;
  CallAfter(1, &Player::ShieldOff);
  GM->AS_ShieldOff->Play();
  OK_ItemShield = false;
  GM->sortie->Eff_shieldOn->Hide();
  GM->sortie->Eff_shieldOff->Restart();
}

void Player::ShieldOff() {
  // Once the stage is cleared the shield stays up, whichever pending call arrives.
  if (!GM->OK_stageClear) {
    OK_shield = false;
  }
}

// OK_shield must already be up: this only schedules its end, and the blinking runs just while the
// flag is set.
void Player::PlayerRespwan_shield(float time) {
  CallAfter(time, &Player::ShieldOff);
  RestartRoutine(&Player::ShieldColorChange);
}

Routine Player::ShieldColorChange() {
  while (OK_shield) {
    RD->flash.a = 1;
    co_await WaitForSeconds(0.05f);
    RD->flash.a = 0;
    co_await WaitForSeconds(0.07f);
    // ShieldOff no longer lowers the flag after a clear, so without this exit the loop would blink
    // on. The flash has just been set to 0, so every way out leaves it dark.
    if (GM->OK_stageClear) {
      co_return;
    }
    co_await NextFrame();
  }
}

// Five blinks in all: four of 0.12 seconds and a last one of 0.05, about 0.53 seconds.
Routine Player::ItemGetColor() {
  for (int blink = 0; blink < 4; ++blink) {
    RD->flash.a = 1;
    co_await WaitForSeconds(0.05f);
    RD->flash.a = 0;
    co_await WaitForSeconds(0.07f);
  }
  RD->flash.a = 1;
  co_await WaitForSeconds(0.05f);
  RD->flash.a = 0;
}

void Player::HitColorOriginal() {
  RD->flash.a = 0;
}

void Player::HitColorChange() {
  RD->flash.a = 1;
  CallAfter(0.05f, &Player::HitColorOriginal);
}

void Player::PlayerUiDamageOff() {
  Object& red = *GM->sortie->OBJ_PlayerDamageImg;
  // An earlier fade still running would pull against the new one, from 0.8 to 0 in two seconds.
  KillTweens(&red);
  red.Show();
  red.alpha = 0.8f;
  TweenAlpha(&red, 0, 2);
}

void Player::LowHpEffect_Start() {
  StartRoutine(&Player::LowHpEffect);
}

Routine Player::LowHpEffect() {
  // Read once, so that raising the attack and restoring it rest on the same rank.
  const int rank = kAbilityRankPref[3].Get();
  Sortie& sortie = *GM->sortie;
  Image& warning = *sortie.OBJ_PlayerLowHpImg;
  Object& red = *sortie.OBJ_PlayerDamageImg;
  if (rank > 6) {
    // Above rank 6 the attack gains a tenth while HP is low: 100 becomes 110. Recovery puts back
    // NUM_tempAtk rather than dividing.
    GM->NUM_playerAtk += GM->NUM_playerAtk * 0.1f;
  }
  OK_lowHp = true;
  for (;;) {
    // A pause keeps the warning alive; any other state ends it. Both exits are tested once per
    // cycle of about 0.6 seconds, so the warning can briefly outlast a recovery.
    if (GM->GS != GameState::Gameplay && GM->GS != GameState::Pause) {
      break;
    }
    if (Hp() >= lowHp) {
      if (rank > 6) {
        GM->NUM_playerAtk = NUM_tempAtk;
      }
      break;
    }
    warning.object->Show();
    TweenField(&warning, warning.color, kWhite, 0.3f);
    red.Show();
    KillTweens(&red);
    red.alpha = 0.5f;
    TweenAlpha(&red, 0, 0.3f);
    co_await WaitForSeconds(0.3f);
    TweenField(&warning, warning.color, Color{1, 0, 0, 1}, 0.3f);
    TweenAlpha(&red, 0.5f, 0.3f);
    co_await WaitForSeconds(0.3f);
    co_await NextFrame();
  }
  // Clearing the flag lets DamageReaction start the warning again.
  OK_lowHp = false;
  warning.object->Hide();
  red.Hide();
}

void Player::TimeReturn() {
  Time::SetScale(1);
}

void Player::PlayerDestroy() {
  Sortie& sortie = *GM->sortie;
  // The revival needs grade SS or higher and is spent by setting OK_resurrect; the next call goes
  // on to destruction.
  if (Grade() >= GradeSS && !GM->OK_resurrect) {
    GM->OK_resurrect = true;
    GM->AS_respwan->Play();
    // A saw's blow may still be pending; the revival outlives it.
    CancelCall(&Player::PlayerDestroy);
    OK_shield = true;
    // A ShieldOff left from a body hit or a broken item shield would cut the three seconds short.
    CancelCall(&Player::ShieldOff);
    CallAfter(3, &Player::ShieldOff);
    // Both routines write the same flash value, so the hit blink stops before the shield blink
    // begins.
    StopRoutine(&Player::ItemGetColor);
    RestartRoutine(&Player::ShieldColorChange);
    Time::SetScale(0.5f);
    CallAfter(0.6f, &Player::TimeReturn);
    BurstAt(sortie.Eff_playerExplosion[Sortie::Blast_Revival], object->Position());
    // Revives at 30 percent of the maximum: 30 HP of 100.
    SetHp(0.3f * GM->Slider_playerHp->Max());
    GM->hud->Hp_Text();
    return;
  }
  GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
  GM->GS = GameState::Continue;
  GM->AS_playerExplosion->Play();
  HitPulse(100);
  GM->OK_playerDamage = true;
  // From here OnTriggerEnter and ParticleHit ignore whatever touches the fighter.
  OK_Pdestroyed = true;
  // The warning's routine ends with the fighter's object, so it is put away here.
  ClearEffects();
  GM->OBJ_GamePlayCanvas->Hide();
  BurstAt(sortie.Eff_playerExplosion[Sortie::Blast_Death], object->Position());
  ShakeCamera(1, 0.5f, 10, 30);
  GM->OBJ_DroneGamePlay.at(GM->NUM_currentDrone)->Hide();
  sortie.Eff_HpItem->Hide();
  OBJ_fireEffect.at(0)->Hide();
  ShowGlow(false);
  // Ends with CancelAllCalls, so no timed stop or ShieldOff can fire later and restart the guns.
  PlayerShotStop();
  // Whatever pends on the fighter, a saw's blow included, ends with it.
  object->Hide();
  // With 0 or 1 continues used the offer appears; from 2 on, or in test play, the game is over.
  if (GM->NUM_continueUsed > 1 || GM->OK_testPlay) {
    GM->continueOffer->GameOver();
  } else {
    GM->continueOffer->ContinueStart();
  }
}

void Player::GetDamageEff(int effType) {
  // Types 1 to 4 map to explosion kinds 0 to 3, so type 3 asks for kind 2. Other values play only
  // the sound.
  if (effType >= 1 && effType <= 4) {
    Vec3 at = object->Position();
    at.z -= 1;
    GM->playField->GetEnemyExplosion(static_cast<ExplosionKind>(effType - 1), at);
  }
  GM->AS_playerExplosion->Play();
}

Routine Player::ScreenEffect_Start() {
  Sortie& sortie = *GM->sortie;
  Object& frame = *sortie.OBJ_ScreenEff;
  Object& tint = *sortie.OBJ_PowShotImg;
  frame.Show();
  tint.Show();
  tint.alpha = 0;
  // The sparks rise beside the HUD's two sides. The frame is on the interface, which the camera
  // carries, so it follows the camera's x by itself.
  const Object* sides[] = {GM->hud->OBJ_GameplayUI_L, GM->hud->OBJ_GameplayUI_R};
  for (int side = 0; side < 2; ++side) {
    Object& edge = *frame.Child(side);
    edge.SetPosition({sides[side]->Position().x, edge.Position().y, edge.Position().z});
    for (Particles* sparks : edge.FindAll<Particles>()) {
      sparks->Play();
    }
  }
  for (bool rising = true;;) {
    tint.alpha += rising ? 0.07f : -0.07f;
    if (tint.alpha >= 1) {
      rising = false;
    } else if (tint.alpha <= 0.7f) {
      rising = true;
    }
    co_await WaitForSeconds(0.05f);
  }
}

Routine Player::ScreenEffect_End() {
  // Stopped first, or its loop would keep raising the alpha that this one lowers. From 1 the fade
  // takes about half a second.
  StopRoutine(&Player::ScreenEffect_Start);
  Sortie& sortie = *GM->sortie;
  Object& frame = *sortie.OBJ_ScreenEff;
  Object& tint = *sortie.OBJ_PowShotImg;
  for (Particles* sparks : frame.FindAll<Particles>()) {
    sparks->Stop();
  }
  while (tint.alpha > 0) {
    tint.alpha -= 0.1f;
    co_await WaitForSeconds(0.05f);
  }
  tint.Hide();
  frame.Hide();
}

// A stopped routine never reaches its own closing lines, so the flag, images and flash it would
// have reset are reset here.
void Player::ClearEffects() {
  StopRoutine(&Player::LowHpEffect);
  StopRoutine(&Player::ShieldColorChange);
  StopRoutine(&Player::ItemGetColor);
  OK_lowHp = false;
  GM->sortie->OBJ_PlayerLowHpImg->object->Hide();
  GM->sortie->OBJ_PlayerDamageImg->Hide();
  HitColorOriginal();
}
