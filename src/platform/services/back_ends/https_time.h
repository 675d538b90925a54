#pragma once

#include <memory>

#include "platform/services/back_ends/service_context.h"
#include "platform/services/network_time.h"
#include "platform/store/settings.h"

// Asks the servers of "time.servers" in order for the "date" header of an HTTPS response, on a
// thread of its own. Destroying it gives up at once on whatever is under way.
std::unique_ptr<NetworkTime> MakeHttpsTime(ServiceContext& context, const Settings& settings);

// How long a request waits for a server's answer, from "time.timeout_seconds": at least a
// millisecond and at most an hour, whatever the setting asks.
long RequestTimeoutMilliseconds(const Settings& settings);

// Whether the list lets the device's own clock answer, so that no network is needed.
bool AcceptsDeviceTime(const Settings& settings);
