#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/services/back_ends/answer_queue.h"
#include "platform/services/simulated_world.h"
#include "platform/services/stand_in_presenter.h"

// What the back ends of one Services share.
struct ServiceContext {
  bool IsFailing(Service service) const { return world != nullptr && world->IsFailing(service); }

  // Advertisements, the consent form and the purchase sheet take turns on the screen.
  bool CanOpenScreen() const { return presenter != nullptr && !openScreen; }
  // Takes the turn, and returns the screen's callback, which gives it back.
  std::function<void(bool)> OpenScreen(std::function<void(bool)> closed);

  AnswerQueue answers;
  // Run once a frame, by back ends that have work under way. They last as long as the context.
  std::vector<std::function<void()>> eachFrame;
  StandInPresenter* presenter = nullptr;
  // Null in the real game, where nothing fails on purpose.
  SimulatedWorld* world = nullptr;
  // Set while a screen has the turn. A token, so that a stale callback cannot end a later turn.
  std::shared_ptr<std::monostate> openScreen;
};
