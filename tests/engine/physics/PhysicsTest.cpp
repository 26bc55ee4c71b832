/*
 * Moves bodies through a small world and checks which contacts are reported, in which step and in
 * which order. The make method writes components to a file, loads it as a template and points each
 * Ear in it to the shared list; step runs one fixed step and empties that list, so an expectation
 * covers what was reported since the step before. The sizes explain the numbers: half of a 48
 * block plus the ball's radius of 11 puts the centres 35 apart when the ball touches a side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Paths.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes down what it hears.
struct Ear : Component, ContactListener {
    std::vector<std::string>* heard = nullptr;
    std::function<void()> then;

    void note(const std::string& what, const Collider& other) {
        heard->push_back(node().name() + " " + what + " " + other.node().name());
        // Runs after the entry is written, so whatever it changes can affect only later reports.
        if (then) then();
    }
    void collisionEntered(const Collision& hit) override {
        // When the collider sits on a child of the listening node, the child's name goes in too,
        // as in "mine spikes hit by ball".
        note(&hit.own.node() == &node() ? "hit by" : hit.own.node().name() + " hit by", hit.other);
    }
    void triggerEntered(Collider& other) override { note("entered by", other); }
    void triggerStayed(Collider& other) override { note("holds", other); }
    void triggerExited(Collider& other) override { note("left by", other); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine.templates().add<Ear>(); }

    Node& make(const std::string& name, Vec2 position, const std::string& components) {
        folder.write(name + ".json", "{" + components + "}");
        Node& node = engine.templates().require(name, engine.scene());
        node.setPosition(position);
        node.forEach([this](Node& part) {
            if (auto* ear = part.get<Ear>()) ear->heard = &heard;
        });
        return node;
    }
    Node& block(const std::string& name, Vec2 position) {
        return make(name, position, R"("Body": {}, "BoxCollider": {"size": 48}, "Ear": {})");
    }
    Node& makeBall(Vec2 position) {
        return make("ball", position,
                    R"("Body": {"type": "dynamic", "bullet": true}, "CircleCollider": {"radius": 11})");
    }
    /// Takes a step, and returns what was heard since the last one.
    std::vector<std::string> step() {
        engine.runFrame(Clock::fixedStep);
        return std::exchange(heard, {});
    }
    std::vector<std::string> move(Node& node, Vec2 by) {
        node.at<Body>().moveTo(node.position() + by);
        return step();
    }

    test::TempFolder folder;
    // Reads the folder's path while it is constructed, so the folder must be declared first.
    Engine engine{{.resourceFolder = folder.path().string()}};
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, AMoveLastsOneStepAndAPlacementCancelsIt) {
    Node& ball = makeBall({});
    move(ball, {10, -20});
    step();
    EXPECT_LT(distance(ball.position(), {10, -20}), 0.001);

    ball.at<Body>().moveTo({50, 50});
    ball.setPosition({1, 2});
    step();
    EXPECT_EQ(ball.position(), (Vec2{1, 2}));
}

TEST_F(PhysicsTest, BothBlocksAtASeamReportInTheOrderOfTheirActivationWithTheBallWhereItTouches) {
    Node& ball = makeBall({24, 60});
    Node& left = block("left", {0, 0});
    block("right", {48, 0});
    // From 60 the target is -30, beyond the far side of the blocks, yet the ball must stop on top
    // at 24 + 11 = 35.
    EXPECT_THAT(move(ball, {0, -90}), ElementsAre("left hit by ball", "right hit by ball"));
    EXPECT_NEAR(ball.position().y, 35, 0.5);

    // Switching left off and on makes it the later of the two, so the order follows activation,
    // not creation or position.
    left.setActive(false);
    left.setActive(true);
    ball.setPosition({24, 60});
    EXPECT_THAT(move(ball, {0, -90}), ElementsAre("right hit by ball", "left hit by ball"));
}

TEST_F(PhysicsTest, ALastingContactReportsAgainOnlyWhileItHoldsUpAFallingBall) {
    block("block", {});
    Node& ball = makeBall({0, 40});
    // Each move presses the ball down onto the block's top and is reported anew, while the
    // sideways move after the loop is not.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(move(ball, {0, -10}), ElementsAre("block hit by ball"));
    EXPECT_THAT(move(ball, {1, 0}), IsEmpty());

    // Now the ball meets the left side, where it touches at x = -24 - 11 = -35. The first touch is
    // reported, but a side holds nothing up, so pressing on is not.
    ball.setPosition({-45, 10});
    EXPECT_THAT(move(ball, {15, -2}), ElementsAre("block hit by ball"));
    EXPECT_THAT(move(ball, {15, -2}), IsEmpty());
}

TEST_F(PhysicsTest, AListenerThatDeactivatesOrRestartsEndsWhatWasStillToBeReported) {
    Node& ball = makeBall({});
    Ear& first = block("first", {0, 0}).at<Ear>();
    Node& second = block("second", {48, 0});
    const std::function<void()> interruptions[] = {
        [&] {
            second.setActive(false);
            second.setActive(true);
        },
        [&] { engine.get<Physics>().restart(); },
    };
    for (const auto& interruption : interruptions) {
        first.then = interruption;
        ball.setPosition({24, 60});
        // The ball touches both blocks at once. The interruption comes with the first report and
        // drops the second, and that pair must then count as new in the next step.
        EXPECT_THAT(move(ball, {0, -40}), ElementsAre("first hit by ball"));
        first.then = nullptr;
        EXPECT_THAT(step(), ::testing::Contains("second hit by ball")) << "its pair was forgotten";
    }
}

TEST_F(PhysicsTest, WhatIsPutIntoAnotherReportsOnTheNextStepBeforeItIsPushedOut) {
    Node& ball = makeBall({});
    auto& box = block("block", {200, 0}).at<BoxCollider>();
    const auto expectReportInPlace = [&](const char* how) {
        EXPECT_THAT(heard, IsEmpty()) << how;
        EXPECT_THAT(step(), ElementsAre("block hit by ball")) << how;
        // The report comes before the two are separated. From y = 5 the shortest way out is 30 up,
        // to 35, against 40 down or 35 to a side.
        EXPECT_EQ(ball.position(), (Vec2{200, 5})) << how;
        for (int i = 0; i < 20; ++i) EXPECT_THAT(step(), IsEmpty()) << how;
        EXPECT_NEAR(ball.position().y, 35, 1) << how;
    };
    const auto enterUnheard = [&] {
        // The box has no effect at this spot for now, so the ball goes in without a report, and
        // the change that follows must be what causes one.
        ball.setPosition({200, 5});
        EXPECT_THAT(step(), IsEmpty());
    };
    step();
    ball.setPosition({200, 5});
    expectReportInPlace("placed");
    // The ball still touches the block from before, but a placement starts the contact afresh.
    ball.setPosition({200, 5});
    expectReportInPlace("placed while touching");

    box.setEnabled(false);
    enterUnheard();
    box.setEnabled(true);
    expectReportInPlace("enabled");

    box.setSize({});
    enterUnheard();
    box.setSize({48, 48});
    expectReportInPlace("grown from nothing");

    box.setOffset({0, -100});
    enterUnheard();
    box.setOffset({});
    expectReportInPlace("reshaped");
}

TEST_F(PhysicsTest, AChildReportsToItsBodyUnlessItListensItself) {
    // The spikes have no Ear and report to the one on their body, while line has its own, and then
    // mine hears nothing.
    make("mine", {}, R"("Body": {}, "Ear": {}, "children": [
        {"name": "spikes", "position": [0, 100], "BoxCollider": {"size": 20}},
        {"name": "line", "BoxCollider": {"size": 20, "offset": [100, 0]}, "Ear": {}}])");
    Node& ball = makeBall({0, 130});
    EXPECT_THAT(move(ball, {0, -20}), ElementsAre("mine spikes hit by ball"));
    ball.setPosition({100, 30});
    EXPECT_THAT(move(ball, {0, -20}), ElementsAre("line hit by ball"));
}

TEST_F(PhysicsTest, ATriggerHearsOfEntryStayAndExitInTheStepOfTheMove) {
    block("zone", {}).at<Collider>().setTrigger(true);
    Node& ball = makeBall({-40, 0});
    EXPECT_THAT(move(ball, {10, 0}), ElementsAre("zone entered by ball"));
    EXPECT_THAT(move(ball, {30, 0}), ElementsAre("zone holds ball"));
    // At (33, 33) the ball's centre is 9 and 9 away from the zone's corner at (24, 24), a distance
    // of about 12.7, which is more than the radius of 11 although the ball's bounding square still
    // overlaps the zone.
    EXPECT_THAT(move(ball, {33, 33}), ElementsAre("zone left by ball")) << "the ball is round";

    EXPECT_THAT(move(ball, {-10, -10}), ElementsAre("zone entered by ball"));
    ball.setActive(false);
    EXPECT_THAT(step(), ElementsAre("zone left by ball"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerHearsWhatLeavesTheWorldGoAndWhatLeftHearsNothing) {
    Node& plate =
        make("plate", {}, R"("Body": {"type": "dynamic"}, "BoxCollider": {"size": 44, "trigger": true},
                                      "Ear": {})");
    Node* block = nullptr;
    // Puts a new block onto the plate and lets the entry pass unchecked, so a case starts with
    // both holding each other. The plate reports first because it was activated earlier.
    const auto restore = [&] {
        if (block) block->destroy();
        block = &this->block("block", {});
        step();
        EXPECT_THAT(step(), ElementsAre("plate holds block", "block holds plate"));
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"deactivated", [&] { block->setActive(false); }},
        {"disabled", [&] { block->at<Collider>().setEnabled(false); }},
        {"shrunk to nothing", [&] { block->at<BoxCollider>().setSize({}); }},
        {"made a trigger", [&] { block->at<Collider>().setTrigger(true); }},
    };
    for (const auto& [how, leave] : ways) {
        restore();
        leave();
        EXPECT_THAT(step(), ::testing::Contains("plate left by block")) << how;
    }

    // Leaving and returning between two steps must not pass for staying, and the block, being the
    // one that left, does not hear of its own exit.
    restore();
    block->setActive(false);
    block->setActive(true);
    EXPECT_THAT(step(),
                ElementsAre("plate left by block", "plate entered by block", "block entered by plate"))
        << "an exit from before the step comes first";

    restore();
    // Fires on the plate's first report, so the block is gone before its own "holds plate" is due.
    // It runs again on the exit, when the block is already inactive.
    plate.at<Ear>().then = [&] { block->setActive(false); };
    EXPECT_THAT(step(), ElementsAre("plate holds block", "plate left by block"))
        << "in the step in which it left";
    plate.at<Ear>().then = nullptr;
    EXPECT_THAT(step(), IsEmpty());

    restore();
    plate.setPosition({100, 0});
    step();
    // The plate leaves during its own report, before the block has heard of the entry, so the
    // block must not hear of an exit later.
    plate.at<Ear>().then = [&] { plate.setActive(false); };
    plate.setPosition({});
    EXPECT_THAT(step(), ElementsAre("plate entered by block")) << "no exit for an entry that was not heard";
    plate.at<Ear>().then = nullptr;
    EXPECT_THAT(step(), IsEmpty());
    plate.setActive(true);

    restore();
    block->setActive(false);
    plate.setActive(false);
    EXPECT_THAT(step(), IsEmpty()) << "both left";
    plate.setActive(true);

    restore();
    block->destroy();
    block = nullptr;
    // A frame of no length takes no physics step. The exit has to wait for the next step and must
    // still be able to name the destroyed block.
    engine.runFrame(Seconds(0));
    EXPECT_THAT(step(), ElementsAre("plate left by block")) << "destroyed in a frame without a step";
    EXPECT_THAT(step(), IsEmpty());

    restore();
    Node& wall = this->block("wall", {300, 0});
    Node& ball = makeBall({240, 0});
    step();
    // Two reasons to leave meet in one step, the move away and the switching off, and the plate
    // must hear of one exit.
    wall.at<Ear>().then = [&] { block->setActive(false); };
    block->setPosition({100, 0});
    EXPECT_THAT(move(ball, {30, 0}), ElementsAre("wall hit by ball", "plate left by block"))
        << "moved away, and left the world later in the same step";
    wall.at<Ear>().then = nullptr;
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(PhysicsTest, OnlyADynamicTriggerMeetsBlocksAndNotThoseInTheNextCell) {
    const std::string trigger = R"("BoxCollider": {"size": 48, "trigger": true})";
    // This trigger and the block overlap completely, but neither body is dynamic, so nothing is
    // reported.
    make("static", {}, R"("Body": {}, )" + trigger);
    block("block", {});
    // At 48 the edges just meet at 24, which does not count as touching; at 47 they overlap by 1.
    Node& plate = make("plate", {48, 0}, R"("Body": {"type": "dynamic"}, )" + trigger);
    EXPECT_THAT(step(), IsEmpty());
    plate.setPosition({47, 0});
    EXPECT_THAT(step(), ElementsAre("block entered by plate"));
    EXPECT_EQ(plate.position(), (Vec2{47, 0}));
}

TEST_F(PhysicsTest, AKinematicBodyArrivesExactlyAndPushesTheBall) {
    Node& lift = make("lift", {0.1f, 0}, R"("Body": {"type": "kinematic"}, "BoxCollider": {"size": 48})");
    Node& ball = makeBall({0, 50});
    move(lift, {0, 48});
    step();
    EXPECT_EQ(lift.position(), (Vec2{0.1f, 48}));
    // The lift's top ends at 48 + 24 = 72, and the ball must lie 11 above that.
    EXPECT_NEAR(ball.position().y, 48 + 35, 1);
}

TEST_F(PhysicsTest, SurvivesNumbersThatAreNoPlaceAndNoSize) {
    Node& ball = makeBall({});
    Node& wall = block("wall", {});
    // Each value serves as a target, a size, a radius, an offset and a position. The loop expects
    // no particular reports; the lines after it check that the same ball still collides once its
    // numbers are good again.
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38f, -1.f, 1e-30f}) {
        move(ball, {bad, bad});
        wall.at<BoxCollider>().setSize({bad, 48});
        ball.at<CircleCollider>().setRadius(bad);
        move(ball, {1, -1});
        wall.at<Collider>().setOffset({bad, 0});
        wall.setPosition({bad, bad});
        ball.setPosition({bad, bad});
        move(ball, {1, -1});
    }
    ball.setPosition({0, 40});
    ball.at<CircleCollider>().setRadius(11);
    wall.destroy();
    block("floor", {});
    EXPECT_THAT(move(ball, {0, -10}), ElementsAre("floor hit by ball"));
}

}  // namespace
}  // namespace vantor
