#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "common/GridMapData.h"
#include "drive/Driver.h"
#include "support/Paths.h"

namespace vantor::test {

/// What the characters of a drawn stage stand for: `{{'>', {9}}, {'w', {17, 2}}}` (kind and sub-kind).
using Legend = std::map<char, StageCell>;

/// Unless the legend says otherwise, '.' and ' ' are empty, 'S' is the start, 'E' the end flag, '#' a plain
/// block and '*' a star.
inline Legend withPlainKinds(Legend legend) {
    legend.insert({{'.', {0}}, {' ', {0}}, {'S', {1}}, {'E', {2}}, {'#', {3}}, {'*', {5}}});
    return legend;
}

/// The text of a stage that is drawn as rows of characters.
inline std::string stageText(const std::vector<std::string>& rows, Legend legend = {}) {
    legend = withPlainKinds(legend);
    std::vector<StageCell> cells;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const StageCell& cell = legend.at(rows[y][x]);
            cells.push_back({cell.type, cell.subType, x, y});
        }
    }
    return writeStageText(cells, 1, 1);
}

/// The real game in a folder of its own, on a fixed day, in English unless the settings say otherwise:
///
///     Game game({.device = DeviceKind::Phone});
///     game.playRows({"S..E", "####"});
///     game.run("pointer down 1000 400");
///     EXPECT_TRUE(game.reaches("CLEAR"));
///
/// It starts with the first command, so files can be put in its folder before that.
class Game : public Driver {
public:
    explicit Game(Settings options = {}, int fps = 60) : Driver({std::move(options), fps, firstDay()}) {
        if (settings().folder.empty()) settings().folder = folder.path();
    }
    ~Game() { stop(); }

    /// Ends the game, and goes to the lobby of a new run with the same data.
    void restart() {
        stop();
        lobby();
    }

    void playRows(const std::vector<std::string>& rows, const Legend& legend = {}) {
        playText(stageText(rows, legend));
    }

    /// The play state's name, but "CLEAR" after a clear: the flow leaves that state at once.
    std::string outcome() {
        const GameState now = state();
        return now.ballState == "Clear" ? "CLEAR" : now.playState;
    }

    /// Runs until `outcome` has that name. It takes the sounds, as `state` does.
    [[nodiscard]] bool reaches(std::string_view playState, Seconds limit = 10s) {
        return runUntil([&] { return outcome() == playState; }, limit);
    }

    /// A manager or a service: `game.get<UserData>()`.
    template <class Service>
    Service& get() {
        return engine().get<Service>();
    }

    TempFolder folder;

private:
    /// Noon on 10 March 2025, in whatever time zone the tests run.
    static std::chrono::system_clock::time_point firstDay() {
        std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 2, .tm_year = 2025 - 1900, .tm_isdst = -1};
        return std::chrono::system_clock::from_time_t(std::mktime(&noon));
    }
};

}  // namespace vantor::test
