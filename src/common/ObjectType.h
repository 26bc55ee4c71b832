#pragma once

namespace vantor {

/// The kind of a stage object. Stage texts hold these numbers, so they never change.
enum class GAME_PLAY_OBJECT_TYPE : int {
    None = 0,
    StartFlag = 1,
    EndFlag = 2,
    NormalBlock = 3,
    DisposalBlock = 4,
    StarItem = 5,
    JumpBlock = 6,
    JumpDisposalBlock = 7,
    LeftLaunchBlock = 8,
    RightLaunchBlock = 9,
    MineBlock = 10,
    MoveHorizontalBlock = 11,
    MoveVerticalBlock = 12,
    SwitchElectricShockBlock = 13,
    SwitchElectricShockRemoteBlock = 14,
    Pick4LaunchBlock = 15,
    Pick8LaunchBlock = 16,
    SwitchNormalBlock = 17,
    SwitchNormalRemoteBlock = 18,
    StickyBlock = 19,
    DistrubMoveBlock = 20,
    DisturbHorizontalBlock = 21,
    DistrubVertical = 22,
    SwitchStarItem = 23,
    SwitchStarRemoteBlock = 24,
    PortalInBlock = 25,
    PortalOutBlock = 26,
    SafetyTopLineBlock = 27,
    SafetyRightLineBlock = 28,
    SafetyBottomLineBlock = 29,
    SafetyLeftLineBlock = 30,
    DangerousTopLineBlock = 31,
    DangerousRightLineBlock = 32,
    DangerousBottomLineBlock = 33,
    DangerousLeftLineBlock = 34,
    LineTopControlBlock = 35,
    LineRightControlBlock = 36,
    LineBottomControlBlock = 37,
    LineLeftControlBlock = 38,
    StepMoveTopBlock = 39,
    StepMoveRightBlock = 40,
    StepMoveBottomBlock = 41,
    StepMoveLeftBlock = 42,
    AutoStepMoveTopBlock = 43,
    AutoStepMoveRightBlock = 44,
    AutoStepMoveBottomBlock = 45,
    AutoStepMoveLeftBlock = 46,
    MagnetTopBlock = 47,
    MagnetLeftBlock = 48,
    MagnetRightBlock = 49,
    MagnetBottomBlock = 50,
    FlickBlock = 51,
    ArrowTopBlock = 52,
    ArrowLeftBlock = 53,
    ArrowRightBlock = 54,
    ArrowBottomBlock = 55,
    SaveBlock = 56,
    JumpItem_0 = 101,
    JumpItem_1 = 102,
    Teleport = 103,
    Powerful = 104,
    Item0 = 201,
};

/// The number that stands for a kind in a stage text.
constexpr int kindNumber(GAME_PLAY_OBJECT_TYPE type) {
    return static_cast<int>(type);
}

/// Whether a number from a stage text names an object. An empty cell does not.
constexpr bool isObjectKind(int number) {
    using enum GAME_PLAY_OBJECT_TYPE;
    return (number >= kindNumber(StartFlag) && number <= kindNumber(SaveBlock)) ||
           (number >= kindNumber(JumpItem_0) && number <= kindNumber(Powerful)) ||
           number == kindNumber(Item0);
}

}  // namespace vantor
