/*
 * Declares makers of services that keep references to the world, which must outlive them; the time
 * service holds the context too.
 */
#pragma once

#include "platform/services/analytics.h"
#include "platform/services/back_ends/service_context.h"
#include "platform/services/device.h"
#include "platform/services/network_time.h"
#include "platform/services/simulated_world.h"
#include "platform/store/settings.h"

// The services that answer from a SimulatedWorld, and record into it.

std::unique_ptr<Clock> MakeSimulatedClock(SimulatedWorld& world);
std::unique_ptr<NetworkTime> MakeSimulatedTime(ServiceContext& context, SimulatedWorld& world);
// Settings are read only while the device is built.
std::unique_ptr<Device> MakeSimulatedDevice(SimulatedWorld& world, const Settings& settings);
std::unique_ptr<Analytics> MakeSimulatedAnalytics(SimulatedWorld& world);
