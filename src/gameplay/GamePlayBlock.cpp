/*
 * Sorts what touches a block into the ball and other blocks, and answers a ball's collision with a
 * bounce off the struck side. A collision first passes the wall check, which may squeeze the ball
 * out instead. Otherwise the base class records the contact, and an overridable handler for that
 * side moves the ball or changes its velocity. Each bounce also resets the ball's state, so
 * whatever depends on that state has to be read first.
 */
#include "gameplay/GamePlayBlock.h"

namespace vantor {
namespace {

constexpr float bottomRebound = -0.2f;
/// The speed with which a dash or a flight comes back from a side.
constexpr float fastSideRebound = 0.3f;
/// The space that the ball needs above its middle, as a share of its size.
constexpr float leastHeadroom = 0.25f;

}  // namespace

void GamePlayBlock::onTriggerEnter2D(Collider& other) {
    if (isBall(other)) {
        onTriggerEnterBall(other);
    } else if (other.node().tag() == blockTag) {
        onTriggerEnterBlock(other);
    }
}

void GamePlayBlock::onTriggerEnterBall(Collider& ball) {
    GamePlayObject::onTriggerEnterBall(ball);
    // While a ball action is set, the ball keeps its state.
    if (game().getBallActionState() == GAME_PLAY_BALL_ACTION_STATE::None) {
        game().setBallState(GAME_PLAY_BALL_STATE::None);
    }
    game().setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE::None);
    game().lastBouncedPoint = cell();
}

void GamePlayBlock::onCollisionEnter2D(const Collision& collision) {
    if (isBall(collision.other)) {
        const BoundsSide side = checkBallBoundsSide(collision);
        // Checked before onCollisionEnterBall(), so a squeezed ball neither bounces nor counts as
        // the last contact.
        if (wouldLiftThroughWall(side)) return squeezeBallOut();
        onCollisionEnterBall(collision, side);
    } else if (collision.other.node().tag() == blockTag) {
        onCollisionEnterBlock(collision);
    }
}

void GamePlayBlock::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    GamePlayObject::onCollisionEnterBall(collision, side);
    if (side != BoundsSide::None) game().setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE::None);
    // A hit judged Center counts as one on the top here, whereas triggerBounceProcess() ignores
    // it.
    switch (side) {
    case BoundsSide::Center:
    case BoundsSide::Top: return collisionEnterTopBall(collision);
    case BoundsSide::Bottom: return collisionEnterBottomBall(collision);
    case BoundsSide::Left: return collisionEnterLeftBall(collision);
    case BoundsSide::Right: return collisionEnterRightBall(collision);
    case BoundsSide::None: return;
    }
}

void GamePlayBlock::triggerBounceProcess(BoundsSide boundsSide) {
    switch (boundsSide) {
    case BoundsSide::Top: return bounceOffTop();
    case BoundsSide::Bottom: return bounceOffBottom();
    case BoundsSide::Left: return bounceOffSide(Direction::Left);
    case BoundsSide::Right: return bounceOffSide(Direction::Right);
    case BoundsSide::Center:
    case BoundsSide::None: return;
    }
}

// Only the coordinate along the side's own axis changes: for Left, x becomes the block's x less
// the contact distance, and y stays the ball's.
Vec2 GamePlayBlock::spotAgainst(Direction side) const {
    const Vec2 against = position() + unitVector(side) * game().contactDistance();
    const Vec2 now = ball().position();
    return isHorizontal(side) ? Vec2{against.x, now.y} : Vec2{now.x, against.y};
}

bool GamePlayBlock::hasRoomOnTop() const {
    return !game().isInWall(spotAgainst(Direction::Up) + Vec2{0, game().ballSize * leastHeadroom});
}

bool GamePlayBlock::wouldLiftThroughWall(BoundsSide side) const {
    if (!isFromAbove(side) || jumpPower <= 0) return false;
    // A ball that moved from more than half a cell below the block's middle came from underneath.
    const bool cameFromBelow = ball().movedFrom().y < position().y - game().screenCellSize / 2;
    return !hasRoomOnTop() || (cameFromBelow && game().isInWall(ball().position()));
}

void GamePlayBlock::squeezeBallOut() {
    const Vec2 spot = spotAgainst(flankNearestBall());
    if (game().isInWall(spot)) return game().killBall();
    ball().setPosition(spot);
}

void GamePlayBlock::bounceOffTop() {
    game().setBallState(GAME_PLAY_BALL_STATE::None);
    // A ball already rising faster than jumpPower is neither moved nor slowed, but the bounce
    // point is still noted.
    if (jumpPower > 0 && jumpPower >= ball().currentVeclocity.y) {
        placeBallAgainst(Direction::Up);
        ball().currentVeclocity.y = jumpPower;
        if (!isDisposable && jumpPower == game().jumpNormalSpeed) playFX("sn3");
    }
    game().lastBouncedPoint = cell();
}

void GamePlayBlock::bounceOffBottom() {
    game().setBallState(GAME_PLAY_BALL_STATE::None);
    ball().currentVeclocity.y *= bottomRebound;
}

void GamePlayBlock::bounceOffSide(Direction side) {
    placeBallAgainst(side);
    // Has to be read before the state is cleared on the next line.
    const bool wasFast = isDash(game().getBallState()) || isLaunchFlight(game().getBallState());
    game().setBallState(GAME_PLAY_BALL_STATE::None);
    float& speed = ball().currentVeclocity.x;
    // After a dash or flight the ball leaves the left side at -0.3 and the right at 0.3, whatever
    // its speed was; otherwise a speed of 4 becomes -4.
    speed = wasFast ? unitVector(side).x * fastSideRebound : -speed;
}

}  // namespace vantor
