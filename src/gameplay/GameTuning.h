#pragma once

#include "engine/Clock.h"
#include "engine/Math.h"

namespace vantor {

/// The values meant for adjustment. The ball's speeds are in world units a second, lengths in local units.
struct GameTuning {
    // The ball
    float ballSize = 22;
    float ballMaxVelocityX = 0.5f;
    float ballSpeedX = 2.9f;  ///< The acceleration of steering.
    float ballGravity = 3;
    float ballDropMaxSpeed = -3;
    Vec2 beginBallOffset;
    Seconds doubleTapTime = 0.5s;
    float doubleJumpPower = 1.4f;
    float parachuteDropSpeed = -10;
    float parachuteMoveRate = 0.5f;

    // Blocks
    float jumpNormalSpeed = 1.09f;
    float jumpDoubleSpeed = 1.69f;
    float jumpDestroySpeed = 1.9f;
    float horizontalLaunchPower = 1.3f;
    float pickLuanchPower = 1.2f;
    Seconds pickLaunchDelayTime = 0.3s;
    float stickyBlockDropSpeed = -30;  ///< In local units a second.
    float stickyBlockJumpSpeed = 1.13f;
    Seconds magnetPullTime = 0.5s;
    float magnetSandwichFactor = 2;
    float moveBlockSpeed = 100;         ///< In local units a second.
    float distrubBlockSpeed = 150;      ///< In local units a second.
    Seconds autoMoveBlockSpeed = 0.2s;  ///< Between two steps.

    // The screen's grid
    int screenCellCountX = 26;
    int screenCellCountY = 15;
    float screenCellSize = unitsPerCell;

    // Coins and limits
    Seconds stageSkipShowTime = 180s;
    Seconds stageSkipTimeDuration = 60s;
    int stageSkipCoinDirect = 1000;
    int stageClearCoin0 = 2;
    int stageClearCoin1 = 3;
    int stageClearCoin2 = 5;
    Seconds multiLimitTime = 60s;

    // Nothing reads these, but an override file may name them.
    int stageSkipCoin = 5;
    float doubleJumpForce = 30;
    float doubleJumpAngleSize = 0.3f;
    float arrowBlockForce = 30;
    float arrowBlockAngleSize = 0.3f;

    /// From the middle of a block to the middle of a ball that touches it.
    float contactDistance() const { return screenCellSize / 2 + ballSize / 2; }
    Vec2 sizeOfCells(int columns, int rows) const {
        return Vec2{static_cast<float>(columns), static_cast<float>(rows)} * screenCellSize;
    }
    Vec2 screenGridSize() const { return sizeOfCells(screenCellCountX, screenCellCountY); }
};

}  // namespace vantor
