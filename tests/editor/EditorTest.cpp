/*
 * Runs a whole game, works its map editor by pointer, key and button, and compares the placed
 * objects as one line of text. The list runs oldest first, so an expected string fixes the order
 * of placement as well as the cells. Within a stroke the key goes down at the first cell and stays
 * down, which makes the later cells a drag. The developer fixture answers the file dialog with a
 * script, so that saving and loading go through real files.
 */
#include <set>

#include "MapsGame.h"
#include "editor/ToolButtonGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Words.h"
#include "support/SearchPath.h"

namespace vantor::test {
namespace {

using testing::HasSubstr;

TEST(Editor, EveryKindCanBePickedAndDrawnOnANarrowScreen) {
    MapsGame game({.width = 960, .developer = true});
    game.openEditor();
    std::set<int> kinds;
    const Node& groups = *game.findNode("objects");
    // Leaves out the first and the last child. Adding to i, rather than subtracting from the
    // unsigned count, keeps a count of 0 from wrapping to a huge limit.
    for (std::size_t i = 1; i + 1 < groups.childCount(); ++i) {
        const Node& panel = groups.child(i).at("panel");
        const auto& backing = panel.at<Sprite>("backing");
        const Rect box = backing.node().sceneTransform().apply(backing.bounds());
        EXPECT_EQ(box.intersected(Rect::around({}, {960, 720})), box) << panel.path();

        for (std::size_t j = 1; j < panel.childCount(); ++j) {
            const Node& item = panel.child(j);
            // "button_obj_17:2" gives "17:2", the form that pick() takes and drawn() prints.
            const std::string name = item.name().substr(item.name().rfind('_') + 1);
            game.draw(name, {{1, 13}});
            ASSERT_EQ(game.drawn(), name + "@1,13");
            EXPECT_EQ(game.node("GameToolObject").sprite, item.at<Sprite>("sprite").spriteName());
            EXPECT_NE(game.get<Words>().lookUp(item.tag()), item.tag()) << "has no name";
            kinds.insert(ToolButtonGroup::getObjType(item));
            // Item 0 has to empty the cell, since the next pass expects its own item alone in the
            // list.
            game.draw("0", {{1, 13}});
        }
    }
    EXPECT_EQ(kinds.size(), 60u);
}

TEST(Editor, KeepsTheLimitsAndNeverOverwrites) {
    MapsGame game({.width = 1600});
    game.openEditor();
    EXPECT_FALSE(game.node("button_obj_56").active);
    // Nothing is picked first: a fresh editor draws 3. Of these cells just 25,14 accepts it, and
    // no cell between them is filled either.
    game.stroke({{9, 1}, {26, 5}, {-3, 5}, {25, 14}});
    EXPECT_EQ(game.drawn(), "3@25,14");

    game.draw("1", {{0, 2}, {1, 2}});
    // Item 1 is still picked, but the cell is taken: the 3 stays, and the 1 does not move there
    // from 1,2.
    game.stroke({{25, 14}});
    game.draw("5", {{2, 9}, {3, 9}});
    game.draw("23", {{4, 9}, {5, 9}});
    EXPECT_EQ(game.drawn(), "3@25,14 1@1,2 5@3,9 23@4,9 23@5,9");

    // Two strokes, because a drag also erases the cells it passes: one from 25,14 to 4,9 could
    // take the 23 at 5,9 with it.
    for (const Cell cell : {Cell{25, 14}, {4, 9}}) game.stroke({cell}, Key::SecondaryButton);
    EXPECT_EQ(game.drawn(), "1@1,2 5@3,9 23@5,9");
    // The grid is keyed by column first, so 3 stands for columns 1, 3 and 5; the emptied columns 4
    // and 25 leave no entry.
    EXPECT_EQ(game.tools().objectGrid.size(), 3u);
}

TEST(Editor, AFastStrokeLeavesNoGaps) {
    MapsGame game;
    game.openEditor();
    game.stroke({{6, 9}, {3, 9}, {1, 11}});
    EXPECT_EQ(game.drawn(), "3@6,9 3@5,9 3@4,9 3@3,9 3@2,10 3@1,11");
    game.stroke({{3, 9}, {6, 9}}, Key::SecondaryButton);
    EXPECT_EQ(game.drawn(), "3@2,10 3@1,11");
}

TEST(Editor, AQuickClickOnAButtonDrawsNothingBeneathIt) {
    MapsGame game;
    game.openEditor();
    game.run("click button_play\nwait 1");
    const Vec2 ok =
        Camera::current(game.engine())->toPixels(game.findNode("button_ok")->sceneTransform().position);
    // Press and release both arrive before a frame runs. The click has to close the alert without
    // also counting as a stroke on the map behind it.
    game.run(fmt::format("pointer down {0} {1}\npointer up {0} {1}\nframes 2", toInt(ok.x), toInt(ok.y)));
    EXPECT_EQ(game.alert(), "");
    EXPECT_EQ(game.drawn(), "");
}

TEST(Editor, EachPressOnAFlickeringBlockRaisesItsNumberOnce) {
    MapsGame game;
    game.openEditor();
    game.draw("51", {{2, 9}});
    // The key goes down twice without a release, which is one press: the number rises to 1, not 2.
    // The next stroke starts on 3,9, and dragging onto 2,9 raises nothing.
    game.stroke({{2, 9}, {2, 9}});
    game.stroke({{3, 9}, {2, 9}});
    EXPECT_EQ(game.drawn(), "51:1@2,9 51@3,9");

    game.run("pointer down 136 456\npointer up 136 456\nframes 2");
    EXPECT_EQ(game.node("GameToolObject/label").text, "3") << "a click within one frame";
}

TEST(Editor, OffersTheUploadOnlyForAClearedMapAsItStands) {
    MapsGame game;
    game.openEditor();
    game.draw("1", {{4, 5}});
    game.click("button_play");
    EXPECT_EQ(game.alert(), game.strings().TOOL_NOT_SET_FLAG_MESSAGE);
    // This falls on the alert. Had it reached the map, the start, of which there is just one,
    // would have moved from 4,5 to 1,14.
    game.stroke({{1, 14}});
    game.press(Key::Escape);
    game.draw("2", {{4, 8}});

    game.run("click button_play\nframes 2\nkey press escape");
    EXPECT_EQ(game.state().screen, "MainGameTool");
    EXPECT_EQ(game.drawn(), "1@4,5 2@4,8");
    EXPECT_EQ(game.node("ToolButtonGroup_0/sprite_icon").sprite, "gameplay_object_2")
        << "what the pointer draws";
    EXPECT_FALSE(game.node("button_upload").active);

    game.click("button_play");
    ASSERT_TRUE(game.reachesScreen("MainGameTool"));
    EXPECT_EQ(game.alert(), game.strings().TOOL_CAN_UPLOAD_MAP_MESSAGE);
    game.click("button_ok");
    // Places nothing, so the map still counts as cleared; the 3 drawn next changes the map and
    // withdraws the upload.
    game.stroke({{12, 1}});
    EXPECT_TRUE(game.node("button_upload").active);
    game.draw("3", {{9, 9}});
    EXPECT_FALSE(game.node("button_upload").active);

    game.run("key press escape\nclick button_x");
    EXPECT_EQ(game.drawn(), "1@4,5 2@4,8 3@9,9");
    game.run("key press escape\nclick button_o\nclick button_mapEditor");
    EXPECT_EQ(game.state().screen, "MainGameTool");
    EXPECT_EQ(game.drawn(), "");
}

TEST(Editor, AFoldedScreenKeepsTheMapUnderThePointer) {
    MapsGame game({.device = DeviceKind::Foldable, .width = 1600});
    game.openEditor();
    for (const Cell cell : {Cell{32, 9}, {1, 10}}) game.stroke({cell});
    game.run("resize 1008 720\nframes 3\npointer down 24 696\nframes 1\npointer up 24 696\nframes 1");
    EXPECT_EQ(game.drawn(), "3@32,9 3@1,10 3@0,14");
    // With 48 pixels a cell, the centre of 1,10 is at pixel 72,504. Measured from the middle of
    // the 1008 by 720 screen, with y upwards, that is 72 - 504 = -432 and 360 - 504 = -144.
    EXPECT_EQ(game.tools().objectGrid.at(1).at(10)->node().position(), (Vec2{-432, -144}));
}

/// The developer's editor, with a script in the place of the desktop's file dialog.
struct DeveloperEditor : testing::Test {
    DeveloperEditor() { game.openEditor(); }

