/*
 * Reads the settings, opens the window and runs the game in it. A request for help ends with code
 * 0, and an exception becomes one line on stderr and code 1.
 */
#include <fmt/core.h>

#include <random>

#include "app/App.h"
#include "app/Options.h"
#include "engine/Window.h"
#include "platform/Environment.h"

int main(int argc, char** argv) try {
    using namespace vantor;

    const CommandLine commandLine{.program = "vantor",
                                  .description = "Steer a ball that never stops bouncing.",
                                  .defaultFolder = userDataFolder() / "vantor"};
    const std::optional<Settings> settings = readSettings(commandLine, {argv + 1, argv + argc});
    if (!settings) return 0;

    // Tried ahead of the game's own lock, so that no window flashes up before a refusal.
    FolderLock{settings->folder};
    Window window({.title = "Vantor",
                   .width = settings->width,
                   .height = settings->height,
                   .isFullscreen = settings->fullscreen,
                   .screenFollowsWindow = settings->device == DeviceKind::Foldable});
    // The temporary lock above ended with its own statement, so App can take the folder itself.
    // Being declared after the window, App is also destroyed before it.
    App app(*settings, {.seed = std::random_device()(), .loadsInBackground = true});
    window.run(app.engine());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantor: {}\n", error.what());
    return 1;
}
