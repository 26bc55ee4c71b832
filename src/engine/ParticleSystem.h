#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/ui/Widget.h"

namespace vantor {

struct SpriteInfo;

/// Throws out small sprites, which move with its node. A particle is a function of its number and its age,
/// so the system does no work unless it is drawn, and it never takes a number from the engine's generator.
///
/// Properties. A range is `[low, high]`, from which each particle picks, or one number. A curve is a list of
/// values spread evenly over a particle's life. Lengths are in units, times in seconds, angles in degrees.
/// - "sprite": what a particle looks like; it has to be there.
/// - "burst" (0): particles at the start. "rate" (0): particles a second, for "duration" (0).
/// - "loop" (false): the rate goes on, and the burst comes again after each "duration", until `stop`.
/// - "delay" (0): from `play` to the start.
/// - "autoPlay" (true): plays each time its node is activated.
/// - "realTime" (false): goes on while the game is paused.
/// - "lifetime" (range, 1).
/// - "area" (`[width, height]`, 0): particles start anywhere in this box around the node, and then
///   "radius" (range, 0) further along their direction.
/// - "direction" (90, up; 0 is right) and "spread" (360): the middle and the whole width of the fan.
///   "even" (false) spaces a burst evenly over the fan.
/// - "speed" (range, 0); a negative one with a "radius" draws particles inward.
/// - "gravity" (`[x, y]`, 0): an acceleration that keeps its direction on screen when the node is turned.
/// - "drag" (0): speed falls to 1/e of itself in 1/drag seconds.
/// - "startSize" (range; the sprite's width): the width. "aspect" (1) multiplies the sprite's natural height.
/// - "sizeOverLife" (curve, `[1]`) and "alphaOverLife" (curve, `[1, 0]`): factors.
/// - "angle" (range, 0) and "spin" (range, degrees a second, 0). With "faceMotion" (false) the sprite's right
///   side points the way that it moves, and these are added.
/// - "colors" (list, white): each particle picks one. "colorOverLife" (curve of colours) multiplies it.
/// - A widget's "depth", and its "color", which multiplies everything.
/// - "tintable" (true): false keeps the colours in spite of `setStartColor`.
class ParticleSystem : public Widget {
public:
    /// Starts afresh. Like all that follows, this includes the systems on the nodes below.
    void play();
    /// Emits no more; the particles that are out live to their end.
    void stop();
    /// Stops, and removes the particles at once.
    void clear();
    /// True while there are particles, or more to come. Deactivating the node clears them.
    bool isPlaying() const;
    /// Takes the place of "colors".
    void setStartColor(Color startColor);

    void draw(Canvas& canvas) const override;
    bool hasMovingParts() const override { return true; }

private:
    struct Range {
        float low = 0;
        float high = 0;
    };

    void load(const Properties& properties) override;
    void activated() override;
    void deactivated() override;

    void restart();
    /// Seconds since the first particle was due.
    double elapsed() const;
    bool hasParticles() const;
    void drawParticle(Canvas& canvas, std::uint64_t number, float age, std::optional<float> placeInFan,
                      Vec2 gravity) const;

    const SpriteInfo* sprite_ = nullptr;
    int burst_ = 0;
    float rate_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    bool loops_ = false;
    bool playsAutomatically_ = true;
    bool usesRealTime_ = false;
    Range lifetime_{1, 1};
    Vec2 area_;
    Range radius_;
    float direction_ = 90;
    float spread_ = 360;
    bool isEven_ = false;
    Range speed_;
    Vec2 gravity_;
    float drag_ = 0;
    Range startSize_;
    float aspect_ = 1;
    std::vector<float> sizeOverLife_{1};
    std::vector<float> alphaOverLife_{1, 0};
    Range angle_;
    Range spin_;
    bool facesMotion_ = false;
    std::vector<Color> colors_{Color{}};
    std::vector<Color> colorOverLife_{Color{}};
    bool isTintable_ = true;

    std::optional<Seconds> playedAt_;
    /// Seconds from the start to the end of the emission.
    double emitsFor_ = 0;
    std::uint64_t seed_ = 0;
};

}  // namespace vantor
