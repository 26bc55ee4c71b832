/*
 * Reads the options, runs each search in a forked process and reports the stages left without a
 * solution. The parent maps each running process to its stage and learns the result from the exit
 * status alone, where 0 means solved. Once a search solves a stage, its rivals for that stage are
 * killed. After the searches, the program exits with 0 only when no stage is left unsolved.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>
#include <thread>

#include "drive/ScratchFolder.h"
#include "solve/Solver.h"

namespace {

using namespace vantor;

// Returns only in the parent. The child has to leave through _exit, or it would carry on in
// solveAll with its own copy of the map and start more searches.
pid_t solveInChild(const SolverDef& def) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a search");
    if (child > 0) return child;
    try {
        // The game runs without a server, and would log that for every stage.
        std::ignore = std::freopen("/dev/null", "w", stderr);
        _exit(solve(def) ? 0 : 1);
    } catch (const std::exception& error) {
        // This goes to stdout because stderr now leads nowhere. The flush is needed since _exit
        // drops what is still buffered.
        fmt::print("{}: {}\n", def.stage, error.what());
        std::fflush(stdout);
        _exit(1);
    }
}

/// Runs a search for each stage; where there are more jobs than stages, several with different seeds race.
/// Returns the stages that stay unsolved.
std::set<std::string> solveAll(const std::vector<std::string>& stages, SolverDef def, std::size_t jobs) {
    const ScratchFolder scratch;
    std::set<std::string> unsolved(stages.begin(), stages.end());
    std::map<pid_t, std::string> running;
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(wait(&status));
        // A killed rival has a non-zero status and stops here; its stage was already taken off the
        // set by the winner.
        if (!ended || status != 0) return;
        unsolved.erase(ended.mapped());
        // The winner has left the map, so it is not signalled. Rivals stay in it until a later
        // wait collects them.
        for (const auto& [rival, stage] : running) {
            if (stage == ended.mapped()) kill(rival, SIGKILL);
        }
    };

    for (std::size_t i = 0; i < std::max(jobs, stages.size()); ++i) {
        while (running.size() >= jobs) awaitOne();
        def.stage = stages[i % stages.size()];
        def.scratchFolder = scratch.path() / std::to_string(i);
        // With 2 stages, 5 jobs and seed 0, the searches get seeds 0, 0, 1, 2 and 3: only those
        // past the first round differ.
        def.seed += i >= stages.size();
        running[solveInChild(def)] = def.stage;
    }
    while (!running.empty()) awaitOne();
    return unsolved;
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> stages;
    SolverDef def{.solutionFolder = "tests/solutions"};
    double seconds = 60;
    // hardware_concurrency may return 0, and with 0 jobs solveAll would loop forever before its
    // first search.
    std::size_t jobs = std::max(1u, std::thread::hardware_concurrency());

    CLI::App app("Finds keys that win a stage with all its stars. Run it from the root of the sources.",
                 "vantor-solve");
    app.add_option("stage", stages, "A stage's number, name or file")->required();
    app.add_option("--out", def.solutionFolder, "Where the solutions go")->capture_default_str();
    app.add_option("--seconds", seconds, "Processor time for each search")->capture_default_str();
    app.add_option("--jobs", jobs, "Searches side by side")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seed", def.seed, "Another seed searches another way");
    app.add_option("--rounds", def.rounds,
                   "Searches for this many rounds in place of --seconds, and looks at every idle moment for "
                   "--stranded, so that a seed gives the same outcome on a busy machine")
        ->check(CLI::PositiveNumber);
    app.add_flag("--keep", def.keepsSolution, "Leave a solution alone that still wins");
    app.add_option("--tuning", def.tuning, "Plays with this file as the game's config.txt")
        ->check(CLI::ExistingFile);
    double strandedSeconds = 0;
    app.add_option(
        "--stranded", strandedSeconds,
        "Searches for the whole time, then spends this much more on each stage looking for moments "
        "where the ball lives on but gets nowhere, also once it has spent its items");
    CLI11_PARSE(app, argc, argv);
    // The options write to plain doubles while parsing, so the conversion has to come after it.
    def.budget = Seconds(seconds);
    def.strandedBudget = Seconds(strandedSeconds);

    const std::set<std::string> unsolved = solveAll(stages, def, jobs);
    for (const std::string& stage : unsolved) fmt::print(stderr, "vantor-solve: no solution for {}\n", stage);
    return unsolved.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantor-solve: {}\n", error.what());
    return 1;
}
