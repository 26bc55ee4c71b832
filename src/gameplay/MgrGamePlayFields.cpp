/*
 * Connects the names in override files with the manager's fields. `settableFields` pairs a name
 * with a pointer, whose type selects the alternative of `Field`, so a caller can tell a whole
 * number, a fraction, a time and a text apart. `findField` searches those pairs first and the
 * names in `otherFields` after them.
 */
#include "common/Text.h"
#include "gameplay/MgrGamePlay.h"

namespace vantor {
namespace {

/// An override file may name these, but cannot set them.
constexpr std::string_view otherFields =
    "beginBallOffset stageSkipShowFlag gridMapView gridMapObjectPool objectActivities objectPassActiveState "
    "objectDeppPassFlag objectActiveItem objectSelectionItem objectEffect gainStarPoint nextPlayStageData "
    "onBeforeSavePoint onSavePoint onMySavePoint lastBouncedPoint currentGamePlayType currentGamePlayState "
    "currentBallState currentBallTouchState currentBallActionState currentGridMapData "
    "switchElectricShockFlag switchNormalFlag switchStarFlag currentLaunchPower ballObject isPlayingTutorial";

}  // namespace

// The pointers lead into this manager, including what it inherits from `GameTuning`, so a write
// through one takes effect in the game directly, and none may be used after the manager is gone.
std::vector<std::pair<std::string_view, MgrGamePlay::Field>> MgrGamePlay::settableFields() {
    // These strings are what an override file must spell, odd forms such as "pickLuanchPower"
    // included. Changing one turns the old spelling into an unknown name.
    return {
        {"ballSize", &ballSize},
        {"ballMaxVelocityX", &ballMaxVelocityX},
        {"ballGravity", &ballGravity},
        {"jumpNormalSpeed", &jumpNormalSpeed},
        {"jumpDoubleSpeed", &jumpDoubleSpeed},
        {"jumpDestroySpeed", &jumpDestroySpeed},
        {"stageSkipShowTime", &stageSkipShowTime},
        {"stageSkipTimeDuration", &stageSkipTimeDuration},
        {"stageSkipTimeCheckStartTime", &stageSkipTimeCheckStartTime},
        {"horizontalLaunchPower", &horizontalLaunchPower},
        {"pickLuanchPower", &pickLuanchPower},
        {"pickLaunchDelayTime", &pickLaunchDelayTime},
        {"stickyBlockDropSpeed", &stickyBlockDropSpeed},
        {"stickyBlockJumpSpeed", &stickyBlockJumpSpeed},
        {"doubleTapTime", &doubleTapTime},
        {"magnetPullTime", &magnetPullTime},
        {"magnetSandwichFactor", &magnetSandwichFactor},
        {"stageSkipCoin", &stageSkipCoin},
        {"stageSkipCoinDirect", &stageSkipCoinDirect},
        {"stageClearCoin0", &stageClearCoin0},
        {"stageClearCoin1", &stageClearCoin1},
        {"stageClearCoin2", &stageClearCoin2},
        {"doubleJumpPower", &doubleJumpPower},
        {"doubleJumpForce", &doubleJumpForce},
        {"doubleJumpAngleSize", &doubleJumpAngleSize},
        {"arrowBlockForce", &arrowBlockForce},
        {"arrowBlockAngleSize", &arrowBlockAngleSize},
        {"screenCellCountX", &screenCellCountX},
        {"screenCellCountY", &screenCellCountY},
        {"screenCellSize", &screenCellSize},
        {"stickyDirection", &stickyDirection},
        {"moveBlockSpeed", &moveBlockSpeed},
        {"distrubBlockSpeed", &distrubBlockSpeed},
        {"ballDropMaxSpeed", &ballDropMaxSpeed},
        {"ballSpeedX", &ballSpeedX},
        {"autoMoveBlockSpeed", &autoMoveBlockSpeed},
        {"parachuteDropSpeed", &parachuteDropSpeed},
        {"parachuteMoveRate", &parachuteMoveRate},
        {"gameStartTime", &gameStartTime},
        {"gamePlayTime", &gamePlayTime},
        {"multiLimitTime", &multiLimitTime},
        {"selectedItemType", &selectedItemType},
        {"prevStartCount", &prevStartCount},
        {"gainStarCount", &gainStarCount},
        {"timeScale", &timeScale},
        {"otherPlayerName", &otherPlayerName},
        {"otherPlayerCountry", &otherPlayerCountry},
        {"otherPlayerWin", &otherPlayerWin},
        {"otherPlayerLose", &otherPlayerLose},
        {"sendTime", &sendTime},
        {"sendRandomStage", &sendRandomStage},
    };
}

std::optional<MgrGamePlay::Field> MgrGamePlay::findField(std::string_view name) {
    for (const auto& [fieldName, field] : settableFields()) {
        // Returned as a copy, because the list itself ends with this loop. The pointer inside
        // stays good, as it points at the manager and not into the list.
        if (fieldName == name) return field;
    }
    // Whole names are compared, so "ball" does not match "ballObject". The literals of
    // `otherFields` join into one string, which is why each line but the last ends with a space;
    // without it two names would fuse. `Field{}` is a found field that holds `monostate`, unlike
    // the `nullopt` below.
    if (std::ranges::count(split(otherFields, ' '), name) > 0) return Field{};
    return std::nullopt;
}

}  // namespace vantor
