#pragma once

#include <string>
#include <string_view>

#include "platform/services/date_time.h"

class PreferenceStore;

// The text form of the times that the backup writes for the device: its local date and time.
inline constexpr std::string_view kCloudTimeForm = DateTime::kDateAndTime;

// The backup of the save: <ROOT><Save .../></ROOT>, whose attributes carry every cloud value in
// order. A "beginnerTime" that was never stored carries `localNow`.
std::string BuildCloudDocument(const PreferenceStore& store, DateTime localNow);

// Writes a backup's values into the save: all of them, or none when the bytes are no document, it
// has no "Save" element, or one of its values does not read as its type. Tells which it was.
bool RestoreCloudDocument(std::string_view bytes, PreferenceStore& store);
