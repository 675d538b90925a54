#pragma once

#include "platform/platform.h"

// The support mail, the rating prompt and the outside links.
class Support : public Component {
 public:
  void OfferReviewIfDue();

  void Bind(Binder& bind) override;
};
