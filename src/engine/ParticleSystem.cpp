/*
 * Draws particle effects without storing a single particle: each one is computed anew in each
 * frame from its number, its age and the seed of the run. `restart` notes the starting time, the
 * length of emission and a seed; `draw` works out which numbers may still be alive, and
 * `drawParticle` rebuilds each from them. Playing, stopping, clearing and tinting reach all nodes
 * below as well, through the first system on each.
 */
#include "engine/ParticleSystem.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Sprites.h"

namespace vantor {
namespace {

/// Apart from the engine's generator, so that an effect never changes what happens in the game.
struct EffectSeeds {
    Random random;
};

template <class Visit>
void forEachSystem(Node& root, Visit visit) {
    root.forEach([&](Node& node) {
        if (auto* system = node.get<ParticleSystem>()) visit(*system);
    });
}

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

// Spreads the values evenly over `t` from 0 to 1. For {0, 1, 0} at 0.75, `place` is 1.5, halfway
// between the second and third value, which gives 0.5. A single value holds throughout. The curve
// must not be empty, which `load` sees to for lists it reads.
template <class T>
T sample(const std::vector<T>& curve, float t) {
    const int last = static_cast<int>(curve.size()) - 1;
    const float place = t * static_cast<float>(last);
    const int before = std::clamp(toInt(place), 0, last);
    return mix(curve[before], curve[std::min(before + 1, last)], place - static_cast<float>(before));
}

struct Motion {
    Vec2 offset;
    Vec2 velocity;
};

/// Solves v' = gravity - drag * v.
Motion motionAt(float age, Vec2 velocity, Vec2 gravity, float drag) {
    // The general solution divides by the drag, so near zero the plain parabola takes over.
    if (drag < 0.01f) return {velocity * age + gravity * (age * age / 2), velocity + gravity * age};
    const Vec2 terminal = gravity / drag;
    // The share of the difference from the terminal velocity that is left at this age: 1 at birth,
    // falling toward 0.
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag),
            terminal + (velocity - terminal) * left};
}

}  // namespace

void ParticleSystem::play() {
    forEachSystem(node(), [](ParticleSystem& system) { system.restart(); });
}

void ParticleSystem::stop() {
    forEachSystem(node(), [](ParticleSystem& system) {
        if (!system.playedAt_) return;
        // Ends emission now but leaves the clock running, so that particles already out live to
        // their end. A negative time means that the delay has not passed and nothing was emitted,
        // so the run is dropped.
        system.emitsFor_ = std::min(system.emitsFor_, system.elapsed());
        if (system.emitsFor_ < 0) system.playedAt_.reset();
    });
}

void ParticleSystem::clear() {
    forEachSystem(node(), [](ParticleSystem& system) { system.playedAt_.reset(); });
}

bool ParticleSystem::isPlaying() const {
    bool any = false;
    forEachSystem(node(), [&](const ParticleSystem& system) { any = any || system.hasParticles(); });
    return any;
}

void ParticleSystem::setStartColor(Color startColor) {
    forEachSystem(node(), [&](ParticleSystem& system) {
        if (system.isTintable_) system.colors_.assign(1, startColor);
    });
}

void ParticleSystem::draw(Canvas& canvas) const {
    if (!sprite_ || !hasParticles()) return;
    const double now = elapsed();
    // Whatever was born before this has outlived even the longest lifetime and need not be
    // computed.
    const double earliest = std::max(0.0, now - lifetime_.high);
    const double latest = std::min(now, emitsFor_);
    if (latest < 0) return;
    // Turned back by the node's rotation, so that turning the node does not turn the fall of its
    // particles.
    const Vec2 gravity = rotated(gravity_, -node().sceneTransform().rotation);

    // Bursts take the even numbers and the steady stream the odd ones.
    const bool repeats = loops_ && duration_ > 0;
    // With a duration of 2, a longest lifetime of 3 and 7 seconds elapsed, `earliest` is 4 and
    // bursts 2 and 3 are drawn. Without repeats there is only burst 0.
    const int lastBurst = repeats ? toInt(latest / duration_) : 0;
    // Four particles in a full circle stand at 0, 0.25, 0.5 and 0.75, since 1 would fall on 0
    // again. In a narrower fan they have three gaps and reach both edges. The `max` avoids
    // dividing by zero for a single particle.
    const int gaps = spread_ >= 360 ? burst_ : std::max(1, burst_ - 1);
    for (int burst = repeats ? toInt(earliest / duration_) : 0; burst <= lastBurst; ++burst) {
        const auto age = static_cast<float>(now - static_cast<double>(burst) * duration_);
        for (int i = 0; i < burst_; ++i) {
            const auto place = isEven_ ? std::optional(static_cast<float>(i) / gaps) : std::nullopt;
            drawParticle(canvas, (static_cast<std::uint64_t>(burst) * burst_ + i) * 2, age, place, gravity);
        }
    }
    // Particle `i` is born at `i / rate_`. At a rate of 10, with `earliest` 1.25 and `latest` 2,
    // this draws 13 to 19.
    for (double i = std::ceil(earliest * rate_); rate_ > 0 && i < latest * rate_; ++i) {
        drawParticle(canvas, static_cast<std::uint64_t>(i) * 2 + 1, static_cast<float>(now - i / rate_),
                     std::nullopt, gravity);
    }
}

