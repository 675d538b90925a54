#pragma once

#include <memory>

#include "platform/services/back_ends/service_context.h"
#include "platform/services/device.h"
#include "platform/store/settings.h"

// The Linux machine that the game runs on.
std::unique_ptr<Device> MakeSystemDevice(ServiceContext& context, const Settings& settings);
