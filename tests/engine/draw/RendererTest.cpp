/*
 * Draws small scenes and checks the pixels that come out. A test describes a node in JSON for
 * show, may resize the output or run frames, and then takes a picture with renderer.shoot, or
 * calls renderer.draw where the statistics or an exception matter. The scene has y up from its
 * middle and a picture has y down from its upper left corner, so the scene's origin is pixel (200,
 * 360) until resize is called. At a height of 720 a unit is one pixel.
 */
#include "Easel.h"
#include "engine/draw/Sprites.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vantor {
namespace {

using RendererTest = test::Easel;

TEST_F(RendererTest, TurnsAndFlipsASpriteOnWholePixels) {
    // The numbers give the direction from the centre to the red quarter, with y down. Positive
    // angles turn counterclockwise, and the scale applies before the rotation: in the last case
    // the flip takes red from upper left to upper right and -90 takes it on to lower right, while
    // the other order would end at upper left.
    const std::tuple<const char*, int, int> redCorners[] = {
        {R"("rotation": 0)", -1, -1},   {R"("rotation": 90)", -1, 1},
        {R"("rotation": 180)", 1, 1},   {R"("scale": [-1, 1])", 1, -1},
        {R"("scale": [1, -1])", -1, 1}, {R"("scale": [-1, 1], "rotation": -90)", 1, 1}};
    for (const auto& [keys, x, y] : redCorners) {
        SCOPED_TRACE(keys);
        show(fmt::format(R"({}, "position": [0.3, 0.3], "Sprite": {{"sprite": "corner"}})", keys));
        const Picture shot = renderer.shoot();
        EXPECT_EQ(shot.at(200 + 12 * x, 360 + 12 * y), red);
        EXPECT_EQ(count(shot, red), 24 * 24);
        EXPECT_EQ(inkOf(shot), Rect::around({200, 360}, {48, 48}));
    }
}

TEST_F(RendererTest, TilesMeetWithoutGapOrOverlapAtAnyScale) {
    std::string tiles;
    for (int i = 0; i < 7; ++i) {
        // The tiles are half transparent, so an overlap would come out brighter and a gap darker
        // than the colour in the middle, and either would lower the count of equal pixels.
        tiles += fmt::format(
            R"({}{{"name": "{}", "position": [{}, 0], "Sprite": {{"sprite": "square", "color": "#ffffff80"}}}})",
            i > 0 ? "," : "", i, 48 * (i - 3));
    }
    show(R"("children": [)" + tiles + "]");
    for (const int height : {285, 500, 777}) {
        resize(500, height);
        const Picture shot = renderer.shoot();
        const Vec2 size = inkOf(shot).size();
        EXPECT_NEAR(size.x, 7 * 48 * height / 720.0, 1);
        EXPECT_EQ(count(shot, shot.at(250, height / 2)), size.x * size.y) << height;
    }
}

TEST_F(RendererTest, ASpriteIsSharpOnALargeScreen) {
    show(R"("Sprite": {"sprite": "corner"})");
    resize(200, 2160);
    const Picture shot = renderer.shoot();
    // Three pixels to a unit make a quarter of 24 units 72 wide, and the exact counts leave no
    // room for blended pixels along the edges.
    EXPECT_EQ(count(shot, red), 72 * 72);
    EXPECT_EQ(count(shot, blue), 3 * 72 * 72);
}

TEST_F(RendererTest, NineSlicesKeepTheirBorderAndShowNoSeam) {
    Node& frame = show(R"("Sprite": {"sprite": "frame", "size": [301, 100]})");
    const Picture upright = renderer.shoot();
    // A border of 8 on either side leaves 301 - 16 = 285 by 100 - 16 = 84 for the middle.
    EXPECT_EQ(count(upright, blue), 285 * 84);
    EXPECT_EQ(count(upright, red), 301 * 100 - 285 * 84);

    for (const float scale : {1.03f, 1.07f, 1.1f, 1.f}) {
        frame.setScale(scale);
        engine.runFrame(16ms);
        const Picture growing = renderer.shoot();
        const Vec2 size = inkOf(growing).size();
        EXPECT_EQ(std::ssize(growing.pixels()) - count(growing, black), size.x * size.y) << scale;
    }

    frame.setRotation(10);
    const Picture slanted = renderer.shoot();
    for (int y = -46; y <= 46; ++y) {
        for (int x = -146; x <= 146; ++x) {
            // The angle is negated because y points down here. The range stops about 4 short of
            // the frame's edges, where pixels may be blended.
            const Vec2 at = Vec2{200, 360} + rotated({static_cast<float>(x), static_cast<float>(y)}, -10);
            ASSERT_NE(slanted.at(toInt(at.x), toInt(at.y)), black) << x << ", " << y;
        }
    }
}

TEST_F(RendererTest, AFilteredSpriteHasNoDarkFringe) {
    show(R"("Sprite": {"sprite": "square", "size": 100}, "children": [
        {"name": "disc", "rotation": 30, "Sprite": {"sprite": "disc"}}])");
    const Picture shot = renderer.shoot();
    // This range lies inside the square of 100, so a dark pixel would come from the edge of the
    // turned disc on top of it.
    for (int y = 320; y < 400; ++y) {
        for (int x = 160; x < 240; ++x) ASSERT_GT(shot.at(x, y) & 0xff, 0xf8) << x << ", " << y;
    }
}

