/*
 * Converts between universal and local time with GLib's time zones. Copies of a TimeZone share one
 * zone, which is released with the last of them. Both conversions look up the interval in force
 * and apply its offset.
 */
#include "platform/services/time_zone.h"

#include <fmt/format.h>
#include <glib.h>

#include <stdexcept>

struct TimeZone::Rules {
  explicit Rules(GTimeZone* owned) : zone(owned, g_time_zone_unref) {}

  std::unique_ptr<GTimeZone, decltype(&g_time_zone_unref)> zone;
};

TimeZone::TimeZone(std::shared_ptr<const Rules> rules) : rules(std::move(rules)) {}

TimeZone TimeZone::Universal() {
  return TimeZone(std::make_shared<Rules>(g_time_zone_new_utc()));
}

TimeZone TimeZone::OfDevice() {
  return TimeZone(std::make_shared<Rules>(g_time_zone_new_local()));
}

TimeZone TimeZone::Named(const std::string& name) {
  GTimeZone* zone = g_time_zone_new_identifier(name.c_str());
  // GLib answers an unknown identifier with null here instead of falling back to universal time.
  if (zone == nullptr) {
    throw std::runtime_error(fmt::format("There is no time zone \"{}\".", name));
  }
  return TimeZone(std::make_shared<Rules>(zone));
}

DateTime TimeZone::ToLocal(DateTime universal) const {
  GTimeZone* zone = rules->zone.get();
  const int interval =
      g_time_zone_find_interval(zone, G_TIME_TYPE_UNIVERSAL, universal.UnixSeconds());
  return universal.AddSeconds(g_time_zone_get_offset(zone, interval));
}

DateTime TimeZone::ToUniversal(DateTime local) const {
  GTimeZone* zone = rules->zone.get();
  gint64 seconds = local.UnixSeconds();
  // This may move the seconds, so the offset comes off the adjusted value. Where clocks skip from
  // 02:00 to 03:00, 02:30 becomes 03:00 with the new offset.
  const int interval = g_time_zone_adjust_time(zone, G_TIME_TYPE_STANDARD, &seconds);
  return DateTime::FromUnixSeconds(seconds - g_time_zone_get_offset(zone, interval));
}
