/*
 * Plays pointer gestures and keys over small widget scenes, and checks which handlers run and how
 * placeWidgets places and tints the widgets. A drag leaves the button held, so a release has to
 * follow it. Handlers named "note" add the name of their node to a list, which heard returns and
 * empties, so a test can ask several times and gets what is new since the last time.
 */
#include <ranges>

#include "WidgetScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetEvents.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : test::WidgetScene {
    // The path must name a widget that placeWidgets lists, because the search result is
    // dereferenced at once.
    PlacedWidget placed(std::string_view path) {
        std::vector<PlacedWidget> all;
        placeWidgets(engine, all);
        return *std::ranges::find(all, &at<Widget>(path), &PlacedWidget::widget);
    }
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    show(R"({"name": "a", "Sprite": {"sprite": "wide"}, "Button": {"onClick": "note"}},
            {"name": "b", "position": [300, 0], "Button": {"size": 80, "onClick": "note"}})");

    // None of these is a click: ending on another button, starting on none, missing the edge, or a
    // button switched off and on while it is pressed.
    drag({0, 0}, {300, 0}, 2);
    release();
    drag({0, 200}, {0, 0}, 2);
    release();
    click({105, 0});
    pressAt({0, 0});
    node("a").setActive(false);
    node("a").setActive(true);
    release();
    EXPECT_THAT(heard(), IsEmpty());

    // Leaving the button and coming back before the release still counts as a click.
    drag({0, 0}, {0, 200}, 2);
    moveTo({95, 0});
    release();
    // Press and release are both reported before the pointer moves on to b, and b gets the click:
    // it is not lost for being short, and it counts where the pointer is when it is handled.
    engine.input().reportKey(Key::PrimaryButton, true);
    engine.input().reportKey(Key::PrimaryButton, false);
    moveTo({300, 0});
    EXPECT_THAT(heard(), ElementsAre("a", "b"));
}

TEST_F(PointerTest, WhatLooksOnTopCatchesThePointerWithinItsClips) {
    show(R"({"name": "dialog", "active": false, "Panel": {"depth": 2}, "TouchBox": {"fill": 1}},
            {"name": "window", "Panel": {"depth": 1, "clip": 100}, "children": [
                {"name": "clipped", "Button": {"size": 400, "onClick": "note"}}]},
            {"name": "back", "Button": {"size": 200, "depth": 9, "onClick": "note"}})");
    WidgetEvents& events = engine.get<WidgetEvents>();

    click({0, 0});
    // A clip of 100 reaches 50 to either side, so 80 falls through to back, which reaches 100, and
    // 150 hits neither. At (0, 0) the window wins, since its panel's depth outranks the 9 on back.
    click({80, 0});
    EXPECT_TRUE(events.coversPointer());
    click({150, 0});
    EXPECT_FALSE(events.coversPointer());
    EXPECT_THAT(heard(), ElementsAre("clipped", "back"));

    node("dialog").setActive(true);
    // No frame has run since the dialog was switched on, so the answer must follow the scene as it
    // is now.
    EXPECT_TRUE(events.coversPointer());
    click({0, 0});
    EXPECT_THAT(heard(), IsEmpty());
    moveTo({-2000, 0});
    EXPECT_TRUE(events.coversPointer()) << "a pointer held outside the window must not steer under a dialog";
}

