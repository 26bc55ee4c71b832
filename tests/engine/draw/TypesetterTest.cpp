/*
 * Measures texts with Typesetter::fit, without drawing them, and checks the lines, the font size
 * and the extent it reports. The texts come from several writing systems because the places where
 * a line may break differ: at spaces, inside Thai text that has none, or within a word as a last
 * resort.
 */
#include <gtest/gtest.h>

#include "engine/draw/Typesetter.h"

namespace vantor {
namespace {

TEST(TypesetterTest, CountsLinesAndMissingGlyphs) {
    Typesetter typesetter;
    typesetter.preload();
    // Text, lines, missing glyphs. A line feed and a carriage return in either order are one
    // break, so two such pairs make three lines. An empty text still has one line, and a character
    // whose bytes are cut short is not a missing glyph.
    const std::tuple<std::string_view, int, int> cases[] = {{"", 1, 0},
                                                            {"a\n\rb", 2, 0},
                                                            {"a\r\nb", 2, 0},
                                                            {"a\r\n\r\nb", 3, 0},
                                                            {"a\n\r\n\rb", 3, 0},
                                                            {"<b>Ж 별 星 ดาว तारा ğ ậ 😀", 1, 0},
                                                            {"a\U0003FFF0", 1, 1},
                                                            {"cut \xe2\x82", 1, 0}};
    for (const auto& [text, lines, missing] : cases) {
        const TextFit fit = typesetter.fit(text, {}, {});
        EXPECT_EQ(fit.lines, lines) << text;
        EXPECT_EQ(fit.missingGlyphs, missing) << text;
        // The box passed above has no size, and that must not shrink the text.
        EXPECT_EQ(fit.fontSize, TextStyle{}.size) << text;
    }
}

TEST(TypesetterTest, WrapsBeforeItShrinksAndKeepsWordsWholeWhileItCan) {
    Typesetter typesetter;
    const TextStyle wrapping{.size = 30, .wraps = true};
    const Vec2 box{200, 200};
    // A word too wide for the box shrinks to stay whole, but the row of W's is split over three
    // lines at full size instead.
    const struct {
        const char* text;
        int lines;
        bool shrinks;
    } cases[] = {{"Collect all the stars", 2, false},
                 {"เก็บดาวให้ครบทุกด่านนะ", 2, false},
                 {"Sternensammlerin", 1, true},
                 {"스테이지에서부터는", 1, true},
                 {"WWWWWWWWWWWWWWWW", 3, false}};
    for (const auto& [text, lines, shrinks] : cases) {
        const TextFit fit = typesetter.fit(text, wrapping, box);
        EXPECT_EQ(fit.lines, lines) << text;
        EXPECT_EQ(fit.fontSize < wrapping.size, shrinks) << text;
        EXPECT_LE(fit.extent.size().x, box.x + 0.01f) << text;
    }
    const TextFit oneLine = typesetter.fit("Collect all the stars", {.size = 30}, box);
    EXPECT_EQ(oneLine.lines, 1);
    EXPECT_NEAR(oneLine.extent.size().x, box.x, 0.01f);
}

TEST(TypesetterTest, CentredLinesComeOutAboutEquallyLong) {
    Typesetter typesetter;
    const auto widthOf = [&](Align align) {
        const TextStyle style{.size = 30, .align = align, .wraps = true};
        const TextFit fit = typesetter.fit("Take every star on the way to the flag", style, {500, 200});
        EXPECT_EQ(fit.lines, 2);
        return fit.extent.size().x;
    };
    // Filling the first line as far as 500 allows leaves a long line and a short one, so lines of
    // even length have a clearly smaller extent.
    EXPECT_LT(widthOf(Align::Center), 0.75f * widthOf(Align::Left));
}

}  // namespace
}  // namespace vantor
