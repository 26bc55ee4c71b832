/*
 * Drives the ball. In each physics step steer changes the sideways speed, advance moves the body
 * as the ball's state demands, and the camera follows unless the ball has left the map and is
 * killed. MgrGamePlay supplies the state and tuning values, while updateBallState and
 * updateBallActionState apply a new state to the ball's node. awake must run before the updates,
 * which use the pointers it sets.
 */
#include "gameplay/VantorNew.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "gameplay/GamePlayObject.h"
#include "platform/Device.h"
#include "services/MgrGPG.h"
#include "shell/RootData.h"

namespace vantor {
namespace {

using State = GAME_PLAY_BALL_STATE;

/// The share of its sideways speed that the ball keeps in a step without steering.
constexpr float coasting = 0.8f;
/// A flight that makes less than this share of its way has come to a standstill.
constexpr float stalledShare = 0.02f;
/// How fast the camera closes in on its row, a second.
constexpr float cameraRate = 10;
/// The rows that the play screen's top bar covers.
constexpr int rowsUnderTopBar = 2;

/// By the item held.
constexpr Color ballColors[] = {
    {0.86f, 0.86f, 0.86f}, {1, 0.49f, 0}, {0.265f, 0.937f, 1}, {0.827f, 0.305f, 1}, {0.75f, 1, 0.65f},
};

}  // namespace

Vec2 VantorNew::position() const {
    return node().position();
}

void VantorNew::setPosition(Vec2 position) {
    // A ball that is put somewhere has not flown there, so the standstill test in fly must not
    // measure across the jump.
    hasFlown_ = false;
    movedFrom_ = position;
    node().setPosition(position);
}

void VantorNew::applySize() {
    const float size = gamePlay().ballSize;
    node().at<CircleCollider>().setRadius(size / 2);
    // The sprite is cut to whole units while the collider keeps the exact size: 37.5 gives a
    // sprite of 37 and a radius of 18.75.
    node().at<Sprite>().size = {std::trunc(size), std::trunc(size)};
}

void VantorNew::awake() {
    gamePlay_ = &gamePlay();
    m_gridMap = node().parent();
    m_rigidbody2D = &node().at<Body>();
    steersByPointer_ = !engine().get<Device>().isDesktop();
    appliedSize_.take(engine());
}

void VantorNew::activated() {
    // Hiding the ball ended the routine.
    if (stageItemUseTuto) startHint();
}

void VantorNew::update() {
    if (appliedSize_.isStale(engine())) ScreenReset();
    // While time stands still, taps are not handled.
    if (isEnableBallControll && engine().clock().timeScale() > 0) handleTaps();
}

void VantorNew::fixedUpdate() {
    // The ball hangs still as long as the hint is running.
    if (stageItemUseTuto) return;
    const float dt = engine().clock().dt();
    const bool isMatch = gamePlay_->getGamePlayType() == GAME_PLAY_TYPE::MULTI_PLAY;
    // In a match the ball can be steered only during play, in other modes at any time. advance
    // runs either way.
    if (gamePlay_->isPlaying() || !isMatch) steer(dt);
    advance(dt);
    if (isMatch) {
        const Vec2 inWorld = position() / unitsPerWorldUnit;
        gameService(engine()).BroadCastPosition(inWorld.x, inWorld.y);
    }
    if (gamePlay_->isPlaying() && hasLeftMap()) return gamePlay_->killBall();
    updateMoveMap(true);
}

void VantorNew::steer(float dt) {
    const MgrGamePlay& game = *gamePlay_;
    const State state = game.getBallState();
    const bool isFree = game.getBallTouchState() == GAME_PLAY_BALL_TOUCH_STATE::None;
    const Controls controls = readControls();
    float& speed = currentVeclocity.x;
    // Left wins if both are held. A dash cannot be sped up by steering its own way, but steering
    // against it slows it down.
    if (controls.left.isHeld && isFree && state != State::ActionLeft) {
        speed = std::max(speed - game.ballSpeedX * dt, -game.ballMaxVelocityX);
    } else if (controls.right.isHeld && isFree && state != State::ActionRight) {
        speed = std::min(speed + game.ballSpeedX * dt, game.ballMaxVelocityX);
    } else if (!isDash(state)) {
        // The loss is per step and does not depend on dt: 10 becomes 8, then 6.4. A dash keeps its
        // speed.
        speed *= coasting;
    }
}

void VantorNew::advance(float dt) {
    const MgrGamePlay& game = *gamePlay_;
    switch (game.getBallState()) {
    case State::HorizontalLaunchFlighting:
    case State::PickLaunchFlighting: return fly(dt);
    case State::LaunchReady: return;
    case State::Sticky: return slideDownStickyBlock(dt);
    case State::DropItem:
        currentVeclocity.y = game.parachuteDropSpeed * dt;
        // The same rate scales the fall and the sideways speed that steer has set.
        return move(game.parachuteMoveRate * dt);
    default:
        // Falling is negative, so the greatest falling speed is a lower bound: with a limit of -8,
        // a speed that would reach -8.2 stays at -8.
        currentVeclocity.y = std::max(game.ballDropMaxSpeed, currentVeclocity.y - game.ballGravity * dt);
        return move(dt);
    }
}

void VantorNew::move(float dt) {
    // Remembered so that the next step of a flight can see how far the ball really got.
    movedFrom_ = position();
    m_rigidbody2D->moveTo(position() + currentVeclocity * (unitsPerWorldUnit * dt));
}

void VantorNew::fly(float dt) {
    // The launch power replaces the whole velocity, so steering has no effect in flight.
    currentVeclocity = gamePlay_->currentLaunchPower;
    const float stride = currentVeclocity.length() * unitsPerWorldUnit * dt;
    const bool hadFlown = std::exchange(hasFlown_, true);
    // A block can stop the ball where it has no side to bounce it off, such as on its very corner.
    if (hadFlown && distance(movedFrom_, position()) <= stride * stalledShare) gamePlay_->releaseBall();
    move(dt);
}

void VantorNew::slideDownStickyBlock(float dt) {
    MgrGamePlay& game = *gamePlay_;
    setPosition(position() + Vec2{0, game.stickyBlockDropSpeed * dt});
    const auto isBesideStickyBlock = [&](Vec2 point) {
        // Looks at the neighbouring cell on the side opposite to stickyDirection, which is where
        // the block is.
        const GamePlayObject* object =
            game.getObject(game.getCoordinate(point) + Cell{-toInt(game.stickyDirection), 0});
        return object && object->is(GAME_PLAY_OBJECT_TYPE::StickyBlock);
    };
    // The slide ends only when there is no sticky block beside the ball's middle or beside the
    // point one ball size lower.
    if (!isBesideStickyBlock(position()) && !isBesideStickyBlock(position() - Vec2{0, game.ballSize})) {
        game.setBallState(State::None);
    }
}

bool VantorNew::hasLeftMap() const {
    const MgrGamePlay& game = *gamePlay_;
    const GridMapData& map = game.currentGridMapData;
    const Vec2 halfScreen = game.screenGridSize() / 2;
    // The allowed area is the map and one cell around it. With cells of 10, a screen of 20 by 10
    // cells and a map of 40 by 10, it runs from -110 to 310 across and from -60 to 60 in height.
    const Vec2 topLeft = game.sizeOfCells(-(game.screenCellCountX / 2 + 1), game.screenCellCountY / 2 + 1);
    const Vec2 beyond = game.sizeOfCells(map.cellCountX + 1, map.cellCountY + 1);
    return !Rect{{topLeft.x, halfScreen.y - beyond.y}, {beyond.x - halfScreen.x, topLeft.y}}.contains(
        position());
}

void VantorNew::updateMoveMap(bool animation) {
    const MgrGamePlay& game = gamePlay();
    const GridMapData& map = game.currentGridMapData;
    // How far the map exceeds the screen: 40 cells of 10 on a screen of 20 leave 200 to scroll. An
    // axis that is not positive does not scroll.
    const Vec2 scroll = game.sizeOfCells(map.cellCountX, map.cellCountY) - game.screenGridSize();
    if (animation && scroll.x <= 0 && scroll.y <= 0) return;

    Node& camera = rootData().m_camera->node();
    // Without animation the camera starts from the origin, so an axis that does not scroll is
    // centred again.
    Vec2 place = animation ? camera.position() : Vec2{};
    if (scroll.x > 0) place.x = std::clamp(position().x, 0.f, scroll.x);
    if (scroll.y > 0) {
        const float bounceY = game.getPosition(game.lastBouncedPoint).y;
        // The camera aims at the row of the last bounce, so ordinary bounces do not rock it. Once
        // the ball is more than a third of the screen away from that row, it aims at the ball.
        const bool isFarFromBounce = std::abs(bounceY - position().y) > rootData().m_realScreenSize.y / 3;
        const float target = std::clamp(isFarFromBounce ? position().y : bounceY, -scroll.y, 0.f);
        // At a dt of 0.02, a fifth of the remaining way is covered per step.
        place.y = animation ? place.y + (target - place.y) * clock().dt() * cameraRate : target;
        // Easing lags behind a fast flight or a portal: the ball never goes out of view or under the top bar
        // while the map goes on beyond the screen.
        const auto [above, below] = sight();
        place.y = std::min(std::max(place.y, position().y - above), position().y + below);
        // Comes last, so the edge of the map takes precedence over keeping the ball in view.
        place.y = std::clamp(place.y, -scroll.y, 0.f);
    }
    camera.setPosition(place);
}

// How far the ball's middle may be above and below the camera. Half a screen of 240, cells of 40
// and a radius of 20 give 140 above, where the top bar takes two rows, and 220 below.
std::pair<float, float> VantorNew::sight() const {
    const MgrGamePlay& game = gamePlay();
    const float radius = game.ballSize / 2;
    const float halfScreen = game.screenGridSize().y / 2;
    return {halfScreen - game.sizeOfCells(0, rowsUnderTopBar).y - radius, halfScreen - radius};
}

bool VantorNew::isInSight() const {
    const auto [above, below] = sight();
    const Vec2 fromCentre = position() - rootData().m_camera->node().position();
    const float ballSize = gamePlay().ballSize;
    // Sideways the ball is out of sight once it is wholly past the edge; above and below it gets
    // one ball size of slack.
    const float besideCentre = rootData().m_realScreenSize.x / 2 + ballSize / 2;
    return fromCentre.y <= above + ballSize && fromCentre.y >= -below - ballSize &&
           std::abs(fromCentre.x) < besideCentre;
}

void VantorNew::updateBallState(GAME_PLAY_BALL_STATE state) {
    // A new flight must begin without a standstill test against the last one.
    hasFlown_ = false;
    m_state = state;
    switch (state) {
    case State::Clear: return node().setActive(false);
    case State::Dead:
        node().setActive(false);
        // The effect is attached to the grid, since the ball's own node has just been switched
        // off.
        gamePlay().playAttachParticle("effect_ball_dead", *m_gridMap, position());
        return playFX("sn5");
    case State::None:
    // Makes the collider solid and shows the ball again, and leaves the velocity as it was.
    case State::Sticky: node().at<Collider>().setTrigger(false); return node().setActive(true);
    // Dashes, launches and the parachute start from rest, so no earlier speed carries over into
    // them.
    default: currentVeclocity = {};
    }
}

void VantorNew::updateBallActionState(GAME_PLAY_BALL_ACTION_STATE state) {
    // The state is the index, so ballColors must have one colour for each state, in the order of
    // the enum.
    node().at<Sprite>().color = ballColors[static_cast<int>(state)];
    if (state == GAME_PLAY_BALL_ACTION_STATE::DoubleJump_0 && isOnHintStage()) startHint();
}

}  // namespace vantor
