#include "platform/engine/memory.h"

#include <malloc.h>

namespace {

// The allocator's own: a free top over this goes back, and the heap grows by this more than asked.
constexpr int kUsualTrim = 128 * 1024;
constexpr int kUsualTopPad = 128 * 1024;

}  // namespace

void KeepLargeBlocksApart() {
  constexpr int kMappedFrom = 256 * 1024;
  constexpr int kArenas = 2;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_ARENA_MAX, kArenas);
}

void KeepHeapTopThroughStart() {
  // More than the start ever frees at once; the steps are address space, not memory, until used.
  constexpr int kStartTrim = 64 * 1024 * 1024;
  constexpr int kStartTopPad = 16 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kStartTrim);
  mallopt(M_TOP_PAD, kStartTopPad);
}

void TrimHeapAsUsual() {
  mallopt(M_TRIM_THRESHOLD, kUsualTrim);
  mallopt(M_TOP_PAD, kUsualTopPad);
}
