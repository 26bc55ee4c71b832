/*
 * Moves the enemies and settles what their contacts do. All of them turn by changing the sign of
 * moveSpeed, from which their heading follows. The walker picks a target cell at each physics
 * step, while the flying ones go straight on until they touch an obstacle.
 */
#include "gameplay/objects/Enemies.h"

#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

/// The stage object that a collider is, or is a part of.
const GamePlayObject* ownerOf(const Collider& collider) {
    return collider.node().getInAncestors<GamePlayObject>();
}

}  // namespace

void Enemy::onStart() {
    GamePlayBlock::onStart();
    // Set again at each start, because a turn may have left it negative.
    moveSpeed = game().distrubBlockSpeed;
}

void Enemy::hitBall() {
    if (game().spendPower()) {
        broken();
    } else {
        game().killBall();
    }
}

bool GamePlayObject_20::isOpenCell(const GamePlayObject* object) {
    return !object || object->canPass() || object->isEnemy;
}

bool GamePlayObject_20::isGround(const GamePlayObject* object) {
    return object && !object->isEnemy && !object->is(GAME_PLAY_OBJECT_TYPE::MineBlock);
}

// Prefers the cell ahead if it is open and has ground below, then the open cell underneath, else
// its own.
Cell GamePlayObject_20::targetCell() const {
    const Cell ahead = cell() + heading();
    if (isGround(game().getObject(ahead + Direction::Down)) && isOpenCell(game().getObject(ahead))) {
        return ahead;
    }
    return isOpenCell(neighbour(Direction::Down)) ? cell() + Direction::Down : cell();
}

void GamePlayObject_20::onFixedUpdate() {
    updateCell();
    const Vec2 target = game().getPosition(targetCell());
    const Vec2 next = position() + stride();
    // Only the way along the heading counts. With its own cell as target, the walker goes on to
    // the middle and turns when the next stride would reach or pass it.
    if (dot(target - next, unitVector(heading())) > 0) {
        node().setPosition({next.x, target.y});
    } else {
        moveSpeed = -moveSpeed;
    }
}

void GamePlayObject_20::onCollisionEnterBlock(const Collision& collision) {
    const GamePlayObject* other = ownerOf(collision.other);
    // Walkers don't break each other; another kind of enemy does break this one.
    if (other && other->isEnemy && other->type != type) broken();
}

void GamePlayObject_20::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    Enemy::onCollisionEnterBall(collision, side);
    if (!isFromAbove(side)) return hitBall();
    broken();
    ball().currentVeclocity.y = game().jumpNormalSpeed;
}

void GamePlayObject_20::broken() {
    playFX("sn4");
    playEffect("effect_block_disturb_destruction");
    Enemy::broken();
}

void FlyingEnemy::onAwake() {
    sprite = &node().at<Sprite>("sprite");
}

void FlyingEnemy::onStart() {
    Enemy::onStart();
    isStarted = true;
}

void FlyingEnemy::fixedUpdate() {
    if (!isStarted) return;
    updateCell();
    node().setPosition(position() + stride());
}

void FlyingEnemy::onTriggerEnterBlock(Collider& block) {
    const GamePlayObject* obstacle = ownerOf(block);
    if (!isHitBlock(obstacle)) return;
    const Vec2 toObstacle = game().getPosition(obstacle->cell()) - game().getPosition(cell());
    // With escape Left, an obstacle on the left gives Right, and one on the right or in the same
    // cell gives Left.
    const Direction away = dot(toObstacle, unitVector(escape_)) > 0 ? opposite(escape_) : escape_;
    // An enemy already heading away keeps its course, so a second touch on the same side can't
    // turn it back.
    if (heading() != away) moveSpeed = -moveSpeed;
}

}  // namespace vantor
