/*
 * Tests the browser for players' maps against a web host in the test that lists numbered maps page
 * by page. Each test sets page size and map count, calls open() and then works the list as a
 * player would. As titles are numbers and rows lie at fixed distances, inSight() can tell from the
 * screen alone whether recycled rows show the right maps. Counters in the host show which requests
 * were really sent. The last test covers the word filter on its own.
 */
#include <nlohmann/json.hpp>

#include "MapsGame.h"
#include "common/MapProtocol.h"
#include "editor/DenyWord.h"
#include "editor/RecycleScrollView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/UserData.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

/// A browser whose server lists maps "M1", "M2" and so on, in pages of any size.
struct Browser : testing::Test {
    // Sizes have to be set before this call, as opening the browser already asks for the first
    // page. The map text is copied into the handler, which outlives this call.
    void open(std::string mapText = "1|0|2") {
        host.Get(".*/map/(all|new|user)/(.*)", [this](const httplib::Request& request,
                                                      httplib::Response& response) {
            // For a user's own maps the last part of the path is not a page number, so they are
            // always given as one page.
            const int page = request.matches[1] == "user" ? 1 : std::stoi(request.matches[2]);
            if (request.matches[1] == "all") ++pagesAsked;
            auto list = nlohmann::json::array();
            // With 65 maps and pages of 20, page 4 holds 61 to 65 and page 5 is empty.
            for (int id = (page - 1) * pageSize + 1; id <= std::min(page * pageSize, mapCount); ++id) {
                list.push_back({{"id", id},
                                {"title", fmt::format("M{}", id)},
                                {"user_id", id == 1 ? "short" : "a-long-ïdentity"}});
            }
            response.body = nlohmann::json{{"result", list}, {"time", 86400 - 3690}}.dump();
        });
        host.Get(".*/map/selection/.*",
                 [this, mapText](const httplib::Request&, httplib::Response& response) {
                     ++textsAsked;
                     response.body = nlohmann::json{{"result", {{"data", mapText}}}}.dump();
                 });
        game.settings().server = host.url();
        game.openBrowser();
    }

    Node& list() { return *game.findNode("FrameMainPlayerMaps/LeftAnchor/scrollView"); }

    /// The numbers in the titles of the rows in sight, which have to be in order and without gaps.
    std::vector<int> inSight() {
        std::map<float, int> byDepth;
        for (std::size_t i = 0; i < list().childCount(); ++i) {
            const Node& row = list().child(i);
            // Spare rows are inactive, and others may wait outside the visible part; neither
            // counts.
            if (!row.isActive() || !row.at<RecycleListItem>().VerifyVisibility()) continue;
            byDepth[-row.position().y] = std::stoi(game.node(row.name() + "/label_title").text.substr(1));
        }
        std::vector<int> numbers;
        for (const auto& [depth, number] : byDepth) {
            // Rows are 88 apart, so M1 lies at 0 and M3 at 176. A row that was moved but not
            // refilled fails here.
            EXPECT_EQ(depth, 88.f * (number - 1));
            if (!numbers.empty()) {
                EXPECT_EQ(number, numbers.back() + 1);
            }
            numbers.push_back(number);
        }
        return numbers;
    }

    /// Turns the wheel over the list until that moves it no further. Down is positive.
    void scrollAllTheWay(float notches) {
        game.movePointer({200, 400});
        // The start value of -1 forces a first round. The loop ends when a round leaves the
        // position as it was, and each round waits for the motion and for pages still on their
        // way.
        for (float before = -1; before != list().at<ScrollView>().position();) {
            before = list().at<ScrollView>().position();
            game.engine().input().reportWheel(-notches);
            game.wait(0.7s);
            game.settle();
            ASSERT_GE(inSight().size(), 7u);
        }
    }

    // The host answers on threads of its own, so what a test reads or changes while the browser is
    // open is atomic.
    std::atomic<int> pageSize = 20;
    int mapCount = 65;
    std::atomic<int> pagesAsked = 0;
    std::atomic<int> textsAsked = 0;
    // Declared before the game, so it outlives it and can answer to the end.
    WebHost host;
    /// So few frames that the list skips several rows in one.
    MapsGame game{{}, 12};
};

TEST_F(Browser, AFewRowsShowEveryPageDownAndBack) {
    open();
    EXPECT_EQ(pagesAsked, 1);
    // The host reports 86400 - 3690 seconds, which leaves 3690 of the day: one hour, one minute
    // and a half, shown without the seconds.
    EXPECT_EQ(game.node("label_time").text, "01:01");
    // A short identity is not shown at all, and a long one only by its tail. The tail begins after
    // the two-byte "ï", so no half character appears.
    EXPECT_EQ(game.node("item_0_0/label_by").text + " " + game.node("item_1_1/label_by").text,
              "Unknown dentity");
    // Single notches move through neighbouring rows, while 30 at once jump over many rows within a
    // frame.
    for (const float notches : {1.f, 30.f}) {
        scrollAllTheWay(notches);
        EXPECT_EQ(inSight().back(), 65);
        scrollAllTheWay(-notches);
        EXPECT_EQ(inSight().front(), 1);
    }
    // Fifteen nodes serve all 65 maps, so rows are reused instead of added.
    EXPECT_EQ(list().childCount(), 15u);
    EXPECT_EQ(pagesAsked, 5) << "nothing is asked for after the first empty page";
}

