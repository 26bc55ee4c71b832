#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace vantor {

/// A program that takes the game's options.
struct CommandLine {
    struct Extra {
        /// "--name" for an option, a bare word for a positional argument.
        std::string name;
        std::string valueName;
        std::string help;
        std::string* value;
    };

    std::string program;
    std::string description;
    /// Stands in for "--data".
    std::filesystem::path defaultFolder;
    /// What the program takes besides.
    std::vector<Extra> extras;
};

/// The settings from the arguments, and where they are silent from "settings.toml" in the folder. None when
/// the help was asked for, and has been printed. Throws a `std::runtime_error` of one line that names a bad
/// option or file.
std::optional<Settings> readSettings(const CommandLine& commandLine,
                                     const std::vector<std::string>& arguments);

/// Neither side is too short or too long for a window.
bool isWindowSize(int width, int height);

}  // namespace vantor
