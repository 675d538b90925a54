#pragma once

#include "platform/platform.h"

// The timed changes of the fighter's HP: heal, regeneration and drain.
class HpChanges : public Component {
 public:
  void Item_Hp();

  void Bind(Binder& bind) override;
};
