#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// A record of what players do. Nothing is answered, and a lost event is never noticed.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Send(const AnalyticsEvent& event) = 0;
  // Grants or denies every type of consent at once.
  virtual void SetConsent(bool granted) = 0;
};
