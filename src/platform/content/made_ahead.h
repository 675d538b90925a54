#pragma once

#include <chrono>
#include <memory>

#include "platform/content/assembler.h"
#include "platform/content/template.h"

// A copy of a template made a slice at a time, for one wanted later at once: Take then hands
// over what Template::Assemble would have, finishing what is left.
class MadeAhead {
 public:
  explicit MadeAhead(const Template& from);

  const Template& From() const { return from_; }

  // Makes the copy until `until` has passed, one piece at least; true once it is made.
  bool Advance(std::chrono::steady_clock::time_point until);

  std::unique_ptr<Object> Take();

 private:
  Template from_;
  Assembler assembler_;
};
