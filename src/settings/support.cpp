#include "settings/support.h"

REGISTER_COMPONENT(Support);

void Support::Bind(Binder&) {}

void Support::OfferReviewIfDue() {}
