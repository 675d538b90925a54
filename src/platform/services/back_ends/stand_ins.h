#pragma once

#include <memory>

#include "platform/services/advertising.h"
#include "platform/services/app_store.h"
#include "platform/services/back_ends/service_context.h"
#include "platform/store/settings.h"

// Services that keep a real one's states and failures, but show the game's own stand-in screens.

std::unique_ptr<AdNetwork> MakeStandInAdNetwork(ServiceContext& context, Service network);
std::unique_ptr<Consent> MakeStandInConsent(ServiceContext& context, const Settings& settings);
std::unique_ptr<Purchases> MakeStandInPurchases(ServiceContext& context, const Settings& settings);
std::unique_ptr<AppUpdate> MakeStandInUpdate(ServiceContext& context, const Settings& settings);
