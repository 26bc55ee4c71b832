/*
 * Keeps a body's moves and placements until the next physics step picks them up through
 * `changed_`; `awake` has to run first, since activation uses the `physics_` it sets.
 */
#include "engine/physics/Body.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vantor {

Body::~Body() {
    if (physics_) physics_->remove(*this);
    for (Collider* collider : colliders_) {
        if (physics_) physics_->drop(*collider);
        // A collider that outlives its body finds null here, and its destructor returns at once.
        collider->body_ = nullptr;
    }
}

void Body::moveTo(Vec2 destination) {
    if (!isLive()) return;
    destination_ = destination;
    // A dynamic body stays in `movable_` after its first sync; the others are added anew for each
    // move.
    if (type_ != Type::Dynamic) markChanged();
}

void Body::load(const Properties& properties) {
    properties.read("type", type_,
                    {{"static", Type::Static}, {"kinematic", Type::Kinematic}, {"dynamic", Type::Dynamic}});
    properties.read("bullet", isBullet_);
}

void Body::awake() {
    physics_ = &engine().get<Physics>();
    node().watchPosition(this);
}

void Body::activated() {
    physics_->add(*this);
}

void Body::deactivated() {
    destination_.reset();
    physics_->remove(*this);
}

void Body::nodeMoved() {
    destination_.reset();
    wasPlaced_ = true;
    markChanged();
}

void Body::markChanged() {
    if (isLive()) physics_->changed_.add(*this);
}

}  // namespace vantor
