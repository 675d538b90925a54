// Loaded into a game with LD_PRELOAD: after each picture it presents, appends a line to the file
// named by $PRESENT_LOG with the monotonic clock and the process's CPU time, both in seconds.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double Seconds(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

// SDL 1.2's calls go through SDL2's in some builds: only the outermost call is a picture.
static int nesting;

static void Presented(void) {
  static FILE* log;
  if (log == NULL) {
    log = fopen(getenv("PRESENT_LOG"), "w");
    if (log == NULL) {
      return;
    }
    setvbuf(log, NULL, _IOLBF, 0);
  }
  fprintf(log, "%.6f %.6f\n", Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID));
}

#define PRESENTS(name)                                   \
  int name(void* argument) {                             \
    static int (*real)(void*);                           \
    if (real == NULL) {                                  \
      real = (int (*)(void*))dlsym(RTLD_NEXT, #name);    \
    }                                                    \
    ++nesting;                                           \
    const int result = real(argument);                   \
    if (--nesting == 0) {                                \
      Presented();                                       \
    }                                                    \
    return result;                                       \
  }

PRESENTS(SDL_RenderPresent)
PRESENTS(SDL_GL_SwapWindow)
PRESENTS(SDL_UpdateWindowSurface)
PRESENTS(SDL_GL_SwapBuffers)
PRESENTS(SDL_Flip)
