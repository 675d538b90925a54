#include "platform/render/texture_storage.h"

#include <string_view>

#include <SDL_opengl.h>

bool StoreInWindowOrder(SDL_Renderer* renderer, SDL_Texture* texture) {
  using TexImage =
      void(APIENTRYP)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
  using GetError = GLenum(APIENTRYP)();
  Uint32 format = 0;
  int width = 0;
  int height = 0;
  // GL ES takes pixels only in the order that the texture keeps them.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888) {
    return true;
  }
  // The coordinates of the picture's far corner: 1 on a two-dimensional texture of its own size.
  // Any other (a rectangle texture, or one padded to a power of two) is left as it is.
  float across = 0;
  float down = 0;
  if (SDL_GL_BindTexture(texture, &across, &down) != 0) {
    return true;
  }
  const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  bool stored = true;
  if (texImage != nullptr && getError != nullptr && across == 1 && down == 1) {
    // Errors of earlier calls are not this one's. GL keeps one of each kind at most.
    constexpr int kMostPendingErrors = 8;
    for (int pending = 0; pending < kMostPendingErrors && getError() != GL_NO_ERROR; ++pending) {
    }
    texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    stored = getError() == GL_NO_ERROR;
  }
  SDL_GL_UnbindTexture(texture);
  return stored;
}
