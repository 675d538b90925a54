#pragma once

#include <SDL.h>

// Keeps a texture of the game's ARGB8888 pictures in the order that their bytes have in memory,
// blue first, as the window keeps its own pixels. SDL's GL renderer asks GL for a sized RGBA8
// texture, which llvmpipe, the software rasteriser, draws on its general path; asked for as plain
// RGBA given blue first, the same texture goes on its fast path, and a screenful of a picture,
// filtered and blended, costs about half as much. A graphics card's driver stores either alike,
// so the texture cache asks for this only where software rasterises. A renderer other than
// desktop GL's keeps the texture as SDL made it. To be called before the texture is first
// filled. Returns false where GL refused the new storage: the texture may then be unusable (out
// of memory leaves it undefined), and is to be made again by SDL alone.
bool StoreInWindowOrder(SDL_Renderer* renderer, SDL_Texture* texture);
