/*
 * Runs particle systems for set times and counts what the renderer draws. The scene holds nothing
 * else to draw, so the number of sprites is the number of living particles.
 */
#include "draw/Easel.h"
#include "engine/ParticleSystem.h"

namespace vantor {
namespace {

struct ParticleSystemTest : test::Easel {
    void wait(Seconds time) {
        // The 1 ms of slack absorbs rounding from the repeated subtraction, which could otherwise
        // add a frame.
        for (; time > 1ms; time -= 50ms) engine.runFrame(50ms);
    }
    int particles() {
        renderer.draw();
        return renderer.statistics().sprites;
    }
};

TEST_F(ParticleSystemTest, PlaysUntilItsLastChildIsDoneAndStandsStillInAPause) {
    auto& system = show(R"("ParticleSystem": {"sprite": "disc", "burst": 5, "lifetime": 0.5}, "children": [
        {"name": "late", "ParticleSystem": {"sprite": "disc", "burst": 2, "delay": 0.6, "lifetime": 0.5}}])")
                       .at<ParticleSystem>();
    engine.clock().setTimeScale(0);
    wait(2s);
    EXPECT_EQ(particles(), 5);

    engine.clock().setTimeScale(1);
    wait(0.8s);
    // At 0.8 s the first five are gone, having lived 0.5 s. The child's two, born at 0.6 s, live
    // until 1.1 s, which the next wait passes at 1.15 s.
    EXPECT_EQ(particles(), 2);
    EXPECT_TRUE(system.isPlaying());
    wait(0.35s);
    EXPECT_FALSE(system.isPlaying());

    system.play();
    EXPECT_EQ(particles(), 5);
    system.node().setActive(false);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(engine.random().next(), Random().next()) << "an effect took one of the game's numbers";
}

TEST_F(ParticleSystemTest, ALoopKeepsItsNumberAndDiesAwayWhenStopped) {
    auto& system = show(R"("ParticleSystem": {"sprite": "disc", "rate": 10, "burst": 3, "duration": 2,
        "loop": true, "realTime": true})")
                       .at<ParticleSystem>();
    engine.clock().setTimeScale(0);
    wait(20.25s);
    // At 20.25 s the burst of 3 from the round begun at 20 s is alive, next to the 10 that the
    // rate added in the last second.
    EXPECT_EQ(particles(), 13);
    system.stop();
    wait(0.8s);
    EXPECT_EQ(particles(), 2);
    wait(0.25s);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, AParticleFliesWithItsNodeButFallsDownTheScreen) {
    // After 1 s the flight gives 100 to the right and gravity gives 200 / 2 = 100 down. A drag of
    // 2 leaves 100 * (1 - e^-2) / 2 = 43.2 and 100 - 43.2 = 56.8.
    const std::pair<float, Vec2> offsets[] = {{0.f, {100, 100}}, {2.f, {43.2f, 56.8f}}};
    for (const auto& [drag, offset] : offsets) {
        show(fmt::format(R"("rotation": -90, "ParticleSystem": {{"sprite": "square", "burst": 1, "spread": 0,
            "speed": 100, "gravity": [0, -200], "drag": {}, "lifetime": 2, "alphaOverLife": [1],
            "startSize": 10, "sizeOverLife": [1, 3]}})",
                         drag))
            .at<ParticleSystem>()
            .setStartColor({1, 0, 0});
        wait(1s);
        const Picture shot = renderer.shoot();
        EXPECT_LT(distance(inkOf(shot).center(), Vec2{200, 360} + offset), 2) << drag;
        // Halfway through its life the particle has doubled in size, from 10 to 20, and covers 20
        // * 20 = 400 pixels.
        EXPECT_NEAR(count(shot, red), 400, 45) << drag;
    }
}

}  // namespace
}  // namespace vantor