TEST_F(Browser, ShortPagesFillTheRowsThatAreStillFree) {
    // A page of 8 is smaller than the set of rows, so one page cannot fill them and the next has
    // to continue where it stopped.
    pageSize = 8;
    mapCount = 30;
    open();
    scrollAllTheWay(3);
    EXPECT_EQ(inSight().back(), 30);
}

TEST_F(Browser, NeitherOwnMapsNorAFullCacheAskForMore) {
    // One page already brings 1000 of the 2000 maps. The list ends there, and pagesAsked stays at
    // 1 to the end of the test.
    pageSize = 1000;
    mapCount = 2000;
    open();
    scrollAllTheWay(30);
    EXPECT_EQ(inSight().back(), 1000);

    pageSize = 20;
    game.clickAndSettle("button_myMap");
    EXPECT_TRUE(game.get<UserData>().UUID.ends_with(game.node("item_0_0/label_by").text));
    scrollAllTheWay(3);
    EXPECT_EQ(inSight().back(), 20);
    EXPECT_EQ(pagesAsked, 1);
}

TEST_F(Browser, AListThatFailsLeavesNoStaleRowsAndCanBeLeft) {
    open();
    game.clickAndSettle("item_0_0");
    // The host has routes only for all, new and user, so this list fails and brings up the alert
    // that the next line closes.
    game.clickAndSettle("button_random");
    game.click("button_ok");
    EXPECT_TRUE(inSight().empty());
    // The map chosen before the failure has to go too, or it could be played without its row.
    EXPECT_FALSE(game.node("button_play").active || game.node("GameToolObject").active);
    game.clickAndSettle("button_new");
    EXPECT_EQ(inSight().front(), 1);
}

TEST_F(Browser, ALoadedMapNeedsNoRequestAndLeavingLiftsItsOverlay) {
    open();
    for (const char* row : {"item_0_0", "item_1_1", "item_0_0"}) game.clickAndSettle(row);
    game.wait(0.3s);
    EXPECT_EQ(game.node("label_map").text, "M1");
    // Three clicks on two maps: the return to the first uses the text already loaded.
    EXPECT_EQ(textsAsked, 2);

    game.click("item_1_1");
    EXPECT_TRUE(game.state().loading);
    // Pressed without settling first, so the browser is left while its loading overlay is still
    // up.
    game.press(Key::Escape);
    EXPECT_EQ(game.state().screen, "MainLobby");
    EXPECT_FALSE(game.state().loading);
}

TEST_F(Browser, ThePreviewOfAnyMapStaysInItsFrame) {
    // The cell at (99, 29) stretches the grid to 100 by 30, which the preview has to shrink into
    // its frame. Of the five cells only three get an object.
    const StageCell cells[] = {{1, 0, 0, 0}, {201, 0, 1, 0}, {999, 0, 2, 0}, {17, 40, 3, 0}, {2, 0, 99, 29}};
    open(protocol::mapToWire(writeStageText(cells, 1, 1)));
    game.clickAndSettle("item_0_0");
    const auto boxOf = [](const Node& node) {
        return node.sceneTransform().apply(node.at<Sprite>().bounds());
    };
    const Rect frame = boxOf(*game.findNode("sprite_cover"));
    EXPECT_EQ(game.tools().listPreviewMapObject.size(), 3u);
    for (const Node* object : game.tools().listPreviewMapObject) {
        // A box equals its overlap with the frame only if it lies wholly inside.
        EXPECT_EQ(boxOf(*object).intersected(frame), boxOf(*object));
        EXPECT_NE(object->at<Sprite>().spriteName(), "");
    }
}

TEST_F(Browser, AnErrorInPlaceOfTheRecommendQuestionLeavesAWayBack) {
    open("0|0|1|0|2");
    game.clickAndSettle("item_0_0");
    // Both ways are tried in one session, so the first must leave the browser fit for another try.
    for (const char* wayBack : {"key press escape", "click button_exit"}) {
        game.click("button_play");
        ASSERT_TRUE(
            game.runUntil([&] { return game.alert() == game.strings().UNABLE_CONNECT_SERVER_MESSAGE; }));
        game.click("button_ok");
        game.run(wayBack);
        EXPECT_EQ(game.state().screen, "MainPlayerMaps") << wayBack;
    }
}

TEST(DenyWord, MasksEachRunOfForbiddenWordsWithOneStar) {
    Engine engine;
    DenyWord& words = DenyWord::Instance(engine);
    // This is the list the filter starts with. The later words merely contain a shorter one and
    // have to stay.
    EXPECT_EQ(words.CheckString("ShitClassicGrassPassage"), "*ClassicGrassPassage");

    // From here the new list counts. Its blank lines must not become empty words, which would
    // match everywhere.
    words.Initialize("Bad\r\n\r\nплохо\n\n");
    // Words are found inside others and in any case. Neighbouring hits share one star, also with a
    // star already in the title. A broken byte becomes U+FFFD and does not hide the word after it.
    const std::pair<const char*, const char*> cases[] = {{"aBADb", "a*b"},
                                                         {"BadBad", "*"},
                                                         {"*bad", "*"},
                                                         {"İПЛОХО맵", "İ*맵"},
                                                         {"<b>\xff"
                                                          "bad",
                                                          "<b>\uFFFD*"},
                                                         {"", ""}};
    for (const auto& [title, shown] : cases) EXPECT_EQ(words.CheckString(title), shown);
}

}  // namespace
}  // namespace vantor::test
