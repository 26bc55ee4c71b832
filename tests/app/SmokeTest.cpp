/*
 * Runs the built program as a process of its own, in a real window on a virtual display, and looks
 * only at its exit code and the files it saves. A game inside the test prepares the data folder,
 * tells where the button is, and reads the progress back at the end. The two use the folder in
 * turn.
 */
#include <csignal>

#include "engine/Camera.h"
#include "shell/UserData.h"
#include "support/Game.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

/// A display of its own, and programs that run on it.
class Display {
public:
    // Runs before the members go, so the display server is asked to end and its exit awaited while
    // its process object still exists.
    ~Display() {
        server_.signal(SIGTERM);
        server_.exitCode();
    }

    Process run(std::vector<std::string> command) const {
        // The graphics drivers keep memory to the end, which is no leak of ours.
        command.insert(command.begin(), {"DISPLAY=:" + number_, "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
        return Process("/usr/bin/env", command);
    }

    bool isUp() const { return !number_.empty(); }

private:
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor, here its standard output, once it is ready. Tests running side by side thus do
    // not clash.
    Process server_{"/usr/bin/env", {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "640x360x24"}};
    // Has to be declared after server_, from which it reads. The line stays empty if the server
    // fails to start, which isUp() reports.
    std::string number_ = server_.readLine();
};

TEST(Smoke, TheRealProgramClearsAStageInItsWindowAndEndsInOrder) {
    Game game({.width = 640, .height = 360});
    game.folder.write("stageData/StageTableData.txt", "uid\ttype\tfileName\ttutorial\n0\t2\tflat\t0\n");
    // Start and end share a row, so holding Right is enough to clear the stage.
    game.folder.write("stageData/flat.csv", stageText({"....#", "S..E#", "#####"}));
    game.lobby();
    // The pixels hold for the real window only because both are 640 by 360; the sizes here and on
    // the command line have to change together.
    const Vec2 button =
        Camera::current(game.engine())->toPixels(game.findNode("label_text")->sceneTransform().position);
    // No attendance dialog is to cover the button, whatever day it really is.
    game.get<UserData>().setAttendTime(LocalTime(std::chrono::local_days(std::chrono::December / 31 / 9000)));
    // The game has to let go of the folder before the real program opens it.
    game.stop();

    const Display display;
    ASSERT_TRUE(display.isUp());
    Process vantor = display.run(
        {programPath("vantor"), "--data", game.folder.path(), "--size", "640x360", "--locale", "en_US"});
    // The window may not be ready for the first input, so the input is repeated for up to 60
    // seconds. The file is looked at before each try, and no more input is sent once the progress
    // is there.
    const auto repeatUntilSaved = [&](const std::vector<std::string>& input, const std::string& saved) {
        for (const auto limit = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < limit;) {
            if (game.folder.read("data/preferences.json").find(saved) != std::string::npos) return true;
            display.run(input).exitCode();
        }
        return false;
    };
    const std::string x = std::to_string(toInt(button.x));
    const std::string y = std::to_string(toInt(button.y));
    // The backslashes belong to the searched text: the progress is JSON kept as a string inside
    // the JSON of the preferences.
    EXPECT_TRUE(repeatUntilSaved(
        {"xdotool", "mousemove", x, y, "click", "1", "keydown", "Right", "sleep", "0.3", "keyup", "Right"},
        R"(\"lastClearStageIndex\":\"0\")"));

    vantor.signal(SIGTERM);
    EXPECT_EQ(vantor.exitCode(), 0);
    // Reads the same folder with a fresh game, which shows that the saved progress can also be
    // loaded.
    game.lobby();
    EXPECT_EQ(game.get<UserData>().getStageState(0), 0);
}

TEST(Smoke, ABadOptionOrAMissingDisplayIsAFailure) {
    const TempFolder folder;
    // Asking for help is no failure, unlike the two cases below.
    EXPECT_EQ(Process("vantor", {"--help"}).exitCode(), 0);
    EXPECT_EQ(Process("vantor", {"--size", "huge"}).exitCode(), 1);
    EXPECT_EQ(Process("/usr/bin/env",
                      {"DISPLAY=", "SDL_VIDEODRIVER=x11", programPath("vantor"), "--data", folder.path()})
                  .exitCode(),
              1);
}

}  // namespace
}  // namespace vantor::test