TEST_F(RendererTest, APanelClipsAndFadesAndWhatIsOutOfSightCostsNothing) {
    show(R"("Panel": {"clip": [40, 20], "clipCenter": [0, 10], "alpha": 0.5}, "children": [
        {"name": "seen", "Sprite": {"sprite": "square", "size": 100}},
        {"name": "unseen", "position": [0, -150], "Sprite": {"sprite": "disc"}, "Label": {"text": "A"}}])");
    const Picture shot = renderer.shoot();
    // A clip centre 10 up puts the middle at y = 350, and half of 40 by 20 to either side gives
    // the rectangle.
    EXPECT_EQ(inkOf(shot), (Rect{{180, 340}, {220, 360}}));
    EXPECT_NEAR(shot.at(200, 350) & 0xff, 128, 2);
    // The one texture is the square's: the disc and the label at -150 are outside the clip.
    EXPECT_EQ(renderer.statistics().rasterised, 1);
}

TEST_F(RendererTest, AnimationsReuseTheirTexturesAndEndSharp) {
    Node& node = show(R"("Sprite": {"sprite": "corner"}, "children": [
        {"name": "label", "position": [0, -60], "Label": {"text": "Go"}}])");
    const Picture atRest = renderer.shoot();
    for (int frame = 0; frame < 110; ++frame) {
        // Reaches 0 at frame 100, so the last ten frames draw the node at rest, and the final
        // picture must then match atRest pixel for pixel.
        const float left = std::max(0.f, 1 - static_cast<float>(frame) / 100);
        node.setScale(1 + 2 * left);
        node.setPosition({33 * left, 0});
        engine.runFrame(16ms);
        renderer.draw();
    }
    EXPECT_LE(renderer.statistics().rasterised, 8);
    EXPECT_TRUE(std::ranges::equal(renderer.shoot().pixels(), atRest.pixels()));
}

TEST_F(RendererTest, ATextThatKeepsChangingDoesNotFillTheMemory) {
    auto& label = show(R"("Label": {"fontSize": 400, "size": [900, 700]})").at<Label>();
    for (int number = 1000; number < 1030; ++number) {
        label.setText(std::to_string(number));
        renderer.draw();
    }
    EXPECT_LT(renderer.statistics().textureBytes, 12 << 20);
}

TEST_F(RendererTest, TextLandsWhereItsFitSaysAndIsNeverCutOff) {
    for (const char* align : {"left", "center", "right"}) {
        auto& label = show(fmt::format(R"("Label": {{"size": [200, 90], "fontSize": 40, "wrap": true,
            "align": "{}", "verticalAlign": "top"}})",
                                       align))
                          .at<Label>();
        for (const char* text : {"Hi", "Wholly unreasonable quantities of words in a very small box"}) {
            label.setText(text);
            const Rect ink = inkOf(renderer.shoot());
            const TextFit fit = engine.get<Typesetter>().fit(text, label.style, label.size);
            // In pixels the box spans 100 to 300 across and 315 to 405 down. The extent counts
            // from its lower left corner with y up, hence the subtraction for y.
            EXPECT_NEAR(ink.min.x, 100 + fit.extent.min.x, 5) << align;
            EXPECT_NEAR(ink.max.x, 100 + fit.extent.max.x, 5) << align;
            EXPECT_NEAR(ink.center().y, 405 - fit.extent.center().y, 3) << align;
            EXPECT_EQ(ink.intersected({{99, 314}, {301, 406}}), ink) << align;
        }
    }
}

TEST_F(RendererTest, TheLanguagePicksTheFormOfAChineseCharacter) {
    show(R"("Label": {"text": "直骨", "fontSize": 60})");
    std::vector<Picture> shots;
    for (const char* language : {"ja", "zh-cn", "zh-tw"}) {
        engine.get<Typesetter>().setLanguage(language);
        // The text is not set again, so the change of language alone must make the label look
        // different.
        const Picture shot = renderer.shoot();
        for (const Picture& other : shots)
            EXPECT_FALSE(std::ranges::equal(shot.pixels(), other.pixels())) << language;
        shots.push_back(shot);
    }
}

TEST_F(RendererTest, AFlagFillsItsSpriteInColour) {
    engine.get<Sprites>().addGlyph("flag", "🇯🇵", {96, 68});
    show(R"("Sprite": {"sprite": "flag"})");
    const Picture shot = renderer.shoot();
    EXPECT_NEAR(inkOf(shot).size().y, 68, 3);
    EXPECT_GT(shot.at(200, 360) >> 16 & 0xff, 0x90);
    EXPECT_LT(shot.at(200, 360) >> 8 & 0xff, 0x40);
}

TEST_F(RendererTest, ANewPictureIsNotTakenForTheOneItReplaces) {
    auto& image = show(R"("Image": {"size": 10})").at<Image>();
    for (const Picture::Pixel color : {red, blue}) {
        // Letting go of the old picture first allows the new one to land at the same address,
        // where a cache that goes by address alone would show red again.
        image.picture = nullptr;
        image.picture = std::make_shared<Picture>(20, 20, std::vector(400, color));
        EXPECT_EQ(count(renderer.shoot(), color), 100);
    }
}

TEST_F(RendererTest, AbsurdPlacementsDrawNothingAndABrokenSpriteNamesItsFile) {
    addSprite("broken", "<rect");
    Node& node = show(R"("Sprite": {"sprite": "frame"}, "Label": {"text": "A"})");
    for (const float scale : {0.f, 1e30f, INFINITY, NAN}) {
        node.setScale(scale);
        EXPECT_TRUE(inkOf(renderer.shoot()).isEmpty()) << scale;
    }

    // This call stays outside the try block, so the damaged file must come to light in draw and
    // not while the scene is built.
    show(R"("Sprite": {"sprite": "broken"})");
    try {
        renderer.draw();
        FAIL();
    } catch (const ResourceError& error) {
        EXPECT_TRUE(std::string(error.what()).find("broken.svg") != std::string::npos);
    }
}

}  // namespace
}  // namespace vantor
