/*
 * Takes the ball in and sends it off in a straight line. A contact with the ball sets this going:
 * a sideways launcher fires at once, while an aiming one keeps the ball in place and turns its
 * arrow until a tap. Both end in fire(), which looks at the one cell at the muzzle and then frees
 * the ball, kills it, hands it to another launcher or calls the subclass's misfire(). The ball's
 * state and launch power are kept in the game object, not in the launcher.
 */
#include "gameplay/objects/Launchers.h"

#include <array>
#include <cmath>

#include "engine/Clock.h"

namespace vantor {
namespace {

using BallState = GAME_PLAY_BALL_STATE;
using TouchState = GAME_PLAY_BALL_TOUCH_STATE;

/// A direction of fire. The diagonals are not normalised, so they are the faster shots.
struct Aim {
    Vec2 vector;
    /// From the launcher to its effect, and the effect's turn.
    Vec2 recoil;
    float degrees;
};

/// Clockwise from up.
constexpr std::array<Aim, 8> launcherVectors{{
    {{0, 1}, {0, -15}, 90},
    {{1, 1}, {-7, -7}, 45},
    {{1, 0}, {-15, 0}, 0},
    {{1, -1}, {-7, 7}, -45},
    {{0, -1}, {0, 15}, -90},
    {{-1, -1}, {7, 7}, -135},
    {{-1, 0}, {15, 0}, 180},
    {{-1, 1}, {7, -7}, 135},
}};

}  // namespace

void Launcher::onInit() {
    collisionOverlapGroup = 1;
    isLauncher = true;
}

void Launcher::fire(Vec2 vector, const Flight& flight) {
    // Vectors count y upward and cells count it downward, hence the minus: a shot of {1, 1} looks
    // at the cell one column right and one row up.
    GamePlayObject* target = game().getObject(cell() + Cell{toInt(vector.x), toInt(-vector.y)});
    if (target && target->isLauncher) return static_cast<Launcher*>(target)->receiveBall();

    playFX("sn8");
    if (!target || target->canPass()) {
        ball().setPosition(position() + vector * game().screenCellSize);
        game().currentLaunchPower = vector * flight.speed;
        game().setBallState(flight.ballState);
        game().setBallTouchState(flight.touchState);
    } else if (target->isEnemy || target->is(GAME_PLAY_OBJECT_TYPE::MineBlock)) {
        game().killBall();
    } else {
        misfire(*target, vector);
    }
}

void Launcher::receiveBall() {
    ball().setPosition(position());
    // At a seam the ball touches this launcher already, and that contact would never begin again.
    objCollider->setEnabled(false);
    objCollider->setEnabled(true);
}

void HorizontalLauncher::collisionEnterTopBall(const Collision&) {
    game().setBallTouchState(TouchState::Once);
    game().setBallState(BallState::None);
    delayLaunch();
}

void HorizontalLauncher::delayLaunch() {
    game().setBallState(BallState::LaunchReady);
    ball().setPosition(position());
    playEffect("effect_block_flight_1", {}, direction_ == Direction::Left ? 180 : 0);
    fire(unitVector(direction_),
         {game().horizontalLaunchPower, BallState::HorizontalLaunchFlighting, TouchState::Once});
}

void HorizontalLauncher::misfire(GamePlayObject&, Vec2) {
    game().setBallState(BallState::None);
    ball().setPosition(position() + unitVector(Direction::Down) * game().screenCellSize);
}

void AimingLauncher::onInit() {
    Launcher::onInit();
    isSideBounds = false;
}

void AimingLauncher::onStart() {
    Launcher::onStart();
    showVariant({});
    currentCollider = nullptr;
    currentVectorIndex = noDirection;
}

void AimingLauncher::onTriggerEnterBall(Collider& collider) {
    // Of two launchers that the ball touches in one step, the first has taken it away.
    const Vec2 offset = ball().position() - position();
    // A shot sets the ball a whole cell away on one axis or both, so a contact reported after it
    // fails here.
    if (std::max(std::abs(offset.x), std::abs(offset.y)) < game().screenCellSize - 1) catchBall(collider);
}

void AimingLauncher::catchBall(Collider& collider) {
    Launcher::onTriggerEnterBall(collider);
    game().setBallState(BallState::LaunchReady);
    game().setBallTouchState(TouchState::Ignore);
    currentCollider = &collider;
    currentVectorIndex = noDirection;
    ball().setPosition(position());
}

void AimingLauncher::onUpdate() {
    if (!currentCollider || !game().isPlaying()) return;
    // Returns here because the setPosition below would pull a fired ball back.
    if (ball().wasTapped()) return resolveTap();

    if (clock().gameTicks() - lastCheckTime > toTicks(game().pickLaunchDelayTime)) {
        nextDirection();
        lastCheckTime = clock().gameTicks();
    }
    ball().setPosition(position());
}

void AimingLauncher::nextDirection() {
    playFX("sn9");
    // From noDirection, -1, the first turn gives 0, which is up.
    currentVectorIndex = (currentVectorIndex + 1) % directionCount_;
    showVariant({currentVectorIndex});
}

void AimingLauncher::resolveTap() {
    if (currentVectorIndex == noDirection) return;
    // Spreads the arrow's positions over the table of eight: with four, index 1 gives 1 * 8 / 4 =
    // 2, right, and index 3 gives 6, left. With eight, the index stays as it is.
    const Aim& aim = launcherVectors[currentVectorIndex * launcherVectors.size() / directionCount_];
    showVariant({});
    // Cleared before the shot, since a misfire catches the ball again and sets it anew.
    currentCollider = nullptr;
    playEffect("effect_block_flight_2", aim.recoil, aim.degrees);
    fire(aim.vector, {game().pickLuanchPower, BallState::PickLaunchFlighting, TouchState::Ignore});
}

void AimingLauncher::misfire(GamePlayObject& obstacle, Vec2 vector) {
    if (obstacle.is(GAME_PLAY_OBJECT_TYPE::Item0) || (obstacle.isDisposable && vector.y < 0)) {
        static_cast<GamePlayBlock&>(obstacle).broken();
    }
    // Caught directly, without the distance test, so the arrow starts over even when the shot has
    // just broken the obstacle.
    catchBall(ball().node().at<Collider>());
}

}  // namespace vantor
