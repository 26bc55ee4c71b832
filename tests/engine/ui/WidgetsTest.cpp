/*
 * Checks widgets through scenes given as JSON: a test loads one with show(), changes a component
 * or lets frames pass, and reads the result from the nodes. A frame lasts a sixtieth of a second,
 * so the frame counts stand for times. Where the clock's time scale is set to 0, whatever still
 * moves runs in real time.
 */
#include "WidgetScene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/WidgetTweens.h"
#include "engine/ui/Words.h"

namespace vantor {
namespace {

using WidgetsTest = test::WidgetScene;

TEST_F(WidgetsTest, ASpriteKeepsItsSizeAndSurvivesAnUnknownName) {
    show(R"({"name": "a", "Sprite": {"sprite": "wide"}})");
    Sprite& sprite = at<Sprite>("a");

    // The new picture keeps the old size of 200 by 80 until the reset. The failed change leaves
    // "small" in place, which is why the reset then gives 20 by 20.
    EXPECT_TRUE(sprite.setSprite("small"));
    EXPECT_EQ(sprite.size, (Vec2{200, 80}));
    EXPECT_FALSE(sprite.setSprite("missing"));
    sprite.resetToNaturalSize();
    EXPECT_EQ(sprite.size, (Vec2{20, 20}));

    EXPECT_THAT([&] { show(R"({"name": "a", "Sprite": {"sprite": "missing"}})"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("Scenes/Test.json")));
}

TEST_F(WidgetsTest, AnAnimationRunsWhilePausedAndStandsAtRateZero) {
    show(
        R"({"name": "a", "Sprite": {}, "SpriteAnimation": {"frames": ["wide", "small"], "framesPerSecond": 10}})");
    engine.clock().setTimeScale(0);
    // At 10 pictures a second, each stands for 6 frames. Frame 15 falls in the third turn, which
    // is "wide" again, and frame 21 in the fourth, "small". Without the rate of 0, frame 27 would
    // show "wide".
    frames(15);
    EXPECT_EQ(at<Sprite>("a").spriteName(), "wide");
    frames(6);
    at<SpriteAnimation>("a").framesPerSecond = 0;
    frames(6);
    EXPECT_EQ(at<Sprite>("a").spriteName(), "small");
}

TEST_F(WidgetsTest, AWordFollowsALaterSourceUntilATextReplacesIt) {
    show(R"({"name": "a", "Label": {"word": "OK"}})");
    Label& label = at<Label>("a");
    EXPECT_EQ(label.text(), "OK");
    engine.get<Words>().setSource([](const std::string& key) { return key + "!"; });
    EXPECT_EQ(label.text(), "OK!");
    label.setText("7");
    // Another change of source would alter a label that still followed its word.
    engine.get<Words>().setSource(nullptr);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(WidgetsTest, AnAnchorIsRightAtOnceAndAfterAResize) {
    show(R"({"name": "frame", "position": [10, 10], "scale": 0.5, "children": [
             {"name": "a", "Anchor": {"side": "topLeft", "pixelOffset": [100, 0]}}]})");
    // The left edge is at -640 and the offset adds 100. The parent's position and scale have no
    // part in the result.
    EXPECT_EQ(node("frame/a").sceneTransform().position, (Vec2{-540, 360}));
    // The scene stays 720 units high, so a square screen is 720 units wide: -360 + 100 = -260. The
    // offset counts in units, as it is not halved when a unit covers two pixels.
    engine.screen().width = engine.screen().height = 1440;
    frames();
    EXPECT_EQ(node("frame/a").sceneTransform().position, (Vec2{-260, 360}));
}

TEST_F(WidgetsTest, AGridClosesTheGapOfAHiddenChild) {
    show(R"({"name": "grid", "Grid": {"cell": [10, 20], "columns": 2, "centered": true},
             "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})");
    EXPECT_EQ(node("grid/d").position(), (Vec2{5, -10}));
    node("grid/a").setActive(false);
    at<Grid>("grid").reposition();
    EXPECT_EQ(node("grid/b").position(), (Vec2{-5, 10}));
    // Three children are left, so d is alone in the second row, and a row is centred by its own
    // length.
    EXPECT_EQ(node("grid/d").position(), (Vec2{0, -10}));
}

TEST_F(WidgetsTest, ASlidersBarKeepsItsLeftEnd) {
    show(
        R"({"name": "s", "Slider": {"bar": "bar", "value": 0}, "children": [{"name": "bar", "Sprite": {"sprite": "wide"}}]})");
    at<Slider>("s").setValue(0.25f);
    const Rect bar = node("s/bar").sceneTransform().apply(at<Sprite>("s/bar").bounds());
    // The full bar spans -100 to 100. A quarter of its 200 units is 50, measured from the left
    // end.
    EXPECT_EQ(bar, (Rect{{-100, -40}, {-50, 40}}));
}

TEST_F(WidgetsTest, ATemplatesTweenPlaysInRealTimeOnEachActivation) {
    show(R"({"name": "a", "TweenPosition": {"from": [-60, 0], "delay": 0.5, "onFinished": "note"},
             "TweenRotation": {"to": 60, "style": "pingPong"}, "TweenScale": {"from": 3, "enabled": false}})");
    engine.clock().setTimeScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(node("a").position().x, -60);
        // 75 frames are 1.25 s. After the delay of 0.5 s the position is three quarters along, -60
        // * 0.25 = -15. The rotation has no delay, so it has reached 60 and come a quarter of the
        // way back, to 45.
        frames(75);
        EXPECT_NEAR(node("a").position().x, -15, 0.01f);
        EXPECT_NEAR(node("a").rotation(), 45, 0.01f);
        frames(75);
        EXPECT_EQ(node("a").position().x, 0);
        EXPECT_EQ(node("a").scale().x, 1);
        EXPECT_EQ(heard().size(), 1u);
        node("a").setActive(false);
        node("a").setActive(true);
    }
}

TEST_F(WidgetsTest, ATweenFromCodeChainsFromItsCallbackAndNeverReplays) {
    show(R"({"name": "a", "Panel": {"alpha": 0.5}})");
    Node& faded = node("a");
    const float& alpha = faded.at<Panel>().alpha;
    std::vector<float> finishedAt;
    const auto note = [&] { finishedAt.push_back(alpha); };

    // The callback starts the second tween before it notes the value, so the noted 1 also shows
    // that begin() changes nothing until a frame runs. The two tweens take 60 of the 70 frames.
    TweenAlpha::begin(faded, 0.5s, 1).onFinished = [&] {
        TweenAlpha::begin(faded, 0.5s, 0).onFinished = note;
        note();
    };
    EXPECT_EQ(alpha, 0.5f);
    frames(70);
    EXPECT_THAT(finishedAt, testing::ElementsAre(1, 0));

    TweenAlpha::begin(faded, 1s, 1).onFinished = note;
    frames(30);
    // Disabling stops the tween halfway between 0 and 1, and its callback stays silent.
    faded.at<TweenAlpha>().setEnabled(false);
    frames(60);
    EXPECT_NEAR(alpha, 0.5f, 0.001f);

    TweenAlpha::begin(faded, 1s, 1).onFinished = note;
    frames(5);
    // Deactivation in mid-tween leaves the target value without calling back, so the count stays
    // at the two notes of the chain. Unlike a template's tween, this one does not start over on
    // activation.
    faded.setActive(false);
    faded.setActive(true);
    EXPECT_EQ(alpha, 1);
    frames(70);
    EXPECT_EQ(finishedAt.size(), 2u);
}

}  // namespace
}  // namespace vantor
