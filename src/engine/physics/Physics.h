#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Roster.h"
#include "engine/physics/Body.h"

class b2World;

namespace vantor {

/// The service that moves the bodies and reports their contacts. Box2D, whose metre is one cell, stops solids
/// at each other. It tests triggers only before a move, so those are tested here, after it.
class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();

    /// Forgets every contact, those still to be reported too, and the time left over from the last step. What
    /// follows depends only on the bodies and on the order in which they are activated.
    void restart();

private:
    friend class Body;
    friend class Collider;
    friend class Engine;
    class SolidContacts;

    struct Pair {
        /// The one that entered the world first comes first. Null once either has left it.
        Collider* first;
        Collider* second;

        static Pair of(Collider& a, Collider& b);
        bool has(const Collider& collider) const { return first == &collider || second == &collider; }
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& other) const;
    };
    enum class Event { Collided, Entered, Stayed, Exited };
    struct Report {
        Event event;
        Pair pair;
    };

    void createWorld();
    void add(Body& body);
    void remove(Body& body);
    void remove(Collider& collider);
    void forget(Collider& collider);

    void step();
    /// Brings Box2D in line with what code has changed since the last step.
    void sync(Body& body);
    void sync(Collider& collider);
    /// The body that makes this step's only move, if nothing solid is near its way. Most steps are like that,
    /// and need no solver.
    Body* loneTravellerInTheOpen();
    static bool needsSolving(const Body& body);
    void beginMove(Body& body);
    void endMove(Body& body);
    void findOverlaps(Collider& seeker);
    void gatherReports();
    void deliverReports();

    Engine& engine_;
    std::unique_ptr<SolidContacts> solidContacts_;
    std::unique_ptr<b2World> world_;
    Roster<Body> live_{&Body::livePlace_};
    Roster<Body> changed_{&Body::changedPlace_};
    /// The dynamic bodies, and the kinematic ones that have a move to make.
    Roster<Body> movable_{&Body::movablePlace_};
    std::uint64_t colliderCount_ = 0;

    std::vector<Pair> collisions_;
    std::vector<Pair> overlaps_;
    std::vector<Pair> earlierOverlaps_;
    std::vector<Report> reports_;
};

}  // namespace vantor
