/*
 * Runs a match against another player, from entering the room to counting the result. enterMatch
 * registers for lost connections and waits until both sides have loaded; updateMatch then starts
 * the countdown and later turns a run-out clock into a loss. showMatchResult opens the result
 * dialog, but holds back a win that the opponent's time could still overturn. Two flags keep the
 * count right: isResultHeld_ marks a win not yet settled, isMatchCounted_ a match already booked.
 * Whoever books a result also leaves the room.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTweens.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "platform/GameServices.h"
#include "play/FrameMainGamePlay.h"
#include "play/FrameModalGameMultiResult.h"
#include "services/CountryFlags.h"
#include "services/MgrAdmob.h"
#include "services/MgrGPG.h"
#include "services/Milestones.h"
#include "shell/GameDebug.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

// Shown in this order, one per step, so the countdown lasts 3 s.
constexpr std::string_view countdownSprites[] = {"multi_img_start_1", "multi_img_stat_0",
                                                 "multi_img_start_2"};
constexpr Seconds countdownStep = 1s;
constexpr Seconds networkAlertDelay = 0.5s;
/// The two clocks start a moment apart. An opponent who leaves this close to the end has run out of time, and
/// hands over no win.
constexpr Seconds clockTolerance = 1s;
/// A silent opponent is given up sooner than this.
constexpr Seconds longestWaitForTime = 15s;

struct Racer {
    std::string_view country;
    std::string_view name;
    int wins;
    int losses;
};

void showRacer(const Racer& racer, const Node& panel, const Node& ball) {
    const std::string flag = flagSprite(panel.engine(), racer.country);
    panel.at<Sprite>("sprite_flag").setSprite(flag);
    ball.at<Sprite>("flag/sprite_flag").setSprite(flag);
    panel.at<Label>("label_name").setText(racer.name);
    panel.at<Label>("label_win").setText(fmt::format("W : {}", racer.wins));
    panel.at<Label>("label_lose").setText(fmt::format("L : {}", racer.losses));
}

void dropCallbacksOf(const Component* owner, std::vector<BaseGameService::PeerCallback>& callbacks) {
    // The callbacks hold a pointer to their owner, so they must be removed before it stops taking
    // part. Those of other owners stay.
    std::erase_if(callbacks,
                  [owner](const BaseGameService::PeerCallback& callback) { return callback.owner == owner; });
}

}  // namespace

bool FrameMainGamePlay::isMatch() const {
    return gamePlay().getGamePlayType() == GAME_PLAY_TYPE::MULTI_PLAY;
}

void FrameMainGamePlay::enterMatch() {
    const UserData& user = userData();
    showRacer({user.mLocale, GameDebug::instance(engine()).nickname, user.getWinCount(), user.getLoseCount()},
              node().at("panel_top/LeftTopAnchor/panel_my_info"), ball().node());
    gridMap().at("multiball/flag").setActive(true);
    MgrAdmob::instance(engine()).hideBannerTop();
    // Both flags must start false, or the result of the last match would block this one's.
    isMatchCounted_ = isResultHeld_ = false;
    updateMultiOtherPlayerInfo();

    BaseGameService& service = gameService(engine());
    service.CallBackDisconnectedPeer.push_back({this, [this] { OnPeerDisconnected(); }});
    service.CallBackLostConnection.push_back({this, [this] { loseConnection(); }});
    initialize();
    // The waiting state is set before the other side is told, and updateMatch leaves it when the
    // opponent has loaded too.
    gamePlay().setGamePlayState(MULTI_LOADING_WAIT);
    service.BroadCastLoadingComplete();
    ball().node().setActive(false);
    gridMap().at("multiball").setActive(false);
}

void FrameMainGamePlay::leaveMatch() {
    // Leaving must not lose a win that still waits for the opponent's time, so it is counted
    // first.
    if (isResultHeld_) countMatch(heldResult_);
    BaseGameService& service = gameService(engine());
    dropCallbacksOf(this, service.CallBackDisconnectedPeer);
    dropCallbacksOf(this, service.CallBackLostConnection);
    service.LeaveRoom();
}

/// Each side tells where the start lies in its layout, also when its ball is put down somewhere else.
void FrameMainGamePlay::shareStart() {
    const MgrGamePlay& game = gamePlay();
    const Vec2 start = game.getPosition(startFlag() + Direction::Up) + game.beginBallOffset;
    // The service is sent world units, while the ball on this grid is placed in grid units.
    const Vec2 inWorld = start / unitsPerWorldUnit;

    BaseGameService& service = gameService(engine());
    service.BroadCastFirstStartPosition(inWorld.x, inWorld.y);
    service.firstXMy = inWorld.x;
    service.setMultiBall(&gridMap().at("multiball"));
    if (game.getGamePlayState() == READY) service.MultiBall()->setPosition(start);
}

void FrameMainGamePlay::updateMultiOtherPlayerInfo() {
    const MgrGamePlay& game = gamePlay();
    showRacer({game.otherPlayerCountry, game.otherPlayerName, game.otherPlayerWin, game.otherPlayerLose},
              node().at("panel_top/RightTopAnchor/panel_other_info"), gridMap().at("multiball"));
}

void FrameMainGamePlay::updateMatch() {
    MgrGamePlay& game = gamePlay();
    const GAME_PLAY_STATE state = game.getGamePlayState();
    if (state == READY) {
        label_multi_time->setText(fmt::format("{:g}", game.multiLimitTime.count()));
    } else if (state == PLAY) {
        const Seconds left = matchTimeLeft();
        label_multi_time->setText(std::to_string(toInt(left.count())));
        // The loss is set through the state, so it takes the same way to showMatchResult as any
        // other result.
        if (left <= 0s) game.setGamePlayState(MULTI_LOSE);
    } else {
        label_multi_time->setText("0");
    }
    if (state == MULTI_LOADING_WAIT && gameService(engine()).isOtherUserLoadingComplete) gameStart(READY);
    // Uses the state read at the top, so the overlay stays for the pass that starts the match and
    // goes with the next.
    root().ShowLoading(state == MULTI_LOADING_WAIT);
}

Seconds FrameMainGamePlay::matchTimeLeft() const {
    // With a limit of 60 s, 12 s after the start leaves 48. The value turns negative once time is
    // up, and it means something only after beginPlay has set gameStartTime.
    return gamePlay().multiLimitTime - (clock().now() - gamePlay().gameStartTime);
}

Routine FrameMainGamePlay::countDown() {
    updateMultiOtherPlayerInfo();
    show("panel_startcount");
    Node& count = node().at("panel_startcount/sprite_count");
    for (const std::string_view sprite : countdownSprites) {
        count.at<Sprite>().setSprite(sprite);
        count.at<Sprite>().resetToNaturalSize();
        count.at<TweenScale>().play();
        co_await gameTime(countdownStep);
    }
}

void FrameMainGamePlay::showMatchResult(GAME_PLAY_STATE result) {
    // Once booked, a result can no longer change, however late another one comes in.
    if (isMatchCounted_) return;
    // While a win is held the dialog is already open, and a changed result rewrites it instead of
    // opening a second one. It may be null if the player has closed it; the counting below goes on
    // all the same.
    auto* dialog = isResultHeld_ ? root().frame<FrameModalGameMultiResult>() : nullptr;
    if (!isResultHeld_) {
        // The question whether to leave has lost its point.
        root().DetachFrame(FRAME_NAME::ModalAlert);
        show("panel_startcount", false);
        dialog = root().attach<FrameModalGameMultiResult>();
    }
    if (dialog) {
        const auto afterAd = [this](const Action& leave) {
            // Copies the action, because it runs long after this method has returned.
            return [this, leave] {
                root().ShowLoading(true);
                MgrAdmob::instance(engine()).EndMultiPlayShowInterstitial(leave);
            };
        };
        // The enum must keep win, loss and draw next to each other in that order, since the
        // difference is the dialog's 0, 1 or 2.
        dialog->setData(afterAd([this] { gotoMultiLobbyAfterAdmob(); }),
                        afterAd([this] { gotoMultiRetryAfterAdmob(); }),
                        static_cast<int>(result) - static_cast<int>(MULTI_WIN));
    }

    heldResult_ = result;
    if (mayTurnIntoLoss(result)) {
        // The exchange lets only the first held win start a waiting routine.
        if (!std::exchange(isResultHeld_, true)) start(awaitOpponentTime());
        return;
    }
    countMatch(result);
}

/// When both reach the flag within one network delay, each takes the win before the other's time has come,
/// and that time may still turn it into a loss.
bool FrameMainGamePlay::mayTurnIntoLoss(GAME_PLAY_STATE result) const {
    // A zero time means none is known yet. A win without a finishing time of one's own, as when
    // the opponent drops out, is therefore not held back.
    return result == MULTI_WIN && gamePlay().gamePlayTime != Seconds() &&
           gameService(engine()).mOtherEndTime == Seconds() && isOpponentInRoom();
}

bool FrameMainGamePlay::isOpponentInRoom() const {
    // This player is in the list too, so one entry means nobody else is left.
    return engine().get<GameServices>().connectedParticipants().size() > 1;
}

/// The opponent's time settles the result, and so does an opponent who is gone: one who had finished first
/// would have sent it before leaving.
Routine FrameMainGamePlay::awaitOpponentTime() {
    const Seconds giveUp = clock().now() + longestWaitForTime;
    // The held flag is tested each round because a late loss, a lost connection or leaving may
    // settle the match during the wait.
    while (isResultHeld_ && gameService(engine()).mOtherEndTime == Seconds() && isOpponentInRoom() &&
           clock().now() < giveUp) {
        co_await gameTime(0s);
    }
    // If another path has counted it, the flag is down and nothing is booked twice.
    if (isResultHeld_) countMatch(heldResult_);
}

void FrameMainGamePlay::countMatch(GAME_PLAY_STATE result) {
    // The flags change before the counts, so the match is already closed for everything that
    // follows.
    isResultHeld_ = false;
    isMatchCounted_ = true;
    BaseGameService& service = gameService(engine());
    if (result == MULTI_WIN) {
        // The win is added first, so the leaderboard gets the new total.
        userData().addWinCount();
        service.PostToLeaderboard(winsLeaderboard, userData().getWinCount());
    }
    if (result == MULTI_LOSE) userData().addLoseCount();
    if (result == MULTI_DRAW) userData().addDrawCount();
    service.LeaveRoom();
}

void FrameMainGamePlay::gotoMultiLobbyAfterAdmob() {
    root().ShowLoading(false);
    gotoLobby();
}

void FrameMainGamePlay::gotoMultiRetryAfterAdmob() {
    gotoMultiLobbyAfterAdmob();
    // The search for a new opponent starts from the lobby, after this match has been left.
    gameService(engine()).QuickGame();
}

void FrameMainGamePlay::askToLeaveMatch() {
    root().ShowAlert(strings().BACK_LOBBY_MESSAGE, AlertButtonType::OK_CANCEL, [this] { gotoLobby(); });
}

void FrameMainGamePlay::focusChanged(bool hasFocus) {
    // Switching away from the game forfeits a running match; outside one loseConnection does
    // nothing.
    if (!hasFocus) loseConnection();
}

/// A player who drops out of a match loses it, by leaving the game or by a link of its own that fails.
void FrameMainGamePlay::loseConnection() {
    // The player reached the flag, and no faster time has come.
    if (isResultHeld_) return countMatch(heldResult_);
    // The type is tested first, so the flag is raised only in a match. The exchange makes a second
    // report of the same loss return here.
    if (!isMatch() || std::exchange(isMatchCounted_, true)) return;
    root().ShowLoading(true);
    start(UnNetworkAlert([this] { gotoLobby(); }));
    userData().addLoseCount();
    gameService(engine()).LeaveRoom();
    // Nobody is left to wait for, and the overlay of that wait would cover the alert.
    if (gamePlay().getGamePlayState() == MULTI_LOADING_WAIT) gamePlay().setGamePlayState(NONE);
}

Routine FrameMainGamePlay::UnNetworkAlert(Action onConfirm) {
    // The overlay raised by loseConnection covers this wait and is removed before the alert, which
    // would otherwise lie beneath it.
    co_await gameTime(networkAlertDelay);
    root().ShowLoading(false);
    root().ShowAlert(strings().UNSTABLE_NETWORK_CONTINUE_MESSAGE, AlertButtonType::OK, std::move(onConfirm));
}

void FrameMainGamePlay::OnPeerDisconnected() {
    stopWatchingPeer();
    // With 5 s left the player wins. With 0.6 s left the state stays as it is, and updateMatch
    // lets the clock run out into a loss.
    if (gamePlay().isPlaying() && matchTimeLeft() > clockTolerance) gamePlay().setGamePlayState(MULTI_WIN);
}

void FrameMainGamePlay::stopWatchingPeer() {
    dropCallbacksOf(this, gameService(engine()).CallBackDisconnectedPeer);
}

}  // namespace vantor
