#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Canvas.h"
#include "engine/draw/Picture.h"

namespace vantor {

/// How a text comes out in its box, in units.
struct TextFit {
    /// The style's size, or less if the text had to shrink.
    float fontSize = 0;
    /// The part of the box that the text takes, from the box's bottom left.
    Rect extent;
    int lines = 0;
    /// Characters that no installed font has.
    int missingGlyphs = 0;
};

/// A service that lays out text. It loads no font before the first text.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// A tag such as "ja", "zh-cn" or "zh-tw", which picks the regional forms of the characters.
    void setLanguage(std::string_view language) { language_ = language; }
    const std::string& language() const { return language_; }

    /// A side of the box that is 0 sets no limit. The result does not depend on the screen's resolution.
    TextFit fit(std::string_view text, const TextStyle& style, Vec2 box);

    /// Starts to load the fonts on another thread, so that the first text need not wait for them.
    void preload();

    /// The pixels of a text, and where their top left corner lies from that of the box.
    struct Image {
        Picture picture;
        int left = 0;
        int top = 0;
    };
    /// White, but for the glyphs that have colours of their own.
    Image paint(std::string_view text, const TextStyle& style, Vec2 box, Vec2 pixelsPerUnit);
    /// One glyph, as large as fits and in the middle.
    Picture paintGlyph(std::string_view glyph, int width, int height);

private:
    struct Fonts;
    Fonts& fonts();

    std::string language_ = "en";
    std::future<std::unique_ptr<Fonts>> preloaded_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace vantor
