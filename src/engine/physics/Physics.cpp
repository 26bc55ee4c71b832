/*
 * Steps a Box2D world at the clock's fixed rate and tells listeners what met. Each step carries
 * changed bodies and colliders into the world, moves what has a destination, writes the reached
 * positions back to the nodes and searches for trigger overlaps itself. Collisions and overlaps
 * become one list of reports, which is read by index while listeners run. Listeners may take
 * colliders out of the world meanwhile, so `forget` and `drop` blank entries or add new ones at
 * the end, but do not erase.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace vantor {
namespace {

constexpr float stepSeconds = static_cast<float>(Seconds(Clock::fixedStep).count());
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// In units. Box2D asserts on what is not finite, so nothing beyond this reaches it.
constexpr float farthest = 1e6f;
/// In metres. A body that is deeper than this in another was put there.
constexpr float deepOverlap = 0.2f;
/// A surface holds a body up when its normal points upward by at least this much.
constexpr float leastSupport = 0.1f;
constexpr std::size_t usualPairCount = 64;

float toMetres(float units) {
    // The comparison is false for NaN, which therefore becomes `farthest`, as does positive
    // infinity; negative infinity becomes `-farthest`.
    return (units < farthest ? std::max(units, -farthest) : farthest) / unitsPerCell;
}

b2Vec2 toMetres(Vec2 units) {
    return {toMetres(units.x), toMetres(units.y)};
}

Collider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

b2WorldManifold manifoldOf(const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return manifold;
}

/// A box with rounded corners, which serves for both shapes.
struct Outline {
    Vec2 center;
    Vec2 halfCore;
    float radius;

    /// Shapes that only touch do not overlap.
    bool overlaps(const Outline& other) const {
        // The gap between the cores on each axis, negative where they overlap. Two boxes 2 wide
        // with centres 2 apart have a gap of 0 in x and radii of 0, so they only touch. Two
        // circles of radius 1 whose centres differ by (1.5, 1.5) are about 2.12 apart, more than
        // 2, so they miss each other though their bounding boxes cross.
        const Vec2 gap = Vec2{std::abs(center.x - other.center.x), std::abs(center.y - other.center.y)} -
                         halfCore - other.halfCore;
        if (gap.x < 0 && gap.y < 0) return true;
        return Vec2{std::max(gap.x, 0.f), std::max(gap.y, 0.f)}.length() < radius + other.radius;
    }
};

template <class Visit>
void forEachFixtureNear(const b2World& world, const b2AABB& area, Visit visit) {
    struct Query : b2QueryCallback {
        explicit Query(Visit& visitor) : visit(visitor) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, area);
}

template <class T>
void sortUnique(std::vector<T>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace

/// Notes the collisions of a step while Box2D takes it.
class Physics::SolidContacts : public b2ContactListener {
public:
    explicit SolidContacts(std::vector<Pair>& collisions) : collisions_(collisions) {}

private:
    static Body& bodyOf(b2Fixture* fixture) { return *colliderOf(*fixture).body_; }
    static Pair pairOf(b2Contact& contact) {
        return Pair::of(colliderOf(*contact.GetFixtureA()), colliderOf(*contact.GetFixtureB()));
    }
    static bool isFalling(const Body& body) {
        return body.type_ == Body::Type::Dynamic && body.destination_ &&
               body.destination_->y < body.node().position().y;
    }
    static bool isPlacedDynamic(const Body& body) {
        return body.type_ == Body::Type::Dynamic && body.wasPlaced_;
    }

    void BeginContact(b2Contact* contact) override { collisions_.push_back(pairOf(*contact)); }

    /// What was put inside another collider is reported where it is, and pushed out only after that.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // With a `deepOverlap` of 0.2, a separation of -0.05 is left to the solver, while -0.3
        // goes on to the checks below.
        if (manifoldOf(*contact).separations[0] > -deepOverlap) return;
        const Pair pair = pairOf(*contact);
        const bool isNew = std::ranges::find(collisions_, pair) != collisions_.end();
        if (isNew || isPlacedDynamic(*pair.first->body_) || isPlacedDynamic(*pair.second->body_)) {
            collisions_.push_back(pair);
            // Holds for this step only. In the next one the pair is no longer new and `endMove`
            // has cleared `wasPlaced_`, so the solver pushes the two apart, unless code places the
            // body again.
            contact->SetEnabled(false);
        }
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        if (impulse->normalImpulses[0] <= 0) return;
        // The normal points from fixture A to fixture B, so B is the upper one when it rises.
        const float rise = manifoldOf(*contact).normal.y;
        const Body& upper = bodyOf(rise > 0 ? contact->GetFixtureB() : contact->GetFixtureA());
        // The node still has its position from before the step, so a destination below that means
        // falling. `BeginContact` may have noted the same pair; `gatherReports` drops the copy.
        if (std::abs(rise) >= leastSupport && isFalling(upper)) collisions_.push_back(pairOf(*contact));
    }

    std::vector<Pair>& collisions_;
};

Physics::Pair Physics::Pair::of(Collider& a, Collider& b) {
    // The collider that entered the world first comes first, so two colliders give the same pair
    // whichever way round they are passed.
    return a.serial_ < b.serial_ ? Pair{&a, &b} : Pair{&b, &a};
}

bool Physics::Pair::operator<(const Pair& other) const {
    return std::pair(first->serial_, second->serial_) <
           std::pair(other.first->serial_, other.second->serial_);
}

Physics::Physics(Engine& engine)
    : engine_(engine), solidContacts_(std::make_unique<SolidContacts>(collisions_)) {
    for (auto* pairs : {&collisions_, &overlaps_, &earlierOverlaps_}) pairs->reserve(usualPairCount);
    reports_.reserve(usualPairCount);
    createWorld();
}

Physics::~Physics() = default;

void Physics::restart() {
    // With no overlaps remembered, triggers that still overlap are entered anew in the next step.
    // If a listener calls this, the empty `reports_` ends the loop in `deliverReports`.
    overlaps_.clear();
    reports_.clear();
    live_.forEach([this](Body& body) {
        // Bodies and fixtures go with the old world, and `sync` takes a null handle as the sign to
        // create new ones.
        body.handle_ = nullptr;
        for (Collider* collider : body.colliders_) collider->handle_ = nullptr;
        changed_.add(body);
    });
    // A used world would solve its contacts in an order that comes from all that it has ever held.
    createWorld();
    engine_.clock().alignSteps();
}

void Physics::createWorld() {
    world_ = std::make_unique<b2World>(b2Vec2_zero);
    world_->SetAllowSleeping(false);
    world_->SetAutoClearForces(false);
    world_->SetWarmStarting(false);
    world_->SetContactListener(solidContacts_.get());
}

void Physics::add(Body& body) {
    live_.add(body);
    changed_.add(body);
}

void Physics::remove(Body& body) {
    for (auto* roster : {&live_, &changed_, &movable_}) roster->remove(body);
    if (!body.handle_) return;
    // `DestroyBody` frees the fixtures as well, so the colliders only need to forget theirs.
    for (Collider* collider : body.colliders_) forget(*collider);
    world_->DestroyBody(std::exchange(body.handle_, nullptr));
}

void Physics::remove(Collider& collider) {
    if (!collider.handle_) return;
    collider.body_->handle_->DestroyFixture(collider.handle_);
    forget(collider);
}

// Taking the pairs out of `overlaps_` keeps the next step from finding them ended a second time.
// Reports are blanked and not erased, because `turn_` counts by their places in the list.
void Physics::forget(Collider& collider) {
    collider.handle_ = nullptr;
    const std::size_t earlierCount = reports_.size();
    std::erase_if(overlaps_, [&](const Pair& pair) {
        if (!pair.has(collider)) return false;
        const Collider& stays = pair.first == &collider ? *pair.second : *pair.first;
        // The other side hears it go, as it would had the collider moved away.
        if (hasHeardOfEntry(pair, stays)) reports_.push_back({Event::Exited, pair, &stays});
        return true;
    });
    // Only now may entries be blanked, since `hasHeardOfEntry` looks them up above. If the first
    // side of a pair removes the second while hearing of its entry, the first still gets an exit,
    // and the second hears neither. Exits added above lie past `earlierCount` and stay as they
    // are.
    for (std::size_t i = 0; i < earlierCount; ++i) {
        Report& report = reports_[i];
        // The exit of one that left before stands, even if it left again after it came back.
        if (!report.pair.has(collider) || !report.isHeardBy(&collider)) continue;
        if (report.event == Event::Exited && !report.hearer) {
            // It moved away in this step, and left the world after: the other side still hears it go.
            report.hearer = report.pair.first == &collider ? report.pair.second : report.pair.first;
        } else {
            report.pair = {};
        }
    }
}

bool Physics::awaitsExitOf(const Node& root) const {
    for (const Report& report : reports_) {
        for (const Collider* side : {report.pair.first, report.pair.second}) {
            if (!side || side == report.hearer) continue;
            for (const Node* node = &side->node(); node; node = node->parent()) {
                if (node == &root) return true;
            }
        }
    }
    return false;
}

void Physics::drop(const Collider& collider) {
    // The destructors call this so that no report keeps a pointer to a collider that is gone.
    // Unlike in `forget`, an exit meant for the other side is blanked too.
    for (Report& report : reports_) {
        if (report.pair.has(collider)) report.pair = {};
    }
}

bool Physics::hasHeardOfEntry(const Pair& pair, const Collider& side) const {
    // The first collider of report i hears it at turn 2i, the second at 2i + 1. For an entry at
    // place 3 these are turns 6 and 7, so at turn 6 only the first has heard. A pair with no entry
    // in the list dates from an earlier step, and both sides know of it.
    for (std::size_t i = 0; i < reports_.size(); ++i) {
        if (reports_[i].event == Event::Entered && reports_[i].pair == pair)
            return 2 * i + (pair.second == &side ? 1 : 0) <= turn_;
    }
    return true;
}

void Physics::step() {
    // Bullets last, so that it makes no difference whether they were activated before the others or after.
    for (const bool bullets : {false, true}) {
        changed_.forEach([&](Body& body) {
            if (body.isBullet_ == bullets) sync(body);
        });
    }

    collisions_.clear();
    if (Body* traveller = loneTravellerInTheOpen()) {
        traveller->handle_->SetTransform(toMetres(*traveller->destination_), 0);
    } else {
        movable_.forEach([this](Body& body) { beginMove(body); });
        world_->Step(stepSeconds, velocityIterations, positionIterations);
    }
    // Runs whether or not Box2D took a step, and leaves only dynamic bodies in `movable_`. The
    // search for overlaps below starts from those, so at least one side of each pair is dynamic.
    movable_.forEach([this](Body& body) { endMove(body); });

    std::swap(overlaps_, earlierOverlaps_);
    overlaps_.clear();
    movable_.forEach([this](Body& body) {
        for (Collider* collider : body.colliders_) {
            if (collider->handle_) findOverlaps(*collider);
        }
    });
    gatherReports();
    deliverReports();
}

void Physics::sync(Body& body) {
    changed_.remove(body);
    const b2Vec2 position = toMetres(body.node().position());
    if (!body.handle_) {
        // Indexed by `Body::Type`, so both must keep the same order.
        constexpr b2BodyType types[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
        b2BodyDef def;
        def.type = types[static_cast<int>(body.type_)];
        def.position = position;
        def.bullet = body.isBullet_;
        def.fixedRotation = true;
        body.handle_ = world_->CreateBody(&def);
    }
    for (Collider* collider : body.colliders_) sync(*collider);
    // Also tells Box2D of the shapes that were changed in place.
    body.handle_->SetTransform(position, 0);
    // Comes after the colliders are synced, since `needsSolving` looks for those that have a
    // handle.
    body.handle_->SetAwake(needsSolving(body));

    if (body.type_ == Body::Type::Dynamic) {
        // Box2D forgets the mass whenever a fixture goes.
        const b2MassData mass{1, b2Vec2_zero, 0};
        body.handle_->SetMassData(&mass);
    }
    if (body.type_ == Body::Type::Dynamic || body.destination_) movable_.add(body);
}

void Physics::sync(Collider& collider) {
    if (!collider.isLive() || collider.isInert()) return;
    const b2Vec2 half = toMetres(collider.size_ / 2);
    const b2Vec2 center = toMetres(collider.centerInBody());
    const bool isBox = collider.shape_ == Collider::Shape::Box;

    const auto reshape = [&](b2Shape& shape) {
        if (isBox) {
            static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, center, 0);
        } else {
            static_cast<b2CircleShape&>(shape).m_p = center;
            shape.m_radius = half.x;
        }
    };
    // Cleared for a new fixture too, which is built from the current values anyway.
    const bool isReshaped = std::exchange(collider.isReshaped_, false);
    if (collider.handle_) {
        // In place, so that a contact that lasts does not begin again.
        if (isReshaped) reshape(*collider.handle_->GetShape());
        return;
    }

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = isBox ? static_cast<b2Shape&>(box) : circle;
    reshape(shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = 0;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // With an empty mask Box2D makes no contacts for it, so triggers push nothing and are left to
    // `findOverlaps`.
    if (collider.isTrigger_) def.filter.maskBits = 0;
    collider.handle_ = collider.body_->handle_->CreateFixture(&def);
    // A collider that comes back gets a higher number and sorts behind those that stayed.
    collider.serial_ = ++colliderCount_;
}

Body* Physics::loneTravellerInTheOpen() {
    for (const b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) return nullptr;
    }
    Body* active = nullptr;
    int activeCount = 0;
    movable_.forEach([&](Body& body) {
        if (!needsSolving(body)) return;
        active = &body;
        ++activeCount;
    });
    // A solid dynamic body at rest counts as well, so a second one rules the shortcut out. At a
    // count of 0 `active` is null, which is why the count is tested first.
    if (activeCount != 1 || !active->destination_) return nullptr;

    const b2Vec2 way = toMetres(*active->destination_) - active->handle_->GetPosition();
    bool isOpen = true;
    for (const b2Fixture* own = active->handle_->GetFixtureList(); own; own = own->GetNext()) {
        b2AABB swept = own->GetAABB(0);
        // Covers the start, the end and what lies between: a box from 0 to 1 with a way of 3 gives
        // 0 to 4. On a slanting way it covers more than the path, which at worst costs a full
        // step.
        swept.Combine({swept.lowerBound + way, swept.upperBound + way});
        forEachFixtureNear(*world_, swept, [&](b2Fixture& fixture) {
            const Collider& other = colliderOf(fixture);
            if (other.body_ != active && !other.isTrigger_ && b2TestOverlap(swept, fixture.GetAABB(0)))
                isOpen = false;
        });
    }
    return isOpen ? active : nullptr;
}

bool Physics::needsSolving(const Body& body) {
    const auto isSolid = [](const Collider* collider) { return collider->handle_ && !collider->isTrigger_; };
    return body.destination_ ||
           (body.type_ == Body::Type::Dynamic && std::ranges::any_of(body.colliders_, isSolid));
}

void Physics::beginMove(Body& body) {
    if (!body.destination_) return;
    // The velocity that covers the whole way in one step: 0.5 metres in a step of 0.02 seconds
    // would take 25 metres a second.
    body.handle_->SetLinearVelocity((1 / stepSeconds) *
                                    (toMetres(*body.destination_) - body.handle_->GetPosition()));
}

void Physics::endMove(Body& body) {
    body.handle_->SetLinearVelocity(b2Vec2_zero);
    body.wasPlaced_ = false;
    const std::optional<Vec2> destination = std::exchange(body.destination_, std::nullopt);
    if (body.type_ != Body::Type::Dynamic) {
        // Nothing stops it, so it arrives exactly, without the rounding of a step.
        if (destination) body.node().setPosition(*destination);
        movable_.remove(body);
    } else if (const b2Vec2 reached = body.handle_->GetPosition();
               reached != toMetres(body.node().position())) {
        // Unwatched, since `nodeMoved` would mark the body as placed by code. A body that did not
        // move does not get here, so its node is spared the rounding of a conversion to metres and
        // back.
        body.node().setPositionUnwatched(Vec2{reached.x, reached.y} * unitsPerCell);
    }
}

void Physics::findOverlaps(Collider& seeker) {
    const auto outlineOf = [](const Collider& collider) {
        const Vec2 center = collider.body_->node().position() + collider.centerInBody();
        return collider.shape_ == Collider::Shape::Box ? Outline{center, collider.size_ / 2, 0}
                                                       : Outline{center, {}, collider.size_.x / 2};
    };
    const Outline outline = outlineOf(seeker);
    forEachFixtureNear(*world_, seeker.handle_->GetAABB(0), [&](b2Fixture& fixture) {
        Collider& other = colliderOf(fixture);
        // Solid pairs are left to Box2D, and colliders of one body do not meet.
        if (other.body_ != seeker.body_ && (seeker.isTrigger_ || other.isTrigger_) &&
            outline.overlaps(outlineOf(other))) {
            overlaps_.push_back(Pair::of(seeker, other));
        }
    });
}

void Physics::gatherReports() {
    sortUnique(collisions_);
    // The binary searches below need sorted lists. `earlierOverlaps_` was sorted in the last step,
    // and `forget` keeps its order.
    sortUnique(overlaps_);
    // The exits of colliders that left the world since the last step stay first.
    for (const Pair& pair : collisions_) reports_.push_back({Event::Collided, pair});
    // If the pairs were {1, 2} and {1, 3} and are now {1, 3} and {1, 4}, then {1, 2} is reported
    // as exited, {1, 3} as stayed and {1, 4} as entered.
    for (const Pair& pair : earlierOverlaps_) {
        if (!std::binary_search(overlaps_.begin(), overlaps_.end(), pair))
            reports_.push_back({Event::Exited, pair});
    }
    for (const Pair& pair : overlaps_) {
        const bool lasts = std::binary_search(earlierOverlaps_.begin(), earlierOverlaps_.end(), pair);
        reports_.push_back({lasts ? Event::Stayed : Event::Entered, pair});
    }
}

void Physics::deliverReports() {
    // Read anew for each side: any listener may take colliders away, or restart everything.
    // A collider that leaves the world meanwhile adds its exits, which are heard in this step too.
    for (turn_ = 0; turn_ / 2 < reports_.size(); ++turn_) {
        // A copy, since a listener may make `reports_` grow and so move its contents. Turns 0 and
        // 1 both read report 0, with the sides swapped at turn 1.
        const Report report = reports_[turn_ / 2];
        auto [own, other] = report.pair;
        if (turn_ % 2) std::swap(own, other);
        if (!report.isHeardBy(own) || !own->listener_) continue;
        ContactListener& listener = *own->listener_;
        switch (report.event) {
        case Event::Collided: listener.collisionEntered({*own, *other}); break;
        case Event::Entered: listener.triggerEntered(*other); break;
        case Event::Stayed: listener.triggerStayed(*other); break;
        case Event::Exited: listener.triggerExited(*other); break;
        }
    }
    reports_.clear();
}

}  // namespace vantor
