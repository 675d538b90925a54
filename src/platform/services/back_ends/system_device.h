#pragma once

#include <memory>
#include <string>

#include "platform/services/back_ends/service_context.h"
#include "platform/services/device.h"
#include "platform/store/settings.h"

// The Linux machine that the game runs on.
std::unique_ptr<Device> MakeSystemDevice(ServiceContext& context, const Settings& settings);

// The user's preferred language and region, as "de_DE"; "en_US" when none is set.
std::string SystemLocale();
