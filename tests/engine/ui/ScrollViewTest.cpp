/*
 * Scrolls a list and a row of pages with drags, flings and wheel notches, and checks where they
 * come to rest. Both scenes hold the same ten numbered buttons in a grid; after a gesture, further
 * frames let momentum and springs run out. Positions are in the view's own units: the list runs
 * from 0 to 1000 - 300 = 700, and at its half scale one pixel of the pointer is two units.
 */
#include <fmt/format.h>

#include "WidgetScene.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace vantor {
namespace {

struct ScrollViewTest : test::WidgetScene {
    /// Ten buttons, named by their numbers.
    void showItems(const std::string& view, const std::string& grid, const char* size) {
        std::string items;
        for (int i = 0; i < 10; ++i) {
            items += fmt::format(R"({}{{"name": "{}", "Button": {{"size": {}, "onClick": "note"}}}})",
                                 i ? "," : "", i, size);
        }
        show(R"({"name": "view", )" + view + R"(, "children": [{"name": "grid", )" + grid +
             R"(, "children": [)" + items + "]}]}");
    }
    /// 1,000 units of rows behind a clip of 300, all at half scale.
    void showList() {
        showItems(R"("scale": 0.5, "ScrollView": {"clip": [400, 300]})",
                  R"("position": [0, 100], "Grid": {"cell": 100, "columns": 1})", "[200, 100]");
    }
    void showPages() {
        showItems(R"("ScrollView": {"clip": [800, 600], "movement": "horizontal"})",
                  R"("Grid": {"cell": 790}, "CenterOnChild": {})", "[744, 500]");
    }

    ScrollView& view() { return at<ScrollView>("view"); }
    std::string restingPage() {
        frames(120);
        const Node& page = *at<CenterOnChild>("view/grid").centredObject();
        EXPECT_NEAR(page.sceneTransform().position.x, 0, 0.01f);
        return page.name();
    }
};

TEST_F(ScrollViewTest, ContentFollowsADragFromAButtonWhichThenIsNoClick) {
    showList();
    drag({0, 0}, {0, 3}, 1);
    release();
    EXPECT_THAT(heard(), testing::ElementsAre("1"));

    drag({0, -50}, {0, 50}, 200);
    EXPECT_TRUE(view().isDragging());
    EXPECT_GT(view().momentum(), 0);
    // The pointer went 100 pixels up, which is 200 units, and row 2 must have stayed under it from
    // -50 to 50.
    EXPECT_NEAR(node("view/grid/2").sceneTransform().position.y, 50, 0.01f);
    // Holding still lets the momentum die, so nothing glides on after the release.
    frames(40);
    release();
    frames(10);

    EXPECT_THAT(heard(), testing::IsEmpty());
    EXPECT_NEAR(view().position(), 200, 0.1f);
    EXPECT_EQ(view().momentum(), 0);
    EXPECT_FALSE(view().isVisible(at<Widget>("view/grid/0")));
    EXPECT_TRUE(view().isVisible(at<Widget>("view/grid/4")));
    click({0, -50});
    EXPECT_THAT(heard(), testing::ElementsAre("4"));
}

TEST_F(ScrollViewTest, AFlingGlidesAndSpringsBackAtTheEnds) {
    showList();
    // At x = 80 the drag starts beside the buttons, which reach to 50, but inside the clip, which
    // reaches to 100.
    drag({80, -70}, {80, 70}, 4);
    release();
    float farthest = 0;
    for (int i = 0; i < 180; ++i) {
        frames();
        farthest = std::max(farthest, view().position());
    }
    EXPECT_GT(farthest, 705);
    EXPECT_LT(farthest, 800);
    EXPECT_EQ(view().position(), 700);
    EXPECT_EQ(view().momentum(), 0);

    view().resetPosition();
    drag({0, 50}, {0, -50}, 10);
    // The pointer pulls 200 units past the start, but the content gives way by less than half of
    // that.
    EXPECT_LT(view().position(), 0);
    EXPECT_GT(view().position(), -100);
    release();
    frames(90);
    EXPECT_EQ(view().position(), 0);
}

TEST_F(ScrollViewTest, TheWheelGivesMomentumAndAPressStopsARushWithoutClicking) {
    showList();
    moveTo({300, 0});
    wheel(-1);
    EXPECT_EQ(view().position(), 0);

    moveTo({0, 0});
    wheel(-1);
    EXPECT_GT(view().momentum(), 0);
    wheel(-1);
    frames(60);
    EXPECT_EQ(view().position(), 200);

    // Two notches made 200 units, so five more would run to the end at 700. The press must stop
    // the rush before 400 and must not count as a click.
    wheel(-5);
    click({0, 0});
    frames(60);
    EXPECT_LT(view().position(), 400);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(ScrollViewTest, PagesTurnByAFlickALongDragOrANotch) {
    showPages();
    EXPECT_EQ(restingPage(), "0");

    // Each drag starts from the page where the last one ended. A short slow one falls back, a
    // short fast one or a long slow one turns the page, and even 600 in 5 frames turns just one.
    // The first pulls towards a page before 0, which does not exist.
    const struct {
        float distance;
        int frames;
        const char* page;
    } drags[] = {{200, 4, "0"},    {-60, 60, "0"}, {-60, 3, "1"},
                 {-200, 120, "2"}, {-600, 5, "3"}, {60, 3, "2"}};
    for (const auto& [distance, frameCount, page] : drags) {
        drag({0, 0}, {distance, 0}, frameCount);
        release();
        EXPECT_EQ(restingPage(), page) << distance << " in " << frameCount;
    }

    // The two halves add up to a whole notch, so these turn three pages, from 2 to 5.
    for (const float notches : {-1.f, -1.f, -0.5f, -0.5f}) wheel(notches);
    EXPECT_EQ(restingPage(), "5");
    wheel(-20);
    EXPECT_EQ(restingPage(), "9");

    at<CenterOnChild>("view/grid").centerOn(node("view/grid/3"));
    // After two frames the page is still on its way; hidden and shown again, it must be at its
    // target at once.
    frames(2);
    node("view").setActive(false);
    node("view").setActive(true);
    EXPECT_EQ(node("view/grid/3").sceneTransform().position.x, 0);
}

}  // namespace
}  // namespace vantor
