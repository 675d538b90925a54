#include "platform/engine/memory.h"

#include <malloc.h>

void KeepLargeBlocksApart() {
  constexpr int kMappedFrom = 256 * 1024;
  constexpr int kArenas = 2;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_ARENA_MAX, kArenas);
}
