#pragma once

#include <filesystem>
#include <string>

#include "engine/Clock.h"

namespace vantor {

struct SolverDef {
    /// A stage's number, its name, or the path of its file.
    std::string stage;
    std::filesystem::path solutionFolder;
    /// An empty folder for the game's data.
    std::filesystem::path scratchFolder;
    Seconds budget{};
    /// When above 0, rounds of search in place of the processor time.
    int rounds = 0;
    std::uint64_t seed = 0;
    /// Leaves a solution alone that still wins.
    bool keepsSolution = false;
    /// The game's tuning file (its "config.txt"), or empty for the shipped tuning.
    std::filesystem::path tuning;
    /// Processor time for looking, after the search, for moments where the ball lives on but gets nowhere.
    Seconds strandedBudget{};
};

/// Searches one stage, replays what it finds in a fresh game, writes it to the solutions and prints the
/// outcome. It uses up the rewindable heap, so each call needs a process of its own.
bool solve(const SolverDef& def);

}  // namespace vantor
