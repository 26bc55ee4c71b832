#pragma once

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace vantor::fuzz {

/// The real game in a folder of its own. Without a server, each request fails at once.
class FuzzedGame : private ScratchFolder, public Driver {
public:
    explicit FuzzedGame(std::string server = "none")
        : Driver({.settings = {.folder = path(), .server = std::move(server)}}) {}

    using ScratchFolder::path;

    /// Plays the open stage for a moment: right, left, and a double tap.
    void steer();
    /// Puts the ball on the end flag, if there is one.
    void finishStage();
    /// Presses each button that can be reached, as a hurried player would.
    void tryToClick(std::initializer_list<std::string_view> buttons);
};

}  // namespace vantor::fuzz
