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
        /// The only side that hears it, when the other has left the world.
        const Collider* hearer = nullptr;

        bool isHeardBy(const Collider* collider) const { return collider && (!hearer || hearer == collider); }
    };

    void createWorld();
    void add(Body& body);
    void remove(Body& body);
    void remove(Collider& collider);
    /// Ends the contacts of a collider that leaves the world. What still overlapped it hears it leave.
    void forget(Collider& collider);
    /// Drops every report that names a collider that is about to be destroyed.
    void drop(const Collider& collider);
    /// Whether the next step reports the exit of a collider on that node or below it, which has left the
    /// world.
    bool awaitsExitOf(const Node& root) const;
    /// Whether that side has been told of the overlap that this step began, if it began in this step.
    bool hasHeardOfEntry(const Pair& pair, const Collider& side) const;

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
    /// Those of a step, and the exits of colliders that left the world since, which come first in the next.
    std::vector<Report> reports_;
    /// While the reports are delivered, the one whose side is being told.
    std::size_t turn_ = 0;
};

}  // namespace vantor
