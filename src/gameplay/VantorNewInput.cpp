/*
 * Turns arrow keys or touches on the screen's halves into actions of the ball. handleTaps first
 * lets a tap end a flight or a hold on a sticky block, then looks for a double tap that uses the
 * held item, and last lets a tap against a dash end it. One press can pass through all these
 * steps, so their order matters.
 */
#include "engine/Engine.h"
#include "gameplay/GamePlayObject.h"
#include "gameplay/VantorNew.h"

namespace vantor {
namespace {

using State = GAME_PLAY_BALL_STATE;
using Touch = GAME_PLAY_BALL_TOUCH_STATE;
using Item = GAME_PLAY_BALL_ACTION_STATE;

constexpr float stickyJumpSideSpeed = 0.7f;
/// The tap that resumed play must not also end a flight.
constexpr Seconds earliestCut = 0.3s;
/// The share of the screen, from its top, where the buttons are and a tap ends no flight.
constexpr float buttonBand = 0.2f;
/// The share of its sideways speed that the ball keeps when a tap ends its flight.
constexpr float cutFlightSpeed = 0.52f;
constexpr float dashLift = 0.2f;
constexpr float teleportCells = 2;

}  // namespace

VantorNew::Controls VantorNew::readControls() const {
    const Input& keys = engine().input();
    const auto stateOf = [&](Key key) {
        return SideInput{keys.isHeld(key), keys.wasPressed(key), keys.wasReleased(key)};
    };
    // Arrow keys also take over while the play field may not be touched.
    if (!steersByPointer_ || !gamePlay_->canTouchArea()) return {stateOf(Key::Left), stateOf(Key::Right)};

    Controls controls{.isPointer = true};
    const auto middle = static_cast<float>(engine().screen().width / 2);
    // A pointer exactly on the middle belongs to neither side. A held pointer that crosses it
    // becomes a hold on the other side, without a new press.
    if (keys.pointer().x < middle) controls.left = stateOf(Key::PrimaryButton);
    if (keys.pointer().x > middle) controls.right = stateOf(Key::PrimaryButton);
    return controls;
}

bool VantorNew::wasTapped() const {
    const Controls controls = readControls();
    // The second test catches what readControls leaves out: a pointer press while the arrow keys
    // steer, or one exactly on the middle.
    return controls.left.wasPressed || controls.right.wasPressed ||
           (engine().input().wasPressed(Key::PrimaryButton) && gamePlay_->canTouchArea());
}

void VantorNew::handleTaps() {
    MgrGamePlay& game = *gamePlay_;
    // Counted before the early returns, so the time runs on even while taps are ignored.
    limitTouchCurrentTime += Seconds(engine().clock().dt());
    const Controls controls = readControls();
    const Touch touch = game.getBallTouchState();
    if (touch == Touch::Ignore) return;
    if (touch == Touch::Once) {
        const bool isFreed =
            game.getBallState() == State::Sticky ? jumpOffStickyBlock(controls) : cutFlight(controls);
        // A tap that frees the ball goes on, and so can also be the first or second half of a
        // double tap.
        if (!isFreed) return;
    }

    // Read before the item acts: a dash against the one under way ends both, and keeps its speed.
    const State state = game.getBallState();
    if (game.getBallActionState() != Item::None && (controls.left.wasPressed || controls.right.wasPressed)) {
        // With both sides pressed in one frame, the right one counts.
        const bool isRight = controls.right.wasPressed;
        const Seconds now = engine().clock().now();
        // Each side keeps its own last tap, and a late tap starts a new pair. With a window of 0.3
        // s, right taps at 1.0, 1.5 and 1.7 s use the item at 1.7, as only the last two are near
        // enough.
        const Seconds lastTap = std::exchange(isRight ? doubleRightTapTime : doubleLeftTapTime, now);
        if (now < lastTap + game.doubleTapTime) useItem(isRight ? 1 : -1);
    }
    if ((state == State::ActionRight && controls.left.wasPressed) ||
        (state == State::ActionLeft && controls.right.wasPressed)) {
        game.setBallState(State::None);
    }
}

bool VantorNew::jumpOffStickyBlock(const Controls& controls) {
    if (!controls.left.wasPressed && !controls.right.wasPressed) return false;
    // Either key gives the same jump: stickyDirection, not the key, sets the side. A ball on the
    // block's left has -1 and leaves at -0.7.
    currentVeclocity = {gamePlay_->stickyDirection * stickyJumpSideSpeed, gamePlay_->stickyBlockJumpSpeed};
    gamePlay_->releaseBall();
    playFX("sn3");
    return true;
}

bool VantorNew::cutFlight(const Controls& controls) {
    if (limitTouchCurrentTime < earliestCut) return false;
    if (controls.isPointer && input().pointer().y < engine().screen().size().y * buttonBand) return false;
    bool isCut = false;
    for (const SideInput& side : {controls.left, controls.right}) {
        // Letting go counts as well as pressing. Both on one side in the same frame slow the ball
        // once, to 0.52; events on both sides slow it twice, to about 0.27.
        if (!side.wasPressed && !side.wasReleased) continue;
        currentVeclocity.x *= cutFlightSpeed;
        isCut = true;
    }
    if (isCut) gamePlay_->releaseBall();
    return isCut;
}

void VantorNew::useItem(float side) {
    switch (gamePlay_->getBallActionState()) {
    case Item::Teleport: teleport(side); break;
    case Item::DoubleJump_1: currentVeclocity.y = gamePlay_->doubleJumpPower; break;
    case Item::DoubleJump_0: dash(side); break;
    // These return before the sound and the clearing below, so a double tap doesn't use up
    // PowerFul.
    case Item::PowerFul:
    case Item::None: return;
    }
    playFX("sn8");
    gamePlay_->setBallActionState(Item::None);
}

// Moves the ball two cells sideways at its own height. Only the target point is tested at first,
// so a solid object one cell away is skipped when the target is free. If the target is solid, the
// ball lands just beyond that object or in front of it.
void VantorNew::teleport(float side) {
    const MgrGamePlay& game = *gamePlay_;
    const auto solidAt = [&](Vec2 point) {
        const GamePlayObject* object = game.getCollisionObject(point);
        return object && !object->canPass() ? object : nullptr;
    };
    const Vec2 oneCell{side * game.screenCellSize, 0};
    Vec2 target = position() + oneCell * teleportCells;
    if (const GamePlayObject* obstacle = solidAt(target)) {
        const Vec2 middle = obstacle->position();
        // With cells of 48, a target more than 24 beyond the object's middle counts as past it,
        // and the ball goes on to the next cell if that is free.
        const bool isPastIt = (target.x - middle.x) * side > game.screenCellSize / 2;
        if (isPastIt && !solidAt(middle + oneCell)) {
            target.x = middle.x + oneCell.x;
        } else {
            // If the cell on the near side is solid too, the ball stops in front of that one
            // instead, or it would be put inside it.
            if (const GamePlayObject* before = solidAt(middle - oneCell)) obstacle = before;
            target.x = obstacle->position().x - side * game.contactDistance();
        }
    }
    currentVeclocity.x = side * game.ballMaxVelocityX;
    setPosition(target);
}

void VantorNew::dash(float side) {
    // The hint holds the ball still, so it has to end before the dash can move it.
    endHint();
    gamePlay_->setBallState(side < 0 ? State::ActionLeft : State::ActionRight);
    currentVeclocity = Vec2{side, dashLift} * gamePlay_->doubleJumpPower;
}

}  // namespace vantor
