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
    updateActiveState();
}

void GamePlayObject_24::setSwitch(bool isOn, const Collider& cause) {
    if (game().switchStarFlag == isOn || !hasWeight(cause)) return;
    game().switchStarFlag = isOn;
    updateActiveStates(GAME_PLAY_OBJECT_TYPE::SwitchStarItem);
}

}  // namespace vantor
