#pragma once

#include "engine/Files.h"
#include "shell/RootBase.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {

/// The game, with what the tests of its shell ask of it.
struct ShellGame : Game {
    using Game::Game;

    /// Writes a file below the game's folder, before it starts.
    void put(const std::string& path, std::string_view content) {
        ASSERT_FALSE(replaceFile(settings().folder / path, content));
    }

    /// Replaces the stage table by one with that many rows, so that no test depends on the shipped stages.
    void putStages(int count) {
        std::string table = "uid\ttype\tfileName\ttutorial\n";
        for (int uid = 0; uid < count; ++uid) table += std::to_string(uid) + "\t2\tflat\t0\n";
        put("stageData/StageTableData.txt", table);
        put("stageData/flat.csv", stageText({"S..E", "####"}));
    }

    UserData& user() { return get<UserData>(); }
    std::vector<std::string> dialogs() { return state().dialogs; }
};

}  // namespace vantor::test
