/*
 * Runs a cycle in which passActiveState is 0 while hidden and 1 while shown. Each wait is followed
 * by a fade of 0.2 s, and the state changes only when that ends, so a vanishing block stays solid
 * to the last.
 */
#include "gameplay/objects/FlickerBlock.h"

#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

/// How long it stays hidden, and shown.
constexpr Ticks TIME_ARRAY[] = {2500ms, 3000ms};
constexpr Ticks delayPerSubKind = 500ms;
constexpr float fadesPerSecond = 5;
/// A ball whose middle is no farther from the block's, on both axes, is inside.
constexpr float deadlyReach = 24;

}  // namespace

void GamePlayObject_51::onAwake() {
    sprite2 = &node().at<Sprite>("sprite");
    boxCollider = &node().at<BoxCollider>();
}

void GamePlayObject_51::onStart() {
    GamePlayBlock::onStart();
    showVariant({0});
    flag = false;
    passActiveState = 0;
    boxCollider->setEnabled(false);
    sprite2->color.a = 0;
    // A start time in the future lengthens the first wait alone: sub-kind 2 begins to appear after
    // 1000 + 2500 ms.
    lastCheckTime = clock().gameTicks() + subType * delayPerSubKind;
}

void GamePlayObject_51::onUpdate() {
    if (!flag && clock().gameTicks() > lastCheckTime + TIME_ARRAY[passActiveState]) {
        flag = true;
        fade_ = 0;
    }
    boxCollider->setEnabled(passActiveState != 0);
    if (flag) updateFlickState();
}

void GamePlayObject_51::updateFlickState() {
    const bool isAppearing = passActiveState == 0;
    fade_ = std::min(1.0f, fade_ + fadesPerSecond * clock().dt());
    sprite2->color.a = isAppearing ? fade_ : 1 - fade_;
    if (fade_ < 1) return;

    flag = false;
    passActiveState = isAppearing ? 1 : 0;
    // The next wait counts from the end of the fade, so a full cycle is 2.5 + 0.2 + 3 + 0.2 = 5.9
    // s.
    lastCheckTime = clock().gameTicks();
    if (isAppearing && Rect::around(position(), Vec2{2, 2} * deadlyReach).contains(ball().position())) {
        game().killBall();
    }
}

}  // namespace vantor
