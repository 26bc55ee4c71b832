#include "gameplay/objects/SaveBlock.h"

#include "shell/RootBase.h"

namespace vantor {

void GamePlayObject_56::onAwake() {
    effect0 = &node().at("effect_block_save_0");
    effect1 = &node().at("effect_block_save_1");
}

void GamePlayObject_56::onStart() {
    GamePlayBlock::onStart();
    updateActiveState();
}

void GamePlayObject_56::onUpdate() {
    if (showEffect) setEffectsActive(!root().m_activatedModal);
}

void GamePlayObject_56::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    game().onSavePoint = cell();
    for (GamePlayObject* object : game().objectActivities.objects()) {
        if (object->type == type) static_cast<GamePlayObject_56*>(object)->updateActiveState();
    }
}

void GamePlayObject_56::updateActiveState() {
    showEffect = game().onSavePoint == cell();
    showSprite(showEffect ? "gameplay_object_56_1" : "gameplay_object_56_0");
    setEffectsActive(showEffect);
}

void GamePlayObject_56::setEffectsActive(bool active) {
    effect0->setActive(active);
    effect1->setActive(active);
}

}  // namespace vantor
