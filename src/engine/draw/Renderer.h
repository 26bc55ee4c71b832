#pragma once

#include <cstddef>
#include <memory>

#include "engine/draw/Picture.h"

namespace vantor {

class Engine;
class Painter;
struct RenderTarget;

/// Draws an engine's scene: the screen is scaled to fit the target, between black bars if the shapes differ.
/// Sprites and texts are rasterised at the size at which they appear, and kept while they are in use.
/// A shot is `Renderer(engine).shoot().encodePng()`; keep the renderer to take many.
class Renderer {
public:
    /// Draws into memory and needs no display.
    explicit Renderer(Engine& engine);
    /// For a window.
    Renderer(Engine& engine, const RenderTarget& target);
    ~Renderer();

    void draw();
    /// Draws, and returns what a player would see; in memory, that has the size of the engine's screen.
    Picture shoot();
    /// In memory: as a window of that many pixels would show the screen, from now on.
    void setWindowSize(Vec2 pixels) { windowSize_ = pixels; }

    struct Statistics {
        /// Drawn in the last frame, with texts and pictures.
        int sprites = 0;
        /// Since the start.
        int rasterised = 0;
        std::size_t textureBytes = 0;
    };
    Statistics statistics() const;

private:
    struct Memory;

    Engine& engine_;
    /// Null for a window.
    std::unique_ptr<Memory> memory_;
    std::optional<Vec2> windowSize_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace vantor
