#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Fixture;

namespace vantor {

class Body;
class Collider;

/// Two solid colliders that met.
struct Collision {
    /// The listener's own collider that was touched, which may be that of a child.
    Collider& own;
    Collider& other;
};

/// A base for the component that hears of contacts. A collider reports to the listener on its own node, or
/// without one to that of its body's node. Reports come after each step, collisions before triggers, and a
/// listener may do anything in them. What left the world since the last step is reported first.
class ContactListener {
public:
    /// When a contact begins, and again on each step in which it holds up a falling body.
    virtual void collisionEntered(const Collision&) {}
    /// Both colliders hear of an overlap in which either is a trigger.
    virtual void triggerEntered(Collider& /*other*/) {}
    /// On every step of an overlap after its first.
    virtual void triggerStayed(Collider& /*other*/) {}
    /// Also when the other leaves the world, by being deactivated, destroyed, disabled, shrunk to nothing or
    /// made a trigger or solid: after the next step, or in this step's reports when it leaves while they are
    /// heard, even if it had moved away in this step. The one that left hears nothing; one that was destroyed
    /// is freed only once it has been named.
    virtual void triggerExited(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// A shape of the body on its node, or of the nearest one above. `setEnabled` switches it; one of size zero
/// is inert. Changes count from the next step on, and setting what is already set costs nothing.
/// Properties: "offset", "trigger".
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps and stops nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    /// From the node to the middle of the shape.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

protected:
    enum class Shape { Box, Circle };

    explicit Collider(Shape shape) : shape_(shape) {}

    void load(const Properties& properties) override;
    Vec2 extent() const { return size_; }
    void setExtent(Vec2 size);

private:
    friend class Body;
    friend class Physics;

    void awake() override;
    void activated() override;
    void deactivated() override;
    void nodeMoved() override;

    bool isInert() const { return !(size_.x > 0 && size_.y > 0); }
    void markChanged();
    void leaveWorld();
    /// The middle of the shape in the units of its body's node.
    Vec2 centerInBody() const;

    Shape shape_;
    Vec2 size_;
    Vec2 offset_;
    bool isTrigger_ = false;
    Body* body_ = nullptr;
    ContactListener* listener_ = nullptr;
    b2Fixture* handle_ = nullptr;
    bool isReshaped_ = false;
    /// Counts up as colliders enter the world, and settles the order of reports.
    std::uint64_t serial_ = 0;
};

/// An upright box. Properties: "size".
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}

    Vec2 size() const { return extent(); }
    void setSize(Vec2 size) { setExtent(size); }

private:
    void load(const Properties& properties) override;
};

/// Properties: "radius".
class CircleCollider : public Collider {
public:
    CircleCollider() : Collider(Shape::Circle) {}

    float radius() const { return extent().x / 2; }
    void setRadius(float radius) { setExtent({2 * radius, 2 * radius}); }

private:
    void load(const Properties& properties) override;
};

}  // namespace vantor
