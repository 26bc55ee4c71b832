#pragma once

#include "engine/Math.h"
#include "gameplay/PlayStates.h"
#include "shell/GameComponent.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Body;
class MgrGamePlay;

/// The player's ball. It integrates its own motion from a velocity that the stage objects change on contact.
class VantorNew : public GameComponent {
public:
    /// The stage whose tutorial explains the double tap.
    static constexpr int hintStageIndex = 40;

    /// In world units a second.
    Vec2 currentVeclocity;
    /// For how long the player has had control since play began or went on.
    Seconds limitTouchCurrentTime{};
    bool isEnableBallControll = false;
    /// The hint for the double tap is running, and holds the ball still.
    bool stageItemUseTuto = false;

    Vec2 position() const;
    /// Where it was before the physics last moved it.
    Vec2 movedFrom() const { return movedFrom_; }
    /// Puts the ball there at once, in place of any move that it was to make.
    void setPosition(Vec2 position);
    /// Gives the collider and the picture the size that the tuning asks for.
    void applySize();

    /// The game manager calls these on a change, before it stores the new state.
    void updateBallState(GAME_PLAY_BALL_STATE state);
    void updateBallActionState(GAME_PLAY_BALL_ACTION_STATE state);

    /// Lets the camera follow the ball on a map that is larger than the screen.
    void updateMoveMap(bool animation);
    /// Whether the camera shows some of the ball: it is neither off the screen, above, below or to either side,
    /// nor wholly under the top bar.
    bool isInSight() const;
    /// After a foldable screen changed its size.
    void ScreenReset();

    /// Whether the player tapped in this frame: pressed the pointer on the play field, or an arrow key.
    bool wasTapped() const;
    /// Whether this is numbered play of the stage with the hint.
    bool isOnHintStage() const;
    void endHint();

private:
    /// How far above and below the camera's centre the ball's centre may be while all of the ball shows
    /// between the top bar and the bottom of the screen.
    std::pair<float, float> sight() const;

    /// What the player does on one side: that half of the screen, or that arrow key.
    struct SideInput {
        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };
    struct Controls {
        SideInput left;
        SideInput right;
        bool isPointer = false;
    };

    void awake() override;
    void activated() override;
    void fixedUpdate() override;
    void update() override;

    void steer(float dt);
    void advance(float dt);
    void fly(float dt);
    void move(float dt);
    void slideDownStickyBlock(float dt);
    bool hasLeftMap() const;

    Controls readControls() const;
    void handleTaps();
    /// These two tell whether a tap freed the ball.
    bool jumpOffStickyBlock(const Controls& controls);
    bool cutFlight(const Controls& controls);
    void useItem(float side);
    void teleport(float side);
    void dash(float side);

    Node& hintOverlay() const;
    void startHint();
    Routine StartItemUseTutorial();

    MgrGamePlay* gamePlay_ = nullptr;
    Node* m_gridMap = nullptr;
    Body* m_rigidbody2D = nullptr;
    GAME_PLAY_BALL_STATE m_state = GAME_PLAY_BALL_STATE::None;
    bool steersByPointer_ = false;
    Seconds doubleLeftTapTime{};
    Seconds doubleRightTapTime{};
    AppliedScreenSize appliedSize_;
    Vec2 movedFrom_;
    /// That move was a step of the flight that is under way.
    bool hasFlown_ = false;
    RoutineId hint_ = RoutineId::None;
};

}  // namespace vantor
