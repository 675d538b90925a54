/*
 * Lends the screen through a token and takes it back before the closing answer runs, at most once.
 */
#include "platform/services/back_ends/service_context.h"

std::function<void(bool)> ServiceContext::OpenScreen(std::function<void(bool)> closed) {
  openScreen = std::make_shared<std::monostate>();
  return [this, turn = std::weak_ptr(openScreen), closed = std::move(closed)](bool accepted) {
    if (!turn.expired()) {
      openScreen.reset();
      closed(accepted);
    }
  };
}
