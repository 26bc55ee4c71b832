/*
 * Runs a script of commands, from a file or the standard input, line by line on one Driver and
 * prints the answers. An error ends the run: runScript adds the line number, and main prints the
 * message and returns 1. A game that quits ends the script early, but still returns 0.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "common/Text.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace {

using namespace vantor;

/// Below this a frame would be longer than the engine lets one be.
constexpr int lowestFps = 10;
constexpr int highestFps = 1000;

int parseFps(const std::string& text) {
    // Text that is no number becomes 0, which the range check rejects.
    const int fps = parseInt(text).value_or(0);
    if (fps >= lowestFps && fps <= highestFps) return fps;
    throw std::runtime_error(fmt::format("--fps: {} is not from {} to {}", text, lowestFps, highestFps));
}

void runScript(Driver& driver, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Flushed after each line, so that a program feeding commands through a pipe can read
            // one answer before it sends the next command.
            std::cout << driver.run(line) << std::flush;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
        if (driver.engine().isQuitting()) return fmt::print(stderr, "The game quit at line {}\n", number);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Declared before the driver and so destroyed after it: the game may use this folder until it
    // has shut down.
    const ScratchFolder scratch;
    std::string fps = "60";
    std::string scriptFile;
    const CommandLine commandLine{
        .program = "vantor-drive",
        .description =
            "Runs Vantor without a window, on a simulated clock. Commands:" + Driver::commandHelp(),
        .defaultFolder = scratch.path(),
        .extras = {{"script", "FILE", "One command a line; the standard input by default", &scriptFile},
                   {"--fps", "N", "Frames a second; 60 by default", &fps}}};
    const std::optional<Settings> settings = readSettings(commandLine, {argv + 1, argv + argc});
    if (!settings) return 0;

    std::ifstream file(scriptFile);
    // Opening a directory can succeed on some systems, and it would then pass for an empty script.
    if (!scriptFile.empty() && (!file || std::filesystem::is_directory(scriptFile))) {
        throw std::runtime_error("cannot read " + scriptFile);
    }
    Driver driver({.settings = *settings, .fps = parseFps(fps)});
    runScript(driver, scriptFile.empty() ? std::cin : file);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantor-drive: {}\n", error.what());
    return 1;
}
