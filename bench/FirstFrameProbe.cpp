// Preloaded into a program, this prints the age of the process when its first frame is finished, and
// ends it there. So the start of the real game is timed with no code of ours inside it.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

#include "Measure.h"

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::printf("first_frame_ms=%.1f\n", processAgeMs());
    std::fflush(stdout);
    _exit(0);
}
