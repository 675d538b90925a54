/*
 * Shares a counted Lifeline between an object and its handles, deleted by whichever lets go last.
 */
#include "platform/engine/ref.h"

#include <cstdlib>
#include <memory>

#include <fmt/core.h>

void Lifeline::Release() {
  if (--holders == 0) {
    const std::unique_ptr<Lifeline> last(this);
  }
}

Referable::Referable() : lifeline_(std::make_unique<Lifeline>().release()) {}

Referable::~Referable() {
  // Marked dead first, because the release may delete the lifeline.
  lifeline_->alive = false;
  lifeline_->Release();
}

void FailOnEmptyRef(const char* where) {
  fmt::print(stderr, "An empty reference was followed in {}\n", where);
  std::abort();
}
