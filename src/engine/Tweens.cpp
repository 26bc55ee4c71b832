/*
 * Runs timed callbacks against the game clock, with at most one live entry per node. Stopping only
 * clears an entry's node, and advance erases such entries after its walk, so callbacks can start
 * or stop tweens meanwhile. Entries added during the walk wait for the next one.
 */
#include "engine/Tweens.h"

#include "engine/Node.h"

namespace vantor {

void Tweens::start(Node& node, TweenDef def) {
    stop(node);
    if (node.isActive())
        running_.push_back(std::make_unique<Running>(Running{&node, std::move(def), clock_.gameTicks()}));
}

void Tweens::moveTo(Node& node, Vec2 destination, TweenDef def) {
    def.onStep = [&node, from = node.position(), destination, after = std::move(def.onStep)](float progress) {
        node.setPosition(progress == 1 ? destination : from + (destination - from) * progress);
        if (after) after(progress);
    };
    start(node, std::move(def));
}

void Tweens::stop(const Node& node) {
    for (auto& tween : running_) {
        if (tween->node == &node) tween->node = nullptr;
    }
}

void Tweens::stopAll() {
    for (auto& tween : running_) tween->node = nullptr;
}

void Tweens::advance() {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& tween = *running_[i];
        if (!tween.node) continue;
        const Ticks elapsed = clock_.gameTicks() - tween.start;
        // A zero duration is complete at once, so the division below never sees it.
        const bool isComplete = elapsed >= toTicks(tween.def.duration);
        if (tween.def.onStep) {
            tween.def.onStep(
                isComplete ? 1 : eased(tween.def.ease, static_cast<float>(elapsed / tween.def.duration)));
        }
        // Clearing the node first lets onComplete start another tween on it. If onStep stopped
        // this one, onComplete is skipped.
        if (isComplete && std::exchange(tween.node, nullptr) && tween.def.onComplete) tween.def.onComplete();
    }
    std::erase_if(running_, [](const auto& tween) { return !tween->node; });
}

}  // namespace vantor
