#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantor {

class Engine;

struct WindowDef {
    std::string title;
    /// The name of a sprite; without such a sprite the window has the system's icon.
    std::string icon = "ui_app_icon";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    /// Off, the engine's screen keeps its size, and the picture is scaled to fit the window.
    bool screenFollowsWindow = false;
};

/// The game's window, with the keyboard, pointer, clipboard and loudspeakers that come with it.
class Window {
public:
    /// Throws a `std::runtime_error` of one line when there is no display. Having no audio device is fine.
    explicit Window(WindowDef def);
    ~Window();

    /// Runs and draws frames until the engine quits, which closing the window, SIGINT and SIGTERM ask it to.
    /// While the window is minimised the engine has no focus, and its frames are not drawn.
    void run(Engine& engine, const std::function<void()>& afterEachFrame = {});

private:
    class Session;
    struct System;

    WindowDef def_;
    std::unique_ptr<System> system_;
};

}  // namespace vantor
