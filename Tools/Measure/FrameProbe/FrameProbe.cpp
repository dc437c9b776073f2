// Preloaded into a program, prints the monotonic time at which each of its frames reaches the window. That way the
// game is measured just as it ships.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) { // NOLINT(readability-identifier-naming)
    static const auto s_swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    s_swap(window);
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}