void ParticleSystem::load(const Properties& properties) {
    Widget::load(properties);
    const auto readRange = [&](std::string_view key, Range& range) {
        // The ends may come in either order: 5 and 2 make the range from 2 to 5.
        if (Vec2 ends; properties.read(key, ends))
            range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    };
    const auto readList = [&](std::string_view key, auto& list) {
        if (properties.read(key, list) && list.empty()) properties.fail(key, "is empty");
    };

    std::string sprite;
    properties.read("sprite", sprite);
    sprite_ = engine().get<Sprites>().find(sprite);
    if (!sprite_) properties.fail("sprite", "names no sprite: \"" + sprite + "\"");
    // The sprite's own width is the default, so this has to precede the reading of "startSize".
    startSize_ = {sprite_->size.x, sprite_->size.x};

    properties.read("burst", burst_);
    properties.read("rate", rate_);
    properties.read("duration", duration_);
    properties.read("loop", loops_);
    properties.read("delay", delay_);
    properties.read("autoPlay", playsAutomatically_);
    properties.read("realTime", usesRealTime_);
    readRange("lifetime", lifetime_);
    properties.read("area", area_);
    readRange("radius", radius_);
    properties.read("direction", direction_);
    properties.read("spread", spread_);
    properties.read("even", isEven_);
    readRange("speed", speed_);
    properties.read("gravity", gravity_);
    properties.read("drag", drag_);
    readRange("startSize", startSize_);
    properties.read("aspect", aspect_);
    readList("sizeOverLife", sizeOverLife_);
    readList("alphaOverLife", alphaOverLife_);
    readRange("angle", angle_);
    readRange("spin", spin_);
    properties.read("faceMotion", facesMotion_);
    readList("colors", colors_);
    readList("colorOverLife", colorOverLife_);
    properties.read("tintable", isTintable_);
}

void ParticleSystem::activated() {
    if (playsAutomatically_) restart();
}

void ParticleSystem::deactivated() {
    playedAt_.reset();
}

void ParticleSystem::restart() {
    if (!node().isActive()) return;
    playedAt_ = usesRealTime_ ? engine().clock().realNow() : engine().clock().now();
    // A pure burst emits for 0 seconds: `latest` is then 0 in `draw`, which still covers burst 0.
    emitsFor_ = loops_ ? std::numeric_limits<double>::infinity() : rate_ > 0 ? duration_ : 0;
    // A new seed makes each run differ, while the frames within one run agree.
    seed_ = engine().get<EffectSeeds>().random.next();
}

double ParticleSystem::elapsed() const {
    const Seconds now = usesRealTime_ ? engine().clock().realNow() : engine().clock().now();
    // Negative until the delay has passed. Requires `playedAt_` to be set.
    return (now - *playedAt_).count() - delay_;
}

bool ParticleSystem::hasParticles() const {
    // Also true during the delay, so a system that is still waiting counts as playing.
    return playedAt_ && elapsed() < emitsFor_ + lifetime_.high;
}

void ParticleSystem::drawParticle(Canvas& canvas, std::uint64_t number, float age,
                                  std::optional<float> placeInFan, Vec2 gravity) const {
    // Seeded by the particle's number, so the same picks come out in each frame. Their order and
    // count must not depend on the age, or a particle would change its looks in flight.
    Random random(Random(seed_ + number).next());
    const auto pick = [&](Range range) { return random.between(range.low, range.high); };
    const float lifetime = pick(lifetime_);
    if (age < 0 || age >= lifetime) return;
    const float life = age / lifetime;

    // Direction 90 with spread 60 covers 60 to 120 degrees. The argument of `value_or` is
    // evaluated even when a place is given, so an even fan uses up as many picks as a random one.
    const float heading = direction_ + spread_ * (placeInFan.value_or(pick({0, 1})) - 0.5f);
    const Vec2 forward = rotated({1, 0}, heading);
    Vec2 origin = area_ * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    origin += forward * pick(radius_);
    const Motion motion = motionAt(age, forward * pick(speed_), gravity, drag_);

    float degrees = pick(angle_);
    degrees += pick(spin_) * age;
    if (facesMotion_) {
        // A zero velocity has no direction, so the particle faces the way it was sent out.
        const Vec2 way = motion.velocity == Vec2{} ? forward : motion.velocity;
        degrees += std::atan2(way.y, way.x) * (180 / std::numbers::pi_v<float>);
    }

    const float width = pick(startSize_) * sample(sizeOverLife_, life);
    // The height follows from the sprite's proportions, stretched by `aspect_`: a 20 by 10 sprite
    // at width 40 and aspect 1 is 20 high.
    const Vec2 extent{width, width * aspect_ * sprite_->size.y / sprite_->size.x};
    const Color tint = colors_[random.below(static_cast<int>(colors_.size()))] *
                       sample(colorOverLife_, life) * color.faded(sample(alphaOverLife_, life));
    canvas.drawSprite(*sprite_, Rect::around(origin + motion.offset, extent), tint, degrees);
}

}  // namespace vantor
