#include "drive/Driver.h"

#include <fmt/core.h>

#include <thread>

#include "app/App.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Toggle.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "services/GDPRController.h"
#include "services/MgrGPG.h"
#include "shell/FrameMainLobby.h"
#include "shell/MgrSound.h"
#include "shell/RootBase.h"
#include "shell/StageTableData.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr std::uint64_t seed = 1;
constexpr std::size_t soundRunsReserved = 1024;
constexpr Seconds longestStartUp = 20s;
constexpr Seconds signInPatience = 2s;
/// Longer than any request may take.
constexpr Seconds longestSettling = 40s;
/// A stage starts at a multiple of this game time, which no start-up reaches: even the rounding of its time
/// stamps is then the same in every run.
constexpr Ticks stageRhythm = 5min;
constexpr int textStageIndex = 1;

/// Accepts the terms and gives consent if the first scene is waiting for that, so that a script plays the
/// same in every country.
void answerFirstScene(Node& scene) {
    if (const Node& terms = scene.at("panel_provision"); terms.isActive()) {
        for (const char* box : {"button_check_0", "button_check_1"}) terms.at<Toggle>(box).setChecked(true);
        scene.send("onClickButton", {&terms.at("button_check_1")});
    }
    if (auto& consent = scene.at<GDPRController>("consent"); consent.isAsking()) consent.OnAgrre();
}

}  // namespace

Driver::Driver(DriverDef def) : def_(std::move(def)), frameTime_(1.0 / def_.fps) {
    sounds_.reserve(soundRunsReserved);
}

Driver::~Driver() = default;

Engine& Driver::engine() {
    if (!app_) start();
    return app_->engine();
}

RootBase& Driver::root() {
    return engine().scene().at<RootBase>();
}

void Driver::start() {
    const auto calendar = [this] {
        const Ticks running = app_ ? app_->engine().clock().realTicks() : Ticks();
        return def_.date + std::chrono::duration_cast<std::chrono::milliseconds>(running);
    };
    app_ = std::make_unique<App>(def_.settings, EngineDef{.seed = seed, .wallClock = calendar});
    windowSize_ = Screen{def_.settings.width, def_.settings.height}.size();
    engine().get<Device>().browser = [this](const std::string& url) { openedLinks.push_back(url); };
    MgrSound::instance(engine()).onRequest = [this](std::string_view name) { noteSound(name); };
    startUp_ = {};
    engine().onLoadScene = [this](const std::string& name) { startUp_.loadsOfGame += name == "Game"; };
}

void Driver::stop() {
    if (app_) def_.date = engine().wallTime();
    renderer_.reset();
    app_.reset();
    sounds_.clear();
}

void Driver::noteSound(std::string_view name) {
    if (sounds_.empty() || sounds_.back().name != name) sounds_.push_back({std::string(name), 0});
    ++sounds_.back().count;
}

void Driver::frames(int count) {
    Engine& game = engine();
    for (int i = 0; i < count && !game.isQuitting(); ++i) {
        if (game.needsRealTime()) {
            keepToRealTime();
        } else {
            lastDue_.reset();
        }
        game.runFrame(frameTime_);
        noteStartUp();
        if (afterFrame) afterFrame();
    }
}

void Driver::noteStartUp() {
    if (engine().sceneName() != "Entry") return;
    if (const Node* terms = engine().scene().find("panel_provision"); terms && terms->isActive())
        startUp_.showedTerms = true;
}

void Driver::keepToRealTime() {
    using namespace std::chrono;
    // Counting from when the last frame was due makes up for oversleeping, but not for a pause between
    // commands.
    const auto now = steady_clock::now();
    const auto last = lastDue_ && now - *lastDue_ < 100ms ? *lastDue_ : now;
    const auto due = last + duration_cast<nanoseconds>(frameTime_);
    const microseconds longestNap = def_.watchesClosely ? 20us : 2000us;
    for (microseconds nap = std::min(100us, longestNap);
         engine().needsRealTime() && steady_clock::now() < due;) {
        std::this_thread::sleep_until(std::min(due, steady_clock::now() + nap));
        nap = std::min(nap + nap / 2, longestNap);
    }
    lastDue_ = std::min(due, steady_clock::now());
}

