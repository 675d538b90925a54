#pragma once

#include "platform/platform.h"

// The back key and the on-screen back button, and the short locks that keep them and the steering
// from acting at the wrong moment.
class BackKey : public Component {
 public:
  // The on-screen button, which does not heed OK_backLock.
  void Back_IconBar();

  // For a return to the map: locks the key, and after 0.4 s frees it and shows the back button.
  void LockBriefly();

  // Keeps the key locked for as long as the map stays in front, or until BackKey_Unlock.
  void BackKey_Lock();
  void BackKey_Unlock();

  // Pressing and releasing an in-play button.
  void FingerTouch_Lock();
  void FingerTouch_UnLock();

  void Bind(Binder& bind) override;
  void OnUpdate() override;

 private:
  void BackBtnDealy();
  Routine BackKey_Lock2();
  void FingerTouch_UnLockDelay();
};
