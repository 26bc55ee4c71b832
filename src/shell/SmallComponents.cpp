/*
 * Holds small node behaviours: effects that clean up after themselves, a node that stays upright,
 * the loading animation and a globally reachable show/hide switch.
 */
#include "shell/SmallComponents.h"

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "gameplay/MgrGamePlay.h"

namespace vantor {
namespace {

constexpr int loadingFrameCount = 10;
constexpr Seconds loadingFrameTime = 0.05s;
constexpr int loadingDepth = 100;
constexpr int restingDepth = -1;

}  // namespace

void EffectWatcher::awake() {
    particles_ = &node().at<ParticleSystem>();
}

void EffectWatcher::update() {
    // Polled on each update; the subclass decides whether the node goes back to the game manager
    // or is destroyed.
    if (!particles_->isPlaying()) effectEnded();
}

void ParticleEffectDestroyer::effectEnded() {
    gamePlay().destroyPlayEffect(node());
}

void EffectDestroy::effectEnded() {
    node().destroy();
}

void FixPosition::update() {
    // Takes the whole scene rotation off the local one. With a parent at 30 and a local rotation
    // of 10 the scene rotation is 40, so the local one becomes -30 and cancels the parent.
    node().setRotation(node().rotation() - node().sceneTransform().rotation);
}

void LoadingObject::load(const Properties& properties) {
    if (!properties.read("sprite", mLoadingSprite)) properties.fail("sprite", "is missing");
}

void LoadingObject::StartLoading() {
    start(SpriteAction());
    node().at<Panel>().depth = loadingDepth;
}

void LoadingObject::StopLoading() {
    // The routine has to stop before frame 0 is shown, or it could go on changing the sprite.
    stopRoutines();
    showFrame(0);
    node().at<Panel>().depth = restingDepth;
}

Routine LoadingObject::SpriteAction() {
    // Loops through frames 0 to 9, half a second a round, and has no end of its own.
    for (int frame = 0;; frame = (frame + 1) % loadingFrameCount) {
        showFrame(frame);
        co_await gameTime(loadingFrameTime);
    }
}

void LoadingObject::showFrame(int frame) {
    mLoadingSprite->setSprite("_common_loading_" + std::to_string(frame));
}

PlayController* PlayController::Instance(Engine& engine) {
    return engine.get<Ref<PlayController>>();
}

void PlayController::awake() {
    engine().get<Ref<PlayController>>() = this;
}

}  // namespace vantor
