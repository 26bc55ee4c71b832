/*
 * Puts a game back between inputs in two ways. One copies values out of the running game in its
 * lobby and writes them back later; the other copies the game's folder, and then stops the game
 * and replaces the folder. keepBaseline must run before returnToBaseline, and keepFolder before
 * startOver, as the later call reads the copy that the earlier one made.
 */
#include "fuzz/FuzzedGame.h"

#include <ctime>
#include <variant>

#include "editor/ToolData.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "services/ShopTables.h"
#include "shell/GameDebug.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/UserData.h"

namespace vantor::fuzz {
namespace {

/// The driver's seed, with which the random numbers start.
constexpr std::uint64_t seed = 1;

using FieldValue = std::variant<std::monostate, int, float, Seconds, std::string>;

/// Today at noon here, so that the calendar can be kept to one day: a new one would bring the day's coins.
std::chrono::system_clock::time_point localNoon() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Noon lies furthest from both midnights, so the clock can run for hours, or be set back by
    // nearly half a day, within the same date.
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

struct FuzzedGame::Baseline {
    UserPlayData record;
    std::string language;
    std::string locale;
    std::map<int, Seconds> recommended;
    std::map<int, Seconds> reported;
    GameDebug defaults;
    std::string startUpTrail;
    SHOP_PRODUCT shop;
    /// Each field that "config.txt" can set, in the order of `settableFields`.
    std::vector<FieldValue> fields;
    float timeScale = 1;
    GAME_PLAY_TYPE playType = GAME_PLAY_TYPE::NONE;
    // The wall time at the baseline. If an input ends 2 days and 3 hours after it, the difference
    // rounds to 2 days, and the clock is put back to 3 hours past this time.
    std::chrono::system_clock::time_point calendar;
};

// ScratchFolder is the first base, so the folder exists when path() is called for the Driver, and
// it outlives the Driver too.
FuzzedGame::FuzzedGame(std::string server)
    : Driver({.settings = {.folder = path(), .server = std::move(server)},
              .date = localNoon(),
              .watchesClosely = true}) {}

// Defined here because the unique_ptr can destroy a Baseline only where that type is complete.
FuzzedGame::~FuzzedGame() = default;

void FuzzedGame::steer() {
    for (const Key key : {Key::Right, Key::Left}) {
        keyDown(key);
        frames(20);
        keyUp(key);
    }
    press(Key::Right);
    press(Key::Right);
}

void FuzzedGame::finishStage() {
    const MgrGamePlay& manager = MgrGamePlay::Instance(engine());
    for (const ObjectState& object : objects()) {
        if (object.kind == kindNumber(GAME_PLAY_OBJECT_TYPE::EndFlag) && manager.isPlaying())
            manager.ballObject->setPosition(object.position);
    }
    // Gives the game 15 steps of 0.1 s, so 1.5 seconds, to react to the moved ball.
    for (int frame = 0; frame < 15; ++frame) engine().runFrame(0.1s);
}

void FuzzedGame::tryToClick(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view name : buttons) {
        // The order of the names matters, as one click may open the screen that holds the next
        // button.
        if (!clickIfReachable(name)) continue;
        keepPointerAway();
        settle();
    }
}

void FuzzedGame::keepPointerAway() {
    movePointer({-1e5f, -1e5f});
}

void FuzzedGame::keepBaseline() {
    keepPointerAway();
    lobby();
    settle();
    const UserData& user = UserData::instance(engine());
    MgrGamePlay& manager = MgrGamePlay::Instance(engine());
    baseline_ = std::make_unique<Baseline>(Baseline{
        .record = user.playData,
        .language = user.mLanguage,
        .locale = user.mLocale,
        .recommended = user.mRecommendMapPlayTime,
        .reported = user.mReportMapPlayTime,
        .defaults = GameDebug::instance(engine()),
        .startUpTrail = RootData::instance(engine()).logStr,
        .shop = engine().get<SHOP_PRODUCT>(),
        .fields = {},
        .timeScale = manager.timeScale,
        .playType = manager.getGamePlayType(),
        .calendar = engine().wallTime(),
    });
    for (const auto& [name, field] : manager.settableFields()) {
        // A field without a pointer still gets an empty entry. Without it, the later values would
        // move up by one, and restoreValues, which pairs the two lists by index, would write them
        // to the wrong fields.
        baseline_->fields.push_back(std::visit(
            [](auto pointer) -> FieldValue {
                if constexpr (std::is_same_v<decltype(pointer), std::monostate>) {
                    return {};
                } else {
                    return *pointer;
                }
            },
            field));
    }
}

void FuzzedGame::returnToBaseline() {
    // Replies still on their way must land before the values are restored, or they would overwrite
    // them.
    settle();
    // Back by whole days, to within half a day of noon.
    passDays(-std::chrono::round<std::chrono::days>(engine().wallTime() - baseline_->calendar).count());
    // The lobby's entry reads the record, and a return to it may grant the day's coins.
    restoreValues();
    lobby();
    settle();
    ToolData::instance(engine()).clearMapList();
    restoreValues();
    // Comes last, because the steps above may draw random numbers themselves.
    engine().random() = Random(seed);
}

void FuzzedGame::keepFolder() {
    keepPointerAway();
    lobby();
    settle();
    keptDate_ = engine().wallTime();
    stop();
    // Copied after stop(), so that what the game writes as it ends is kept too.
    keptFolder_ = std::make_unique<ScratchFolder>();
    std::filesystem::copy(path(), keptFolder_->path(), std::filesystem::copy_options::recursive);
}

void FuzzedGame::startOver() {
    stop();
    setDate(keptDate_);
    // Empties the folder first, since copying alone would leave behind any file that the input had
    // added.
    for (const auto& entry : std::filesystem::directory_iterator(path())) std::filesystem::remove_all(entry);
    std::filesystem::copy(keptFolder_->path(), path(), std::filesystem::copy_options::recursive);
}

void FuzzedGame::restoreValues() {
    UserData& user = UserData::instance(engine());
    user.playData = baseline_->record;
    UserPlayData::save(engine(), user.playData);
    user.mLanguage = baseline_->language;
    user.mLocale = baseline_->locale;
    user.mRecommendMapPlayTime = baseline_->recommended;
    user.mReportMapPlayTime = baseline_->reported;
    GameDebug::instance(engine()) = baseline_->defaults;
    RootData::instance(engine()).logStr = baseline_->startUpTrail;
    engine().get<SHOP_PRODUCT>() = baseline_->shop;

    MgrGamePlay& manager = MgrGamePlay::Instance(engine());
    const auto fields = manager.settableFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::visit(
            [&](auto pointer) {
                // The pointer's type tells which type to take out: an int* reads an int. std::get
                // throws if the saved entry at this index holds another type, so the order of
                // settableFields has to stay the same while the game runs.
                if constexpr (!std::is_same_v<decltype(pointer), std::monostate>)
                    *pointer = std::get<std::remove_pointer_t<decltype(pointer)>>(baseline_->fields[i]);
            },
            fields[i].second);
    }
    manager.timeScale = baseline_->timeScale;
    manager.setGamePlayType(baseline_->playType);
    engine().clock().setTimeScale(1);
}

}  // namespace vantor::fuzz
