#pragma once

#include <SDL.h>

// Keeps a texture made for the game's ARGB8888 pictures in the byte order that they have in
// memory, blue first, as the window keeps its own pixels. SDL's GL renderer asks for a sized RGBA8
// texture; asked for as plain RGBA filled blue first instead, a software rasteriser draws it
// on its fast path, which copies, filters and blends eight-bit pixels as they are: a screenful of a
// picture, filtered and blended, costs it about half as much. Nothing changes elsewhere, and a
// renderer that is not GL's keeps the texture as it made it. To be called before the texture is
// first filled.
void StoreInWindowOrder(SDL_Texture* texture);
