/*
 * Spreads the making of one template copy over several calls: the constructor begins it, Advance
 * continues it and Take ends it.
 */
#include "platform/content/made_ahead.h"

#include "platform/engine/engine.h"

MadeAhead::MadeAhead(const Template& from)
    : from_(from), assembler_(Engine::Current().sceneOperations) {
  assembler_.Begin(Engine::Current().assets.content.Expand(from_.Name()));
}

bool MadeAhead::Advance(std::chrono::steady_clock::time_point until) {
  return assembler_.Advance(until);
}

std::unique_ptr<Object> MadeAhead::Take() {
  return assembler_.Finish();
}
