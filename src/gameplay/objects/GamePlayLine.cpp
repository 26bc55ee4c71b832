/*
 * Draws a line from a block to the first solid object in one direction, or past the map's edge,
 * and handles the ball's contact with it. GamePlayLine works out the length, and
 * GamePlayLineObject stretches its sprite and collider to match. A blue line bounces the ball,
 * another colour kills it. The support variant keeps its line only while signals go on arriving.
 */
#include "gameplay/objects/GamePlayLine.h"

#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

constexpr float drawnThickness = 8;
constexpr float solidThickness = 12;
constexpr float undersideRebound = -0.2f;
/// The speeds at which an upright line sends the ball back.
constexpr float pushSpeed = 0.6f;
constexpr float pushSpeedAfterFlight = 0.3f;

}  // namespace

void GamePlayLineObject::awake() {
    sprite = &node().at<Sprite>();
    objCollider = &node().at<BoxCollider>();
}

void GamePlayLineObject::setColorType(int _colorType) {
    colorType = _colorType;
    const bool isBlue = colorType == GamePlayLine::BLUE_COLOR_TYPE;
    sprite->setSprite(isBlue ? "gameplay_object_line_0" : "gameplay_object_line_1");
}

void GamePlayLineObject::stretch(Direction direction, float length) {
    const auto box = [&](float along, float across) {
        return isHorizontal(direction) ? Vec2{along, across} : Vec2{across, along};
    };
    const Vec2 way = unitVector(direction);
    // The pivot lies at the end opposite to the way, so the sprite grows out of the block: Right
    // gives {0, 0.5}, Up {0.5, 0}.
    sprite->pivot = (Vec2{1, 1} - way) / 2;
    sprite->size = box(std::trunc(length), drawnThickness);
    objCollider->setSize(box(length, solidThickness));
    // The collider is placed by its middle, so it moves half its length: 100 to the right needs an
    // offset of 50.
    objCollider->setOffset(way * (length / 2));
}

void GamePlayLineObject::hide() {
    // The node stays active with nothing to see or hit, and the next stretch is enough to bring
    // the line back.
    sprite->size = {};
    objCollider->setSize({});
}

void GamePlayLineObject::collisionEntered(const Collision& collision) {
    if (!isBall(collision.other)) return;
    MgrGamePlay& game = gamePlay();
    const Vec2 origin = node().parent()->position();
    if (colorType != GamePlayLine::BLUE_COLOR_TYPE) {
        game.killBall();
    } else if (objCollider->size().x > objCollider->size().y) {
        bounceOffFlat(game, origin);
    } else {
        bounceOffUpright(game, origin);
    }
}

void GamePlayLineObject::bounceOffFlat(MgrGamePlay& game, Vec2 origin) const {
    VantorNew& ball = *game.ballObject;
    if (ball.position().y < origin.y) {
        game.releaseBall();
        // Sends the ball back with a fifth of its speed: 1.5 upward becomes 0.3 downward.
        ball.currentVeclocity.y *= undersideRebound;
        return;
    }
    // With an item active, the ball keeps its state through the bounce.
    if (game.getBallActionState() == GAME_PLAY_BALL_ACTION_STATE::None) {
        game.setBallState(GAME_PLAY_BALL_STATE::None);
    }
    game.setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE::None);
    ball.currentVeclocity.y = game.jumpNormalSpeed;
    game.lastBouncedPoint = game.getCoordinate(ball.position());
    playFX("sn3");
}

void GamePlayLineObject::bounceOffUpright(MgrGamePlay& game, Vec2 origin) const {
    VantorNew& ball = *game.ballObject;
    // Read before releaseBall, which may change the state that this depends on.
    const bool wasFlying = isDash(game.getBallState()) || isLaunchFlight(game.getBallState());
    const float side = ball.position().x <= origin.x ? -1 : 1;
    game.releaseBall();
    ball.currentVeclocity.x = side * (wasFlying ? pushSpeedAfterFlight : pushSpeed);
    // Puts the ball beside the drawn line, clear of its middle: a ball of 24 ends (8 + 24) / 2 =
    // 16 away.
    ball.setPosition({origin.x + side * (drawnThickness + game.ballSize) / 2, ball.position().y});
}

void GamePlayLine::onAwake() {
    lineObject = &node().at<GamePlayLineObject>("sprite_line");
}

void GamePlayLine::onStart() {
    GamePlayBlock::onStart();
    targetObject = nullptr;
    lineObject->hide();
}

void GamePlayLine::drawLineToDirection(Direction direction) {
    // Objects that the ball can pass don't stop the line.
    targetObject = game().objectActivities.nearest(
        cell(), direction, [](const GamePlayObject& object) { return !object.canPass(); });
    lineObject->stretch(direction,
                        targetObject ? lengthTo(*targetObject, direction) : lengthToEdge(direction));
    if (targetObject) onHitObject(*targetObject);
}

float GamePlayLine::lengthToEdge(Direction direction) const {
    const GridMapData& map = game().currentGridMapData;
    // Indexed by Direction, so the order must follow the enum's values. In a map 10 cells wide, a
    // block at x = 7 gets 3 cells to one side and 8 to the other, which reaches one cell past the
    // last middle.
    const int cells[] = {y() + 1, map.cellCountX - x(), map.cellCountY - y(), x() + 1};
    return game().screenCellSize * std::max(0, cells[static_cast<int>(direction)]);
}

float GamePlayLine::lengthTo(const GamePlayObject& target, Direction direction) const {
    // A mover may stand between cells, so its real position counts and not its cell.
    if (target.isMover) {
        const Vec2 apart = target.position() - position();
        return std::abs(isHorizontal(direction) ? apart.x : apart.y);
    }
    const float size = game().screenCellSize;
    // The target shares the block's row or column, so one of the two terms is zero.
    const int cells = std::abs(target.x() - x()) + std::abs(target.y() - y());
    const float toMiddle = cells * (direction == RIGHT_DIRECTION ? std::trunc(size) : size);
    // Tested before the direction, so an upward line to a launcher loses half a cell and not a
    // fifth as well. Two cells of 50 give 75 here, and 90 to another fixed object above.
    if (target.isLauncher) return toMiddle - size / 2;
    return direction == TOP_DIRECTION ? toMiddle - size / 5 : toMiddle;
}

void GamePlayLineSupport::onStart() {
    GamePlayLine::onStart();
    lastSignTime.reset();
}

void GamePlayLineSupport::onSign(int _colorType, Direction _hitSide) {
    colorType = _colorType;
    hitSide = _hitSide;
    // Each signal renews the time, and onUpdate hides the line once they stop.
    lastSignTime = clock().gameTicks();
}

void GamePlayLineSupport::onUpdate() {
    GamePlayLine::onUpdate();
    const Seconds frame{clock().dt()};
    // The line outlasts one silent frame, because the corner may be updated before the block that feeds it.
    if (lastSignTime && frame > 0s && clock().gameTicks() - *lastSignTime > 2 * frame) {
        lineObject->hide();
        // Clearing the time makes the hiding happen once, until a new signal arrives.
        lastSignTime.reset();
    }
}

}  // namespace vantor
