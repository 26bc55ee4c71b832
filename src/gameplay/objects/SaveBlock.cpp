/*
 * Lights the block while the game's save point is its own cell; a landing moves the save point
 * there and refreshes the display.
 */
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
    // Runs each frame while lit, so the effects go out under a modal and come back after it.
    if (showEffect) setEffectsActive(!root().m_activatedModal);
}

void GamePlayObject_56::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    game().onSavePoint = cell();
    updateActiveStates();
}

void GamePlayObject_56::updateActiveState() {
    showEffect = game().onSavePoint == cell();
    showVariant({showEffect});
    setEffectsActive(showEffect);
}

void GamePlayObject_56::setEffectsActive(bool active) {
    effect0->setActive(active);
    effect1->setActive(active);
}

}  // namespace vantor
