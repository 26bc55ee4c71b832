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
    showSprite("gameplay_object_23_0");
}

void GamePlayObject_23::updateActiveState() {
    showSprite(game().switchStarFlag ? "gameplay_object_23_1" : "gameplay_object_23_0");
}

void GamePlayObject_23::triggerStayed(Collider& other) {
    if (game().switchStarFlag && isBall(other)) takeStar();
}

void GamePlayObject_24::onStart() {
    GamePlayBlock::onStart();
    showSprite("gameplay_object_24_0");
}

void GamePlayObject_24::updateActiveState() {
    showSprite(game().switchStarFlag ? "gameplay_object_24_1" : "gameplay_object_24_0");
}

void GamePlayObject_24::setSwitch(bool isOn, const Collider& cause) {
    using enum GAME_PLAY_OBJECT_TYPE;
    if (game().switchStarFlag == isOn || !hasWeight(cause)) return;
    game().switchStarFlag = isOn;
    for (GamePlayObject* object : game().objectActivities.objects()) {
        if (object->is(SwitchStarItem)) static_cast<GamePlayObject_23*>(object)->updateActiveState();
        if (object->is(SwitchStarRemoteBlock)) static_cast<GamePlayObject_24*>(object)->updateActiveState();
    }
}

}  // namespace vantor
