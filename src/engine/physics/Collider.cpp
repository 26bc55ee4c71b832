/*
 * Turns changes to a collider into work for the next physics step. An edit sets `isReshaped_` and
 * marks the body as changed, and the step then reshapes the fixture in place or creates it. What
 * cannot be changed in place goes through `leaveWorld`, which removes the fixture at once.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace vantor {

Collider::~Collider() {
    if (!body_) return;
    leaveWorld();
    if (body_->physics_) body_->physics_->drop(*this);
    std::erase(body_->colliders_, this);
}

void Collider::setTrigger(bool trigger) {
    // The filter that sets triggers apart is given when a fixture is created, so the next step has
    // to make a new one.
    if (std::exchange(isTrigger_, trigger) != trigger) leaveWorld();
}

void Collider::setOffset(Vec2 offset) {
    if (std::exchange(offset_, offset) != offset) markChanged();
}

void Collider::setExtent(Vec2 size) {
    if (std::exchange(size_, size) == size) return;
    // The sync passes over inert colliders, so the old fixture would otherwise stay.
    if (isInert()) leaveWorld();
    markChanged();
}

void Collider::load(const Properties& properties) {
    properties.read("offset", offset_);
    properties.read("trigger", isTrigger_);
}

void Collider::awake() {
    body_ = node().getInAncestors<Body>();
    if (!body_) throw ResourceError(node().source() + ": " + node().path() + " has a collider but no Body");
    body_->colliders_.push_back(this);
    listener_ = node().get<ContactListener>();
    if (&body_->node() == &node()) return;
    if (!listener_) listener_ = body_->node().get<ContactListener>();
    node().watchPosition(this);
}

void Collider::activated() {
    markChanged();
}

void Collider::deactivated() {
    leaveWorld();
}

void Collider::nodeMoved() {
    markChanged();
}

void Collider::markChanged() {
    isReshaped_ = true;
    if (body_) body_->markChanged();
}

void Collider::leaveWorld() {
    if (!handle_) return;
    body_->physics_->remove(*this);
    markChanged();
}

Vec2 Collider::centerInBody() const {
    Vec2 center = offset_;
    // With an offset of (1, 0) and this node at (2, 3) right below the body's, the result is (3,
    // 3); the body's own position is left out.
    for (const Node* part = &node(); part != &body_->node(); part = part->parent())
        center += part->position();
    return center;
}

void BoxCollider::load(const Properties& properties) {
    Collider::load(properties);
    if (Vec2 size; properties.read("size", size)) setSize(size);
}

void CircleCollider::load(const Properties& properties) {
    Collider::load(properties);
    if (float radius = 0; properties.read("radius", radius)) setRadius(radius);
}

}  // namespace vantor
