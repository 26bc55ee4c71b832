/*
 * Decides what follows each change of the play state. checkGamePlayState reads the state once and
 * hands it to a handler: the start of play, a clear, a death, a match result or the placing of an
 * item. A clear then branches by the type of play, and a death leads to a restart or a paid
 * continue. Handlers that wait look at the state again afterwards, since it may have moved on
 * meanwhile. Further choices run later, as actions of alerts and dialogs.
 */
#include "editor/ToolData.h"
#include "engine/Engine.h"
#include "gameplay/MgrGamePlay.h"
#include "play/FrameMainGamePlay.h"
#include "play/FrameModalGameClear.h"
#include "services/MgrAdmob.h"
#include "services/MgrGPG.h"
#include "services/Milestones.h"
#include "shell/FrameModalShop.h"
#include "shell/GameDefine.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

constexpr Seconds deathWait = 1s;
/// The review is asked for while one of these is the highest stage index cleared.
constexpr int firstReviewStage = 4;
constexpr int lastReviewStage = 9;

}  // namespace

Routine FrameMainGamePlay::checkGamePlayState() {
    // The switch works on this copy; whatever changes during a wait has to be read anew.
    const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
    switch (state) {
    case READY:
        root().ShowLoading(false);
        if (isMatch()) co_await countDown();
        // A match may be decided before its countdown ends.
        if (gamePlay().getGamePlayState() == READY) beginPlay();
        break;
    case PLAY:
        show("panel_startcount", false);
        show("panel_selection", false);
        break;
    case CLEAR: finishClear(); break;
    case DEAD: co_await handleDeath(); break;
    case MULTI_WIN:
    case MULTI_LOSE:
    case MULTI_DRAW: showMatchResult(state); break;
    case PAUSE: updateTimeScale(); break;
    case SELECTED_ITEM:
        updateTimeScale();
        showSelection();
        break;
    case ATTACHED_ITEM: showConfirmation(); break;
    case NONE:
    case MULTI_LOADING_WAIT:
    case RESUME: break;
    }
}

void FrameMainGamePlay::beginPlay() {
    MgrGamePlay& game = gamePlay();
    // Both clocks start at the same moment, before PLAY is set, because matchTimeLeft measures
    // from gameStartTime.
    game.gameStartTime = game.stageSkipTimeCheckStartTime = clock().now();
    game.setGamePlayState(PLAY);
}

void FrameMainGamePlay::finishClear() {
    MgrGamePlay& game = gamePlay();
    game.setBallState(GAME_PLAY_BALL_STATE::Clear);
    // The clear is taken off the state before any branch runs, so it is not found there a second
    // time.
    game.setGamePlayState(NONE);
    switch (game.getGamePlayType()) {
    case GAME_PLAY_TYPE::NORMAL_PLAY:
    case GAME_PLAY_TYPE::TUTORIAL_PLAY: finishStage(); break;
    case GAME_PLAY_TYPE::TOOL_PLAY:
        ToolData::instance(engine()).canUploadMap = true;
        root().AttachFrame(FRAME_NAME::MainGameTool);
        break;
    case GAME_PLAY_TYPE::PLAYER_MAP_PLAY: finishUserMap(); break;
    case GAME_PLAY_TYPE::MULTI_PLAY: gotoLobbyAfterAdmob(); break;
    case GAME_PLAY_TYPE::NONE: break;
    }
    show("panel_tutorial", false);
    postHighestMilestone(engine(), Tally::Matches);
}

void FrameMainGamePlay::finishStage() {
    // Coins are paid before the dialog opens, so leaving it early costs the player nothing. A
    // replay without new stars gives 0 and pays nothing.
    if (const std::int64_t reward = newStarsReward(gamePlay()); reward > 0) userData().addCoin(reward);
    if (auto* dialog = root().attach<FrameModalGameClear>()) {
        // The order is menu, retry, next, as FrameModalGameClear calls them.
        dialog->setData([this] { gotoLobby(); }, [this] { startVisit(); }, [this] { startNextStage(); });
    }
    postStageMilestone(engine(), userData().getCurrentStageIndex());
    postHighestMilestone(engine(), Tally::Stars);
    gameService(engine()).PostToLeaderboard(starsLeaderboard, userData().GetStageStarTotalCount());
    askForReview();
}

