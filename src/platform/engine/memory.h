#pragma once

// Large blocks, decoded pictures and textures, are mapped apart and go back to the system when
// freed, instead of leaving the heap as large as the most that it ever held: left to itself the
// allocator raises that line as they come and go, and each stage's pictures then grow the heap.
// The frame thread, the decoder, the rasteriser's and the sound's threads share two arenas rather
// than each keeping its own. Called once, first thing.
void KeepLargeBlocksApart();

// The start frees and takes again much memory in bursts, the GL driver's shader compiler above
// all: left to itself, the heap gives the top back to the system after each and faults fresh
// pages in for the next, a third of the time that the GL context takes to make. Until
// TrimHeapAsUsual, the heap grows in large steps and keeps what is freed at its top; then it gives
// back as before. The first picture's bursts are over once it is up.
void KeepHeapTopThroughStart();
void TrimHeapAsUsual();
