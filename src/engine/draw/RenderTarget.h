#pragma once

// For the engine's own sources: this is where SDL shows.

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/Math.h"
#include "engine/draw/Handle.h"

namespace vantor {

/// Passes on what an SDL call made, or throws with SDL's reason.
template <class T>
T* required(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string("Cannot ") + what + ": " + SDL_GetError());
    return made;
}

inline Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// To whole pixels. Halves go the same way in spite of rounding errors, so that neighbours share an edge.
inline Vec2 snapped(Vec2 pixels) {
    constexpr float half = 0.51f;
    return {std::floor(pixels.x + half), std::floor(pixels.y + half)};
}

struct RenderTarget {
    SDL_Renderer* renderer;

    /// In pixels.
    Vec2 size() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return toVec2(width, height);
    }

    /// The pixels that show a screen of that size: as many as its shape allows, in the middle.
    Rect viewport(Vec2 screen) const {
        const Vec2 all = size();
        const Rect fitted = Rect::around(all / 2, screen * std::min(all.x / screen.x, all.y / screen.y));
        return {snapped(fitted.min), snapped(fitted.max)};
    }
};

}  // namespace vantor
