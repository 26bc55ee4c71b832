#pragma once

#include <string_view>

#include "engine/Math.h"

namespace vantor {

class Picture;
struct SpriteInfo;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The font size in units. Text that does not fit its box is drawn smaller, never cut off.
    float size = 28;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the box's width before it shrinks.
    bool wraps = false;
    bool isBold = true;

    bool operator==(const TextStyle&) const = default;
};

/// What a widget draws on, in its node's units.
class Canvas {
public:
    /// Stretches the sprite over the box, by its nine slices if it has them, and turns it about the box's
    /// middle.
    virtual void drawSprite(const SpriteInfo& sprite, Rect box, Color tint, float degrees = 0) = 0;
    virtual void drawPicture(const Picture& picture, Rect box, Color tint) = 0;
    virtual void drawRect(Rect box, Color color) = 0;
    /// Plain UTF-8, never markup; invalid bytes are harmless. Returns the part of the box that the text
    /// takes.
    virtual Rect drawText(std::string_view text, const TextStyle& style, Rect box, Color color) = 0;

protected:
    ~Canvas() = default;
};

}  // namespace vantor
