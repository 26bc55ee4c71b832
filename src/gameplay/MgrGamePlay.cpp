/*
 * Switches the states of play and passes changes on to the ball and the play screen, reads stages,
 * and records what a clear has earned. The ball's death, release and loss of power all go through
 * the state setters, so the ball object hears of them too. Stage progress hangs on the current
 * stage index in `UserData`, which picks both the next stage and the record to update.
 */
#include "gameplay/MgrGamePlay.h"

#include <fmt/core.h>

#include "editor/ToolData.h"
#include "engine/Engine.h"
#include "gameplay/StageFile.h"
#include "gameplay/VantorNew.h"
#include "platform/Device.h"
#include "shell/Debug.h"
#include "shell/GameDefine.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StageTableData.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr int stageInResources = 0;
constexpr int stageInFile = 2;
constexpr float timeScaleStep = 0.1f;

}  // namespace

MgrGamePlay& MgrGamePlay::Instance(Engine& engine) {
    return engine.get<MgrGamePlay>();
}

void MgrGamePlay::setGamePlayState(GAME_PLAY_STATE state) {
    // The field is replaced before anyone is told, so `isPlaying()` below already answers for the
    // new state.
    if (std::exchange(currentGamePlayState, state) != state) {
        if (ballObject) {
            ballObject->isEnableBallControll = isPlaying();
            if (isPlaying()) ballObject->limitTouchCurrentTime = {};
        }
        const RootBase* sceneRoot = rootData().m_root;
        if (FrameBase* screen = sceneRoot ? sceneRoot->GetFrame(FRAME_NAME::MainGamePlay) : nullptr) {
            screen->node().send("checkGamePlayState");
        }
    }
    // This runs even when the state did not change. It reads the field and not `state`, which also
    // covers a screen that sets another state while it handles the message above.
    const bool mayShowHint = isPlaying() || currentGamePlayState == GAME_PLAY_STATE::PAUSE;
    if (ballObject && !(mayShowHint && ballObject->isOnHintStage())) ballObject->endHint();
}

void MgrGamePlay::setBallState(GAME_PLAY_BALL_STATE state) {
    if (state == currentBallState) return;
    // The ball is told before the field changes, so inside `updateBallState` the manager still
    // reports the old state.
    if (ballObject) ballObject->updateBallState(state);
    currentBallState = state;
}

void MgrGamePlay::setBallActionState(GAME_PLAY_BALL_ACTION_STATE state) {
    if (state == currentBallActionState) return;
    if (ballObject) ballObject->updateBallActionState(state);
    currentBallActionState = state;
}

bool MgrGamePlay::isNumberedPlay() const {
    using enum GAME_PLAY_TYPE;
    return currentGamePlayType == NORMAL_PLAY || currentGamePlayType == TUTORIAL_PLAY;
}

bool MgrGamePlay::isAttemptRunning() const {
    using enum GAME_PLAY_STATE;
    const GAME_PLAY_STATE state = currentGamePlayState;
    return state == PLAY || state == PAUSE || state == RESUME || state == SELECTED_ITEM ||
           state == ATTACHED_ITEM;
}

void MgrGamePlay::killBall() {
    if (isAttemptRunning()) setGamePlayState(GAME_PLAY_STATE::DEAD);
}

void MgrGamePlay::releaseBall() {
    setBallState(GAME_PLAY_BALL_STATE::None);
    setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE::None);
}

bool MgrGamePlay::spendPower() {
    // The first call uses the power up, so a second hazard right after it gets false.
    if (currentBallActionState != GAME_PLAY_BALL_ACTION_STATE::PowerFul) return false;
    setBallState(GAME_PLAY_BALL_STATE::None);
    setBallActionState(GAME_PLAY_BALL_ACTION_STATE::None);
    return true;
}

GridMapData MgrGamePlay::getGridMapData(const StageTableData& row) const {
    StageFile stage;
    if (row.type == stageInResources) {
        stage = readStageAsset(tables(), "Tables/stage/" + row.fileName);
    } else if (row.type == stageInFile) {
        // A file row's name comes without its extension, while a resource row's name is passed on
        // as it stands.
        stage =
            readStageFile(engine().get<Device>().stageDataFolder().string() + "/" + row.fileName + ".csv");
    } else {
        stage.problem = fmt::format("there is no stage source of type {}", row.type);
    }
    // The stage opens all the same, on an empty map, so this line is all that tells why.
    if (!stage.problem.empty())
        Debug::LogError(fmt::format("Stage {}: {}", std::int64_t{row.uid} + 1, stage.problem));
    return GridMapData(stage.text.value_or(""));
}

const StageTableData* MgrGamePlay::getNextStageData() const {
    const auto& stages = tables().GetList<StageTableData>();
    // Widened to 64 bits so that adding 1 cannot overflow. With 10 stages, index 8 leads to stage
    // 9, and index 9 gives 10, which is out of range and so null.
    const std::int64_t next = std::int64_t{userData().getCurrentStageIndex()} + 1;
    return next >= 0 && next < std::ssize(stages) ? &stages[next] : nullptr;
}

void MgrGamePlay::setStageClearIndex() {
    UserData& user = userData();
    const int stage = user.getCurrentStageIndex();
    // Below 0 for a stage that was never cleared, so a first clear is stored even without a star.
    const int storedStars = user.getStageState(stage);
    prevStartCount = std::max(storedStars, 0);
    if (user.getLastClearStageIndex() < stage) user.setLastClearStageIndex(stage);
    // With 2 stars stored, a clear with 1 leaves the record alone, and one with 3 is stored,
    // capped at `STAGE_MAX_START_COUNT`.
    if (storedStars < gainStarCount) {
        user.setStageState(stage, std::min(GameDefine::STAGE_MAX_START_COUNT, gainStarCount));
    }
}

int MgrGamePlay::getGameClearReward(int index) const {
    // Filled from the fields on each call, so overridden values count. Index 1 gives
    // `stageClearCoin1`; anything outside 0 to 2 gives 0.
    const int rewards[] = {stageClearCoin0, stageClearCoin1, stageClearCoin2};
    return index >= 0 && index < std::ssize(rewards) ? rewards[index] : 0;
}

void MgrGamePlay::update() {
    const Input& keys = engine().input();
    const float change = keys.wasPressed(Key::Plus)    ? timeScaleStep
                         : keys.wasPressed(Key::Minus) ? -timeScaleStep
                                                       : 0;
    if (change == 0 || !ToolData::instance(engine()).isDeveloper()) return;
    clock().setTimeScale(clock().timeScale() + change);
    // Read back from the clock, so the field holds the scale that the clock really took.
    timeScale = clock().timeScale();
}

}  // namespace vantor
