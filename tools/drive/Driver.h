#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Reports.h"
#include "engine/Engine.h"
#include "platform/Settings.h"

namespace vantor {

class App;
class FrameMainLobby;
class Renderer;
class RootBase;

/// A command that cannot be carried out. The message is one line that says why.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverDef {
    Settings settings;
    int fps = 60;
    /// What the calendar shows at first; it goes on with the simulated clock.
    std::chrono::system_clock::time_point date = std::chrono::system_clock::now();
    /// A frame that waits for the real world looks more often whether the wait is over, at the cost of more
    /// wake-ups, so that a reply from this machine holds it up hardly longer than the reply takes.
    bool watchesClosely = false;
};

/// Runs the real game without a window, on a simulated clock. The game starts with the first call that needs
/// it.
///
/// Frames need no other thread, so the process may fork in mid-stage. The child shares the data folder, has
/// none of the embedded server's threads, and must end with `_exit`.
class Driver {
public:
    explicit Driver(DriverDef def);
    ~Driver();

    /// Runs lines of commands, and returns the lines of JSON that the queries among them print.
    std::string run(std::string_view script);
    /// How each command is written, a line each.
    static std::string commandHelp();

    Engine& engine();
    RootBase& root();
    /// Ends the game in order. The next call starts it again, with the same data and the settings of that
    /// time.
    void stop();
    Settings& settings() { return def_.settings; }
    /// Moves the calendar, and neither clock.
    void passDays(int days) { def_.date += std::chrono::days(days); }
    /// What the calendar shows when the game starts next.
    void setDate(std::chrono::system_clock::time_point date) { def_.date = date; }

    // Time. Once the game has quit, frames do nothing.

    /// While a request or a room is open, a frame takes its real time, or less if that closes sooner.
    void frames(int count = 1);
    void wait(Seconds time);
    /// Runs frames until the condition holds; false when it still does not after `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Seconds limit = 10s);
    /// Runs until no request is open, and what their replies started is done too.
    void settle();

    // Getting around

    /// Runs until the lobby shows its pages, if it has stages, and closes the dialogs over it. Leaves any
    /// other screen, closes an ad, and accepts the terms and the consent question on the way.
    void lobby();
    /// These two open a stage from the lobby and run its first frame, which at 60 frames a second is too
    /// short for a fixed step. What follows is the same in every run, however long it took to get there.
    void play(int stageNumber);
    /// As if it were stage number 2.
    void playText(const std::string& stageText);

    // Input, which the game sees in the next frame

    void keyDown(Key key) { engine().input().reportKey(key, true); }
    void keyUp(Key key) { engine().input().reportKey(key, false); }
    /// One frame down and one up.
    void press(Key key);
    /// In pixels from the top left of the window.
    void movePointer(Vec2 pixels);
    /// Only a foldable's screen follows the window; any other is scaled to fit.
    void resize(int width, int height);
    /// Presses and releases, a frame each, on the one active, uncovered node whose path ends in `name`. Waits
    /// a moment for a node that is not there yet.
    void click(std::string_view name);
    void click(Node& node);
    /// Clicks at once the first active node whose path ends in `name`, as `click` would; false, with nothing
    /// pressed, when there is none or it cannot be reached now.
    bool clickIfReachable(std::string_view name);

    // Queries

    /// Takes the sounds with it.
    GameState state();
    BallState ball();
    std::vector<ObjectState> objects();
    /// The first node whose path ends in `name`, an active one before any other; null when there is none.
    Node* findNode(std::string_view name);
    NodeState node(std::string_view name);
    /// The paths of all active nodes.
    std::vector<std::string> tree();
    void shot(const std::filesystem::path& file);

    /// Since the game last started. `lobby` answers the terms and the consent question only after a frame
    /// has shown them.
    const StartUpSeen& startUp() const { return startUp_; }

    /// The pages that would have gone to the browser.
    std::vector<std::string> openedLinks;
    /// Runs after every frame, for a check that has to see each one.
    std::function<void()> afterFrame;

private:
    /// Counting repeats keeps the list from growing while the ball only bounces.
    struct SoundRun {
        std::string name;
        int count;
    };

    void start();
    void keepToRealTime();
    void noteSound(std::string_view name);
    void noteStartUp();
    void enterStage(const std::function<void(FrameMainLobby&)>& open);
    std::vector<Node*> nodesNamed(std::string_view name);
    void clickOneOf(const std::function<std::vector<Node*>()>& candidates, std::string_view name);
    void pressAndRelease(Node& node);

    DriverDef def_;
    Seconds frameTime_;
    Vec2 windowSize_;
    /// When the last frame that kept to real time was due; none after any other frame.
    std::optional<std::chrono::steady_clock::time_point> lastDue_;
    std::vector<SoundRun> sounds_;
    StartUpSeen startUp_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace vantor
