/*
 * Finds a script of keys that wins a stage and saves it once a fresh game has replayed it. The
 * searched game is built, brought to the stage and given its templates under one Scope, which
 * closes before the search begins. An old solution that still wins can end the work early.
 * Otherwise the search runs, stranded moments are reported if time was set aside for them, and the
 * stage's opening lines with the keys found become the solution file.
 */
#include "solve/Solver.h"

#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/Templates.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/StageFile.h"
#include "gameplay/VantorNew.h"
#include "shell/StageTableData.h"
#include "solve/Search.h"

namespace vantor {
namespace {

constexpr Seconds longestStageRun = 150s;
constexpr Seconds longestMatchRun = 30s;

/// The tutorials that cannot be won without their free item.
constexpr struct {
    int stageNumber;
    int item;
    Cell cell;
} itemLessons[] = {{6, 0, {11, 9}}, {7, 1, {12, 10}}};

// The opening is also the head of the saved script, so that a solution can be played from a fresh
// game.
struct Task {
    std::string name;
    /// The driver's lines up to the start of the search.
    std::string opening;
    Seconds longestRun = longestStageRun;
};

/// A game in that folder, tuned by the file when one is given.
DriverDef driverIn(const std::filesystem::path& folder, const std::filesystem::path& tuning) {
    if (!tuning.empty()) {
        const auto text = readFile(tuning);
        if (!text) throw std::runtime_error("cannot read " + tuning.string());
        std::filesystem::create_directories(folder / "stageData");
        if (const auto error = replaceFile(folder / "stageData/config.txt", *text))
            throw std::runtime_error(folder.string() + ": " + error.message());
    }
    // A port on which nothing listens: a server inside the game would bring threads, which cannot be rewound.
    return {.settings = {.folder = folder, .server = "http://127.0.0.1:1"}};
}

// Gives the lines that pick the item and drop it on its cell, which the camera turns into pixels
// for the pointer. Stage 6 clicks button_item_0 and aims at cell 11,9; a stage without a lesson
// gets no lines.
std::string placingOfItem(Driver& driver, int stageNumber) {
    for (const auto& lesson : itemLessons) {
        if (lesson.stageNumber != stageNumber) continue;
        Engine& engine = driver.engine();
        const auto [x, y] =
            Camera::current(engine)->toPixels(MgrGamePlay::Instance(engine).getPosition(lesson.cell));
        return fmt::format(
            "frames 12\nclick RightAnchor/button_item_{0}\npointer down {1} {2}\nframes 6\n"
            "pointer up {1} {2}\nframes 6\nclick button_selection_ok\n",
            lesson.item, x, y);
    }
    return {};
}

Task findTask(Driver& driver, const std::filesystem::path& stage) {
    driver.lobby();
    auto& tables = rundelLib::MgrTable::Instance(driver.engine());
    const std::string name = stage.stem();
    const auto shipped = driver.engine().resources().text("Tables/stage/" + name);
    // A path with an extension is played as a file only when its text differs from the shipped
    // stage of that name. Otherwise the name alone decides, and the shipped stage is played.
    if (stage.has_extension() && readStageFile(stage).text != shipped)
        return {name, "stage " + stage.string() + "\n"};

    for (const StageTableData& row : tables.GetList<StageTableData>()) {
        // Numbers count from 1 and uids from 0, so "6" finds the row with uid 5. The task takes
        // the row's file name either way, so both spellings lead to one solution file.
        const int number = row.uid + 1;
        if (name != row.fileName && name != std::to_string(number)) continue;
        return {row.fileName, fmt::format("play {}\n", number) + placingOfItem(driver, number)};
    }
    const bool isMatch = tables.GetValue<MultiStageTableData>("fileName", name);
    return {name, "stage resources/Tables/stage/" + name + ".csv\n",
            isMatch ? longestMatchRun : longestStageRun};
}

/// Reads now what play would otherwise read anew after every rewind.
void readTemplates(Engine& engine) {
    // Has to run while the Scope is open and before the Search marks the origin, so that what it
    // loads is part of every moment. The answers of has() are not needed. A template's name is its
    // path under the resources without the extension.
    const std::filesystem::path resources = engine.resources().folder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Prefabs")) {
        engine.templates().has(file.path().lexically_relative(resources).replace_extension().string());
    }
}

/// Whether the script clears the stage with all its stars, with the ball alive and in sight all the way.
bool wins(const DriverDef& game, const std::string& script, int starCount) try {
    Driver driver(game);
    bool wasOutOfSight = false;
    driver.afterFrame = [&] {
        const MgrGamePlay& play = MgrGamePlay::Instance(driver.engine());
        wasOutOfSight = wasOutOfSight || (play.isPlaying() && !play.ballObject->isInSight());
    };
    driver.run(script);
    const GameState state = driver.state();
    return state.ballState == "Clear" && state.stars == starCount &&
           std::ranges::count(state.sounds, "sn5") == 0 && !wasOutOfSight;
} catch (const DriveError&) {
    // A script that the driver cannot carry out counts as not winning; other errors go on to the
    // caller.
    return false;
}

}  // namespace

bool solve(const SolverDef& def) {
    std::optional<rewindable::Scope> scope(std::in_place);
    // Never destroyed: the process ends with this call.
    Driver& driver = *new Driver(driverIn(def.scratchFolder / "search", def.tuning));
    const Task task = findTask(driver, def.stage);
    driver.run(task.opening);
    readTemplates(driver.engine());
    // From here on the solver's own strings, archive and results come from the ordinary heap,
    // where no rewind undoes them. The search opens a Scope again for each beat that it plays.
    scope.reset();

    const auto say = [&](const std::string& news) {
        fmt::print("{}: {}\n", task.name, news);
        std::fflush(stdout);
    };
    const std::filesystem::path file = def.solutionFolder / (task.name + ".txt");
    const int starCount = Observer(MgrGamePlay::Instance(driver.engine())).starCount();
    // The game that wins() starts is made with no Scope open, so it takes no room on the
    // rewindable heap, where the searched game waits at its start.
    if (const auto old = readFile(file);
        def.keepsSolution && old && wins(driverIn(def.scratchFolder / "old", def.tuning), *old, starCount)) {
        say("its solution still wins");
        return true;
    }

    Search search(driver, {.seed = def.seed,
                           .budget = def.budget,
                           .rounds = def.rounds,
                           .longestRun = task.longestRun,
                           .exploresAll = def.strandedBudget > 0s,
                           .onProgress = say});
    const std::optional<std::string> keys = search.run();
    if (def.strandedBudget > 0s) {
        for (const Stranding& stuck : search.findStranded(def.strandedBudget)) {
            say(fmt::format("stranded alive at {},{} with {} stars, in {} places of that kind ({}); gone: {}",
                            stuck.cell.x, stuck.cell.y, stuck.stars, stuck.places,
                            stuck.canDie ? "it can steer to its death" : "with no way to die", stuck.spent));
        }
    }
    if (!keys) {
        say("not solved: " + search.progress() +
            "\nThe most stars held in each cell (? is an object never reached):\n" + search.reachedMap());
        return false;
    }
    const std::string script = task.opening + *keys;
    // The keys were pieced together from rewound moments, so one unbroken run has to confirm them.
    // The file is written only after that, and an older solution stays in place when the replay
    // fails.
    if (!wins(driverIn(def.scratchFolder / "replay", def.tuning), script, starCount))
        throw std::runtime_error("the solution does not replay");
    if (const auto error = replaceFile(file, script))
        throw std::runtime_error(file.string() + ": " + error.message());
    say("solved: " + search.progress());
    return true;
}

}  // namespace vantor
