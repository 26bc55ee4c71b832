/*
 * Picks what the ball sets off by the item's type as it enters the trigger: stars are counted and
 * ball items set the ball's action, and both then return to the pool, while the end flag settles
 * the result of a running attempt.
 */
#include "gameplay/GamePlayItem.h"

#include "engine/Clock.h"
#include "services/MgrGPG.h"

namespace vantor {

void GamePlayItem::triggerEntered(Collider& other) {
    using Kind = GAME_PLAY_OBJECT_TYPE;
    using Action = GAME_PLAY_BALL_ACTION_STATE;
    if (!isBall(other)) return;
    switch (getGamePlayObjectType()) {
    case Kind::StarItem: return takeStar();
    case Kind::EndFlag: return reachEndFlag();
    case Kind::JumpItem_0: return takeBallItem(Action::DoubleJump_0);
    case Kind::JumpItem_1: return takeBallItem(Action::DoubleJump_1);
    case Kind::Teleport: return takeBallItem(Action::Teleport);
    case Kind::Powerful: return takeBallItem(Action::PowerFul);
    default: return;
    }
}

void GamePlayItem::takeStar() {
    playFX("sn7");
    game().gainStarPoint.push_back(game().cellKey(cell()));
    ++game().gainStarCount;
    playEffect("effect_star_destruction");
    returnToPool();
}

void GamePlayItem::reachEndFlag() {
    if (!game().isAttemptRunning()) return;
    const GAME_PLAY_TYPE playType = game().getGamePlayType();
    if (playType == GAME_PLAY_TYPE::MULTI_PLAY) {
        BaseGameService& service = gameService(engine());
        const Seconds time = game().gamePlayTime = clock().now() - game().gameStartTime;
        service.BroadCastEnd(static_cast<float>(time.count()));
        // A zero mOtherEndTime counts as no finish by the other side, and a tie as a win: 12 s
        // against 12 s is not less.
        const bool wasBeaten = service.mOtherEndTime != Seconds() && service.mOtherEndTime < time;
        game().setGamePlayState(wasBeaten ? GAME_PLAY_STATE::MULTI_LOSE : GAME_PLAY_STATE::MULTI_WIN);
        return;
    }
    // While isPlayingTutorial is set, the flag does not end a tutorial.
    if (playType == GAME_PLAY_TYPE::TUTORIAL_PLAY && game().isPlayingTutorial) return;
    if (game().isNumberedPlay()) game().setStageClearIndex();
    game().setGamePlayState(GAME_PLAY_STATE::CLEAR);
}

void GamePlayItem::takeBallItem(GAME_PLAY_BALL_ACTION_STATE action) {
    playFX("sn6");
    playEffect("effect_item_destruction");
    game().setBallActionState(action);
    // Comes last, because playEffect() needs the node's parent and position.
    returnToPool();
}

}  // namespace vantor
