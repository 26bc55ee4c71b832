// Preloaded into a program, this prints a line as soon as its first picture is up.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <mutex>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    static std::once_flag first;
    std::call_once(first, [] {
        std::puts("picture");
        std::fflush(stdout);
    });
}
