#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace vantor {

class Node;

struct TweenDef {
    Seconds duration{};
    Ease ease = Ease::Linear;
    /// Called on every frame with the eased progress, at last with exactly 1.
    std::function<void(float)> onStep;
    std::function<void()> onComplete;
};

/// Changes values over game time. A tween belongs to a node and ends, without completing, when that is
/// deactivated. A node has one at most: a new one replaces it. Callbacks may start and stop any tween.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    void start(Node& node, TweenDef def);
    /// Moves the node to a local position; `def.onStep` runs after each move.
    void moveTo(Node& node, Vec2 destination, TweenDef def);
    void stop(const Node& node);
    void stopAll();

private:
    friend class Engine;

    struct Running {
        /// Null once the tween has ended.
        const Node* node;
        TweenDef def;
        Ticks start;
    };

    void advance();

    const Clock& clock_;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace vantor
