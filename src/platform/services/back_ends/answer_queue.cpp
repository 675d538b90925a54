#include "platform/services/back_ends/answer_queue.h"

#include <algorithm>

void AnswerQueue::Deliver() {
  ++deliveries;
  // An answer may make requests or drop the rest, so the search starts over after each.
  while (true) {
    const auto due = std::find_if(slots.begin(), slots.end(), [this](const auto& slot) {
      return slot->deliver && slot->dueDelivery <= deliveries;
    });
    if (due == slots.end()) {
      return;
    }
    const std::shared_ptr<Slot> slot = *due;
    slots.erase(due);
    slot->deliver();
  }
}

void AnswerQueue::Drop() {
  slots.clear();
}