    /// Clicks the button, and chooses that file of the game's folder in the dialog; no name cancels.
    void choose(std::string_view button, const std::string& name) {
        // The answer lies in a file of its own, so the shell never interprets a name such as "a
        // $(map)". For a cancelled dialog the exit status 1 is what counts.
        game.folder.write("zenity.answer", (game.folder.path() / name).string() + "\n");
        const auto script = game.folder.write(
            "zenity", fmt::format("#!/bin/sh\necho \"$@\" >\"$0.asked\"\n/bin/cat \"$0.answer\"\nexit {:d}\n",
                                  name.empty()));
        permissions(script, std::filesystem::perms::owner_all);
        game.clickAndSettle(button);
        EXPECT_FALSE(game.state().loading);
    }

    // Escape is pressed just when an alert shows, because in the bare editor it asks whether to
    // leave.
    std::string takeAlert() {
        const std::string text = game.alert();
        if (!text.empty()) game.press(Key::Escape);
        return text;
    }

    MapsGame game{{.developer = true}};
    SearchPath searchPath{game.folder.path()};
};

TEST_F(DeveloperEditor, ScrollsSavesAndMergesWhatItLoads) {
    game.draw("51", {{0, 9}});
    game.run("key down d\nwait 0.3\nkey up d\nwait 0.2\nkey press s\nwait 0.2");
    EXPECT_EQ(game.node("x_0").text + " " + game.node("y_0").text, "3 1");
    // The view has moved by 3 columns and 1 row, so screen cell 25,14 is map cell 28,15.
    game.draw("17:2", {{25, 14}});
    choose("button_save", "a $(map)");
    EXPECT_EQ(takeAlert(), "파일 저장 완료");
    EXPECT_THAT(game.folder.read("zenity.asked"), HasSubstr("/stageData/new_map_data.csv"));

    game.click("button_reset");
    game.draw("51", {{0, 9}, {1, 9}});
    choose("button_load", "a $(map).csv");
    EXPECT_EQ(game.drawn(), "51@0,9 17:2@28,15");

    game.run("click button_exit\nclick button_o");
    EXPECT_EQ(game.state().screen, "MainLobby");
}

TEST_F(DeveloperEditor, AFileThatFailsIsReportedAndLosesNothing) {
    const std::string& error = game.strings().ERROR_MESSAGE;
    game.stroke({{0, 3}});
    // choose() has not run yet, so the folder holds no dialog script.
    game.clickAndSettle("button_save");
    EXPECT_EQ(takeAlert(), error) << "the desktop has no dialog";

    game.folder.write("old.csv", "not\na\nmap\nat\nall");
    game.folder.write("empty.csv", "");
    // Sparse, and refused before a byte of it is read.
    resize_file(game.folder.write("huge.csv", ""), std::uintmax_t{20} << 30);
    // Saving as "old" succeeds without touching the old.csv already there, which a later row still
    // fails to load. A cancelled dialog and a missing file raise no alert. A row without a log
    // text checks nothing there, as an empty text is part of any output.
    const struct {
        const char* button;
        const char* file;
        std::string alert;
        std::string log = "";
    } cases[] = {{"button_save", "", ""},
                 {"button_save", "old.csv/below.csv", error, "Cannot write"},
                 {"button_save", "old", "파일 저장 완료"},
                 {"button_load", "missing.csv", ""},
                 {"button_load", "old.csv", error},
                 {"button_load", "empty.csv", error, "empty.csv is empty"},
                 {"button_load", "huge.csv", error, "huge.csv is larger than any stage can be"}};
    for (const auto& [button, file, alert, log] : cases) {
        testing::internal::CaptureStderr();
        choose(button, file);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(log)) << button << " " << file;
        EXPECT_EQ(takeAlert(), alert) << button << " " << file;
    }
    EXPECT_EQ(game.folder.read("old.csv"), "not\na\nmap\nat\nall");
    EXPECT_EQ(game.drawn(), "3@0,3");
}

}  // namespace
}  // namespace vantor::test