void Driver::wait(Seconds time) {
    frames(toInt(std::round(time / frameTime_)));
}

bool Driver::runUntil(const std::function<bool()>& condition, Seconds limit) {
    for (Seconds time{}; !condition(); time += frameTime_) {
        if (time >= limit || engine().isQuitting()) return false;
        frames();
    }
    return true;
}

void Driver::settle() {
    // A reply is picked up in the frame after it came, and may be passed on for one more.
    constexpr int quietFramesNeeded = 3;
    int quietFrames = 0;
    const auto isQuiet = [&] {
        quietFrames = engine().needsRealTime() ? 0 : quietFrames + 1;
        return quietFrames > quietFramesNeeded;
    };
    if (!runUntil(isQuiet, longestSettling) && !engine().isQuitting()) {
        throw DriveError("a request or a room stays open");
    }
}

void Driver::lobby() {
    if (const Node* ad = Camera::current(engine())->node().find("Interstitial"))
        ad->at<InterstitialScreen>().close();
    if (const FrameBase* screen = root().GetActiveMainFrame();
        screen && screen->GetFrameName() != FRAME_NAME::MainLobby) {
        root().DetachAllModalFrame();
        root().ShowLoading(false);
        root().AttachFrame(FRAME_NAME::MainLobby);
        // The lobby refreshes its pages a moment after its entry.
        wait(0.2s);
    }
    const auto showsPages = [this] {
        if (engine().sceneName() == "Entry") answerFirstScene(engine().scene());
        const auto* lobby = root().frame<FrameMainLobby>();
        // A stage table of the desktop's own may have no stages, and the lobby then no pages.
        return lobby && lobby->IsActive() &&
               (lobby->hasPages() ||
                rundelLib::MgrTable::Instance(engine()).GetList<StageTableData>().empty());
    };
    if (!runUntil(showsPages, longestStartUp)) {
        throw DriveError(engine().isQuitting() ? "the game has quit" : "the lobby does not show its pages");
    }
    // Some buttons do nothing during the sign-in. A server that hangs is not waited for.
    (void)runUntil([this] { return !gameService(engine()).Authenticating(); }, signInPatience);
    auto& consent = root().frame<FrameMainLobby>()->node().at<GDPRController>("consent");
    consent.settingGDPRAppCloseObject->setActive(false);
    consent.OnCloseSettingGDPRCheckObject();
    root().DetachAllModalFrame();
    frames();
}

void Driver::play(int stageNumber) {
    lobby();
    const auto& rows = rundelLib::MgrTable::Instance(engine()).GetList<StageTableData>();
    if (stageNumber < 1 || stageNumber > std::ssize(rows)) {
        throw DriveError(fmt::format("there is no stage {}, only 1 to {}", stageNumber, rows.size()));
    }
    enterStage([&](FrameMainLobby& lobby) { lobby.openStage(rows[stageNumber - 1]); });
}

void Driver::playText(const std::string& stageText) {
    lobby();
    enterStage([&](FrameMainLobby& lobby) {
        UserData::instance(engine()).setCurrentStageIndex(textStageIndex);
        MgrGamePlay::Instance(engine()).currentGridMapData = GridMapData(stageText);
        lobby.onEnterGamePlay();
    });
}

void Driver::enterStage(const std::function<void(FrameMainLobby&)>& open) {
    settle();
    // A request that failed meanwhile may have left an alert.
    root().DetachAllModalFrame();
    engine().clock().skipToMultipleOf(stageRhythm);
    engine().clock().alignSteps();
    engine().random() = Random(seed);

    open(*root().frame<FrameMainLobby>());
    if (!root().isShowing(FRAME_NAME::MainGamePlay)) throw DriveError("the play screen does not open");
    frames();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(engine());
    renderer_->setWindowSize(windowSize_);
    if (const std::error_code error = replaceFile(file, renderer_->shoot().encodePng())) {
        throw DriveError(fmt::format("cannot write {}: {}", file.string(), error.message()));
    }
}

}  // namespace vantor
