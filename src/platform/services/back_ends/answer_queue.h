#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Holds the services' answers until their frame. Main thread only.
class AnswerQueue {
 public:
  // Answers with a result that is already known.
  template <typename Result>
  void Post(std::function<void(Result)> answer, std::type_identity_t<Result> result) {
    Expect(std::move(answer))(std::move(result));
  }

  // Returns the function that takes the result, whenever that is known. Only its first call counts,
  // and it is harmless after a Drop and after the queue has gone.
  template <typename Result>
  std::function<void(Result)> Expect(std::function<void(Result)> answer) {
    auto slot = std::make_shared<Slot>(Slot{.dueDelivery = deliveries + 2});
    slots.push_back(slot);
    return [weakSlot = std::weak_ptr(slot), answer = std::move(answer)](Result result) {
      if (const auto open = weakSlot.lock(); open && !open->deliver) {
        open->deliver = [answer, result = std::move(result)] {
          if (answer) {
            answer(result);
          }
        };
      }
    };
  }

  // Runs the answers that are known and due, in the order of their requests.
  void Deliver();
  void Drop();

 private:
  struct Slot {
    // Two after the request: the first may still belong to the frame that asked.
    std::uint64_t dueDelivery = 0;
    std::function<void()> deliver;
  };

  std::deque<std::shared_ptr<Slot>> slots;
  std::uint64_t deliveries = 0;
};
