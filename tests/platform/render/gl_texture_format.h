#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

// The format that GL keeps a texture of SDL's GL renderer in, as it was asked for; 0 where the
// renderer is not GL's.
inline GLint InternalFormat(SDL_Texture* texture) {
  using GetLevelParameter = void(APIENTRYP)(GLenum, GLint, GLenum, GLint*);
  const auto get =
      reinterpret_cast<GetLevelParameter>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  GLint format = 0;
  if (get != nullptr && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
    get(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    SDL_GL_UnbindTexture(texture);
  }
  return format;
}
