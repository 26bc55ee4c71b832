#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace vantor {

class Engine;

/// What is known of a sprite without drawing it.
struct SpriteInfo {
    std::string name;
    /// The SVG file; empty for a glyph.
    std::string file;
    /// The text that a font draws in place of a file, such as a country's flag.
    std::string glyph;
    /// The natural size in units.
    Vec2 size;
    /// The margins that do not stretch, from `data-slice="LEFT TOP RIGHT BOTTOM"` on the SVG's root.
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } slice;
};

/// A service that knows every SVG file below "Sprites" by its name without folder and extension.
class Sprites {
public:
    explicit Sprites(Engine& engine);

    /// Null when there is no such sprite. Allocates nothing once a sprite has been found.
    const SpriteInfo* find(std::string_view name);
    void addGlyph(const std::string& name, std::string glyph, Vec2 size);

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
};

}  // namespace vantor
