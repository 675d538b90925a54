#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

// Something a component offers to content by name, for buttons to be bound to.
struct Operation {
  using Arguments = std::vector<std::string_view>;

  std::string_view name;
  std::string_view className;
  Ref<Component> owner;

  // Reads the arguments that content gave and returns the call. Throws std::invalid_argument.
  std::function<std::function<void()>(const Arguments&)> prepare;
};

// What a button or a slider does. Content writes one or more operations with their arguments:
// "Close_EnergyShop; ShowRewardedAd 3".
class Action {
 public:
  struct Handler {
    std::string operation;
    std::string arguments;
    std::function<void()> call;
  };

  void Add(std::function<void()> call) { handlers.push_back({.call = std::move(call)}); }

  void operator()() const {
    // A copy, because a handler may change the list.
    for (const Handler& handler : std::vector(handlers)) {
      handler.call();
    }
  }

  std::vector<Handler> handlers;
};
