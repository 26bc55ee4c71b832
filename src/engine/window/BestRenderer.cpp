#include "engine/window/BestRenderer.h"

#include <string_view>

namespace vantor {
namespace {

bool isOpenGlEmulated() {
    if (!SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned rendererName = 0x1f01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* found = getString ? getString(rendererName) : nullptr;
    const std::string_view name = found ? found : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Handle<SDL_Renderer, SDL_DestroyRenderer> createBestRenderer(SDL_Window* window) {
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    // Plain copies take the processor about half the time of an emulated card, and far less memory. Only X11
    // can show them without OpenGL.
    const bool mayChoose = !SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderer && mayChoose && SDL_GetCurrentVideoDriver() == std::string_view("x11") &&
        isOpenGlEmulated()) {
        renderer.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace vantor