TEST_F(PointerTest, OverlappingButtonsTakeThePointerInTheOrderInWhichTheyAreDrawn) {
    // Panels' depths add up, equal ones go by their places in the tree, and within a panel the widgets' own
    // depths come before the tree.
    const std::string button = R"("Button": {"size": 400, "onClick": "note")";
    // The inner panel comes to 1 - 1 = 0, so sunk lies below the other widgets in first despite
    // its own 9, and second beats first as the later of two equals.
    show(R"({"name": "low", )" + button + R"(, "depth": 5}},
            {"name": "first", "Panel": {"depth": 1}, "children": [
                {"name": "deep", )" +
         button + R"(, "depth": 3}},
                {"name": "shallow", )" +
         button + R"(}, "children": [{"name": "child", )" + button + R"(}}]},
                {"name": "inner", "Panel": {"depth": -1}, "children": [
                    {"name": "sunk", )" +
         button + R"(, "depth": 9}}]}]},
            {"name": "second", "Panel": {"depth": 1}, "children": [{"name": "later", )" +
         button + R"(}}]},
            {"name": "top", "Panel": {"depth": 2}, "children": [{"name": "over", )" +
         button + R"(}}]},
            {"name": "bare", )" +
         button + R"(}})");
    std::vector<PlacedWidget> drawn;
    placeWidgets(engine, drawn);
    std::vector<std::string> drawnFromTheTop;
    for (const PlacedWidget& widget : std::views::reverse(drawn))
        drawnFromTheTop.push_back(widget.widget->node().name());

    std::vector<std::string> caught;
    // Each pass clicks the same spot and switches off the button that took it, which uncovers the
    // next. A parent takes its children along when it goes, so child can be caught only because it
    // lies above shallow.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        click({10, 10});
        for (const std::string& name : heard()) {
            caught.push_back(name);
            engine.scene().forEach([&](Node& node) {
                if (node.name() == name) node.setActive(false);
            });
        }
    }
    EXPECT_THAT(caught, ElementsAre("over", "later", "deep", "child", "shallow", "sunk", "low", "bare"));
    EXPECT_EQ(caught, drawnFromTheTop);
}

TEST_F(PointerTest, FeedbackChangesOnlyThePictureAndEndsWhenHidden) {
    show(R"({"name": "a", "scale": 2, "Sprite": {"sprite": "small"}, "Button": {"onClick": "note"},
             "children": [{"name": "icon", "Sprite": {"sprite": "small"}}]})");
    // The feedback must play even while the game's time stands still.
    engine.clock().setTimeScale(0);

    moveTo({0, 0});
    frames(20);
    EXPECT_GT(placed("a/icon").transform.scale.x, 2);
    pressAt({0, 0});
    frames(20);
    EXPECT_LT(placed("a").transform.scale.x, 2);
    EXPECT_LT(placed("a/icon").tint.r, 0.9f);
    EXPECT_EQ(node("a").scale(), (Vec2{2, 2}));

    node("a").setActive(false);
    node("a").setActive(true);
    // No frame runs after the switching, so the feedback must be gone at once and not fade.
    EXPECT_EQ(placed("a").transform.scale.x, 2);
    EXPECT_EQ(placed("a").tint, Color{});
    release();

    at<Button>("a").setUsable(false);
    click({0, 0});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_LT(placed("a/icon").tint.a, 1);
    EXPECT_TRUE(engine.get<WidgetEvents>().coversPointer());
}

TEST_F(PointerTest, AToggleFlipsBeforeItsHandlerWhichMayDestroyIt) {
    show(R"({"name": "box", "Toggle": {"size": 64, "mark": "mark"}, "children": [{"name": "mark"}]})");
    Toggle& toggle = at<Toggle>("box");
    EXPECT_FALSE(node("box/mark").isActive());
    std::vector<bool> seen;
    toggle.onClick = [&](const Message& message) {
        // The handler removes itself while it runs and goes on using its captures, so the caller
        // must keep a copy of its own alive.
        toggle.onClick = nullptr;
        seen = {toggle.isChecked(), node("box/mark").isActive()};
        message.sender->destroy();
    };

    click({0, 0});
    click({0, 0});

    EXPECT_THAT(seen, ElementsAre(true, true));
}

TEST_F(PointerTest, ATextInputCountsCharactersAndHasTheKeyboardOnlyWhileFocused) {
    show(R"({"name": "field", "children": [{"name": "label", "Label": {}}], "TextInput":
             {"size": 100, "characterLimit": 6, "validation": "lettersAndDigits", "onSubmit": "note"}})");
    Input& input = engine.input();
    const auto type = [&](std::string_view text) {
        input.reportText(text);
        frames();
        return at<Label>("field/label").text();
    };

    // The space, the <, the invalid byte and the ! are dropped, and the limit of six then cuts off
    // the z. The vowel sign counts as a character of its own, so the second Backspace below
    // removes it and leaves its consonant.
    EXPECT_EQ(type("a 1<\xff한कि!éz"), "a1한किé");
    EXPECT_TRUE(input.isEditingText());
    for (const char* left : {"a1한कि", "a1한क"}) {
        input.reportKey(Key::Backspace, true);
        EXPECT_EQ(type(""), left);
    }
    input.reportKey(Key::Enter, true);
    frames(2);
    EXPECT_THAT(heard(), ElementsAre("field"));

    click({300, 0});
    EXPECT_FALSE(input.isEditingText());
    EXPECT_EQ(type("x"), "a1한क");
    click({0, 0});
    EXPECT_EQ(type("y"), "a1한कy");
    node("field").setActive(false);
    EXPECT_FALSE(input.isEditingText());
}

}  // namespace
}  // namespace vantor
