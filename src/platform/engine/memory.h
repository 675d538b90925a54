#pragma once

// Large blocks, decoded pictures and textures, are mapped apart and go back to the system when
// freed, instead of leaving the heap as large as the most that it ever held: left to itself the
// allocator raises that line as they come and go, and each stage's pictures then grow the heap.
// The frame thread, the decoder, the rasteriser's and the sound's threads share two arenas rather
// than each keeping its own. Called once, first thing.
void KeepLargeBlocksApart();
