/*
 * Joins a painter to what it draws on: a target handed in by the caller, or a software renderer
 * over a surface in memory. A draw first brings the memory to the wanted size, then has the
 * painter paint the scene; a shot draws and reads the pixels back. The painter works with the
 * renderer inside `memory_`, so the two are replaced together.
 */
#include "engine/draw/Renderer.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

namespace vantor {

struct Renderer::Memory {
    // Declared before the renderer, so that it is destroyed after the renderer that draws on it.
    Handle<SDL_Surface, SDL_FreeSurface> surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;

    explicit Memory(Vec2 size)
        : surface(required(
              SDL_CreateRGBSurfaceWithFormat(0, toInt(size.x), toInt(size.y), 32, SDL_PIXELFORMAT_RGB888),
              "make a picture of the screen")),
          renderer(required(SDL_CreateSoftwareRenderer(surface.get()), "draw into memory")) {}
};

Renderer::Renderer(Engine& engine)
    : engine_(engine),
      memory_(std::make_unique<Memory>(engine.screen().size())),
      painter_(std::make_unique<Painter>(engine, RenderTarget{memory_->renderer.get()})) {}

Renderer::Renderer(Engine& engine, const RenderTarget& target)
    : engine_(engine), painter_(std::make_unique<Painter>(engine, target)) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    const Vec2 size = windowSize_.value_or(engine_.screen().size());
    if (memory_ && painter_->target().size() != size) {
        // The order matters: the old painter and its textures must go while their renderer still
        // exists, so `memory_` is replaced last. If making the new memory throws, the old pair
        // stays in use.
        auto resized = std::make_unique<Memory>(size);
        painter_ = std::make_unique<Painter>(engine_, RenderTarget{resized->renderer.get()});
        memory_ = std::move(resized);
    }
    painter_->paintScene();
}

Picture Renderer::shoot() {
    draw();
    const int width = toInt(painter_->target().size().x);
    const int height = toInt(painter_->target().size().y);
    std::vector<Picture::Pixel> pixels(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(painter_->target().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * static_cast<int>(sizeof(Picture::Pixel))) != 0) {
        throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
    }
    return {width, height, std::move(pixels)};
}

Renderer::Statistics Renderer::statistics() const {
    return {painter_->sprites(), painter_->textures().rasterised(), painter_->textures().bytes()};
}

}  // namespace vantor
