/*
 * Plays the double-tap hint as a routine that loops over the overlay's two hands, ripple and
 * caption. stageItemUseTuto is both the loop's condition and the sign to other code that the hint
 * runs, so the routine sets it and endHint clears it. A screen change moves the overlay and starts
 * the routine afresh.
 */
#include "engine/Engine.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/WidgetTweens.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "shell/RootBase.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr float rippleFramesPerSecond = 12;
constexpr float overlayXOnWideScreen = 75;
constexpr float overlayXOnNarrowScreen = 275;
constexpr Vec2 ballShiftOnRelayout{50, 90};

void showHand(Node& hand) {
    hand.setActive(true);
    hand.at<TweenPosition>().play();
}

void showRipple(Node& ripple, bool isShown) {
    ripple.at<SpriteAnimation>().framesPerSecond = isShown ? rippleFramesPerSecond : 0;
    ripple.setActive(isShown);
}

Routine tap(Node& hand, Node& ripple) {
    showHand(hand);
    co_await realTime(0.2s);
    showRipple(ripple, true);
    co_await realTime(0.1s);
    showRipple(ripple, false);
}

}  // namespace

bool VantorNew::isOnHintStage() const {
    return gamePlay().isNumberedPlay() && userData().getCurrentStageIndex() == hintStageIndex;
}

Node& VantorNew::hintOverlay() const {
    return root().GetFrame(FRAME_NAME::MainGamePlay)->node().at("panel_tutorial/ItemUsefocus");
}

void VantorNew::startHint() {
    // An earlier run is stopped first, or two loops would drive the same hands and ripple.
    stop(hint_);
    hint_ = start(StartItemUseTutorial());
}

void VantorNew::endHint() {
    // Does nothing when no hint runs, so dash can call this each time. The overlay is hidden here
    // because a stopped routine doesn't reach its own last line.
    if (!std::exchange(stageItemUseTuto, false)) return;
    stop(hint_);
    hintOverlay().setActive(false);
}

Routine VantorNew::StartItemUseTutorial() {
    stageItemUseTuto = true;
    Node& overlay = hintOverlay();
    Node& firstHand = overlay.at("sprite_hand");
    Node& secondHand = overlay.at("sprite_hand2");
    Node& ripple = overlay.at("sprite_animation");
    Node& caption = overlay.at("sprite_double");

    // One pass takes 2.6 s: two taps of 0.3 s, then 1 s with the caption and 1 s without.
    while (stageItemUseTuto) {
        overlay.setActive(true);
        ripple.setActive(false);
        for (Node* hand : {&firstHand, &secondHand}) {
            hand->setActive(false);
            hand->at<TweenPosition>().reset();
        }
        caption.setActive(true);
        co_await tap(firstHand, ripple);
        firstHand.setActive(false);
        co_await tap(secondHand, ripple);
        co_await realTime(1s);
        secondHand.setActive(false);
        caption.setActive(false);
        co_await realTime(1s);
    }
    overlay.setActive(false);
}

void VantorNew::ScreenReset() {
    // The new size is taken even when no hint runs; the rest concerns the hint alone.
    appliedSize_.take(engine());
    if (!stageItemUseTuto) return;
    Node& overlay = hintOverlay();
    const bool isWide = engine().screen().aspect() > wideAspect;
    overlay.setPosition({isWide ? overlayXOnWideScreen : overlayXOnNarrowScreen, overlay.position().y});
    startHint();
    setPosition(position() + ballShiftOnRelayout);
}

}  // namespace vantor