void FrameMainGamePlay::finishUserMap() {
    ToolData& tool = ToolData::instance(engine());
    // Copied, because the actions below run after the player has answered, when another map may be
    // selected.
    const int mapId = tool.selectedMapId;
    tool.sendPlayMap(mapId);

    const Action leave = [this] { root().AttachFrame(FRAME_NAME::MainPlayerMaps); };
    const Action recommend = [this, &tool, mapId, leave] {
        userData().mRecommendMapPlayTime[mapId] = clock().now();
        tool.sendRecommendMap(mapId);
        leave();
    };
    // A map that has a recorded time was recommended before, so the question and its ad are
    // skipped. Declining records nothing, and the question comes again after the next clear.
    if (userData().mRecommendMapPlayTime.contains(mapId)) {
        leave();
    } else {
        MgrAdmob::instance(engine()).showInterstitial();
        root().ShowAlert(strings().RECOMMEND_MESSAGE, AlertButtonType::OK_CANCEL, recommend, leave);
    }
    userData().addPlayUsermapCount();
    gameService(engine()).PostToLeaderboard(mapsPlayedLeaderboard, userData().getPlayUsermapCount());
}

void FrameMainGamePlay::askForReview() {
    const int highest = userData().getLastClearStageIndex();
    if (gamePlay().getGamePlayType() != GAME_PLAY_TYPE::NORMAL_PLAY || userData().hasAppReview()) return;
    if (highest != firstReviewStage && highest != lastReviewStage) return;
    MgrAdmob::instance(engine()).absoluteShow = true;

    const Action accept = [this] {
        userData().doneAppReview();
        rootData().goMarket();
    };
    const Action decline = [this, highest] {
        // Declining at index 4 leaves the question open for index 9; declining there settles it
        // for good.
        if (highest == lastReviewStage) userData().doneAppReview();
    };
    root().ShowAlert(strings().REVIEW_MESSAGE, AlertButtonType::OK_CANCEL, accept, decline);
}

Routine FrameMainGamePlay::handleDeath() {
    MgrGamePlay& game = gamePlay();
    game.setBallState(GAME_PLAY_BALL_STATE::Dead);
    if (game.getGamePlayType() == GAME_PLAY_TYPE::NONE) co_return;
    // The map tool and matches restart at once, with neither the wait nor the offer to continue.
    if (game.getGamePlayType() == GAME_PLAY_TYPE::TOOL_PLAY || isMatch()) co_return gameStart(PLAY);

    co_await gameTime(deathWait);
    // The stage may have been left or restarted during the second of waiting, and a restart now
    // would disturb it.
    if (game.getGamePlayState() != DEAD) co_return;
    if (game.onSavePoint == noCell) {
        gameStart(PLAY);
    } else {
        offerContinue();
    }
}

void FrameMainGamePlay::offerContinue() {
    const Action decline = [this] {
        // Both save points are dropped before the restart, so declining gives up the saved place.
        gamePlay().onSavePoint = gamePlay().onMySavePoint = noCell;
        gameStart(PLAY);
    };
    const Action pay = [this] { payToContinue(); };
    root().ShowAlert(strings().GAME_CONTINUE_MESSAGE, AlertButtonType::OK_CANCEL_COIN, pay, decline,
                     GameDefine::GAME_SAVE_PLAY_COST);
}

void FrameMainGamePlay::payToContinue() {
    if (userData().getCoin() < GameDefine::GAME_SAVE_PLAY_COST) {
        // Closing the shop brings the offer back, whether or not coins were bought, so the player
        // can still pay or decline.
        return openShop(FrameModalShop::goldTab, [this] { offerContinue(); });
    }
    userData().addCoin(-GameDefine::GAME_SAVE_PLAY_COST);
    // onSavePoint is the place reached; only payment copies it to onMySavePoint, and that must
    // happen before gameStart.
    gamePlay().onMySavePoint = gamePlay().onSavePoint;
    gameStart(PLAY);
}

}  // namespace vantor
