#include <fmt/format.h>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTweens.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "play/FrameMainGamePlay.h"
#include "shell/GameDebug.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

constexpr std::string_view countdownSprites[] = {"multi_img_start_1", "multi_img_stat_0",
                                                 "multi_img_start_2"};
constexpr Seconds countdownStep = 1s;
constexpr Seconds networkAlertDelay = 0.5s;

struct Racer {
    std::string_view country;
    std::string_view name;
    int wins;
    int losses;
};

void showRacer(const Racer& racer, const Node& panel, const Node& ball) {
    const std::string flag = "flag_" + toLower(racer.country);
    for (Sprite* sprite : {&panel.at<Sprite>("sprite_flag"), &ball.at<Sprite>("flag/sprite_flag")}) {
        if (!sprite->setSprite(flag)) sprite->setSprite("flag_none");
    }
    panel.at<Label>("label_name").setText(racer.name);
    panel.at<Label>("label_win").setText(fmt::format("W : {}", racer.wins));
    panel.at<Label>("label_lose").setText(fmt::format("L : {}", racer.losses));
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
    isMatchCounted_ = false;

    initialize();
    gamePlay().setGamePlayState(MULTI_LOADING_WAIT);
    ball().node().setActive(false);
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
        const Seconds left = game.multiLimitTime - (clock().now() - game.gameStartTime);
        label_multi_time->setText(std::to_string(toInt(left.count())));
        if (left <= 0s) game.setGamePlayState(MULTI_LOSE);
    } else {
        label_multi_time->setText("0");
    }
    root().ShowLoading(state == MULTI_LOADING_WAIT);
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
    if (std::exchange(isMatchCounted_, true)) return;
    // The question whether to leave has lost its point.
    root().DetachFrame(FRAME_NAME::ModalAlert);
    if (result == MULTI_WIN) userData().addWinCount();
    if (result == MULTI_LOSE) userData().addLoseCount();
    if (result == MULTI_DRAW) userData().addDrawCount();
}

void FrameMainGamePlay::askToLeaveMatch() {
    root().ShowAlert(strings().BACK_LOBBY_MESSAGE, AlertButtonType::OK_CANCEL, [this] { gotoLobby(); });
}

void FrameMainGamePlay::focusChanged(bool hasFocus) {
    if (hasFocus || !isMatch() || std::exchange(isMatchCounted_, true)) return;
    root().ShowLoading(true);
    start(UnNetworkAlert([this] { gotoLobby(); }));
    userData().addLoseCount();
}

Routine FrameMainGamePlay::UnNetworkAlert(Action onConfirm) {
    co_await gameTime(networkAlertDelay);
    root().ShowLoading(false);
    root().ShowAlert(strings().UNSTABLE_NETWORK_CONTINUE_MESSAGE, AlertButtonType::OK, std::move(onConfirm));
}

void FrameMainGamePlay::OnPeerDisconnected() {
    if (gamePlay().isPlaying()) gamePlay().setGamePlayState(MULTI_WIN);
}

}  // namespace vantor
