/*
 * Plates and stars share one flag, `switchStarFlag`: the plates' trigger callbacks set it through
 * `setSwitch`, which tells the star items only when it changes, and a star reads it on contact
 * with the ball.
 */
#include "gameplay/objects/SwitchStars.h"

namespace vantor {
namespace {

bool hasWeight(const Collider& collider) {
    if (isBall(collider)) return true;
    const auto* object = collider.node().get<GamePlayObject>();
    return object && !object->canPass();
}

}  // namespace

void GamePlayObject_23::onStart() {
    GamePlayItem::onStart();
    updateActiveState();
}

void GamePlayObject_23::triggerStayed(Collider& other) {
    if (game().switchStarFlag && isBall(other)) takeStar();
}

void GamePlayObject_24::onStart() {
    GamePlayBlock::onStart();
    weights_.clear();
    updateActiveState();
}

void GamePlayObject_24::triggerStayed(Collider& other) {
    const auto known = std::ranges::find(weights_, &other);
    if (hasWeight(other)) {
        if (known == weights_.end()) weights_.push_back(&other);
        setSwitch(true);
    } else if (known != weights_.end()) {
        weights_.erase(known);
        setSwitch(false);
    }
}

void GamePlayObject_24::triggerExited(Collider& other) {
    const bool wasWeight = std::erase(weights_, &other) > 0;
    // The second test catches a weight that left before any stay was recorded. A passable object
    // that was never in the list changes nothing.
    if (wasWeight || hasWeight(other)) setSwitch(false);
}

void GamePlayObject_24::setSwitch(bool isOn) {
    if (game().switchStarFlag == isOn) return;
    game().switchStarFlag = isOn;
    updateActiveStates(GAME_PLAY_OBJECT_TYPE::SwitchStarItem);
}

}  // namespace vantor
