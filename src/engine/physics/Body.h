#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace vantor {

class Collider;
class Physics;

/// Carries the colliders on its node and below it. It follows the node's local position, so bodies that are
/// to meet share a parent. It has no weight and never turns: it moves only when told to, or pushed.
/// Properties: "type" ("static", "kinematic" or "dynamic"), "bullet".
class Body : public Component {
public:
    enum class Type {
        /// Goes where code places its node.
        Static,
        /// Can also `moveTo`, and pushes dynamic bodies out of its way.
        Kinematic,
        /// Is stopped by solid colliders. Two bodies meet only if one of them is dynamic.
        Dynamic,
    };

    ~Body() override;

    /// Travels to a local position during the next step, and rests again afterwards. Setting the node's
    /// position cancels the move.
    void moveTo(Vec2 destination);

private:
    friend class Collider;
    friend class Physics;

    void load(const Properties& properties) override;
    void awake() override;
    void activated() override;
    void deactivated() override;
    void nodeMoved() override;
    void markChanged();

    Type type_ = Type::Static;
    bool isBullet_ = false;
    std::optional<Vec2> destination_;
    std::vector<Collider*> colliders_;
    Physics* physics_ = nullptr;
    b2Body* handle_ = nullptr;
    /// Code has placed it since the last step.
    bool wasPlaced_ = false;
    int livePlace_ = -1;
    int changedPlace_ = -1;
    int movablePlace_ = -1;
};

}  // namespace vantor
