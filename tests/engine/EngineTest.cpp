/*
 * Checks the order in which a frame does its work, by having probes write a line for each hook
 * into a log that the tests compare. onStep and onUpdate let a test act from inside a frame, and
 * frame() runs one and hands back what was logged, which empties the log. The default frame of 20
 * ms is as long as one fixed step, so frames of 1 ms serve to leave the steps out.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/Mailbox.h"

namespace vantor {
namespace {

using Lines = std::vector<std::string>;

/// Writes down each hook that reaches it, and runs what a test hangs on them.
struct Probe : Component {
    explicit Probe(Lines& log) : log(log) { offer("ping", &Probe::ping); }

    void note(const std::string& event) { log.push_back(node().name() + " " + event); }
    void ping(int number) { note("ping " + std::to_string(number)); }
    void awake() override { note("awake"); }
    void started() override { note("started"); }
    void focusChanged(bool) override { note("focus"); }
    void fixedUpdate() override {
        note("step");
        if (onStep) onStep();
    }
    void update() override {
        note(engine().input().wasPressed(Key::Escape) ? "escape" : "update");
        if (onUpdate) onUpdate();
    }

    // Takes the event by value, since the coroutine outlives the call and a reference to a
    // temporary would dangle.
    Routine waitFor(Wait wait, std::string event) {
        co_await wait;
        note(event);
    }

    Lines& log;
    std::function<void()> onStep, onUpdate;
};

struct EngineTest : testing::Test {
    Probe& probe(const std::string& name, Node* parent = nullptr, bool active = true) {
        return (parent ? *parent : engine.scene()).addChild(name, active).add<Probe>(log);
    }
    /// A started probe that only owns routines.
    Probe& quietProbe(const std::string& name, Node* parent = nullptr) {
        Probe& made = probe(name, parent);
        // Once disabled, the probe gets no step or update, so only its routines and tweens write
        // to the log.
        made.setEnabled(false);
        log.clear();
        return made;
    }
    Lines taken() { return std::exchange(log, {}); }
    Lines frame(Seconds elapsed = 20ms) {
        engine.runFrame(elapsed);
        return taken();
    }

    // Declared before the engine, so that it outlives the probes in the scene, which hold a
    // reference to it.
    Lines log;
    Engine engine;
};

TEST_F(EngineTest, AComponentWakesWhenItsNodeIsFirstActiveAndStartsBeforeItsFirstUpdate) {
    Probe& a = probe("a", nullptr, false);
    probe("b", &a.node());
    EXPECT_EQ(frame(), Lines{});

    a.node().setActive(true);
    EXPECT_EQ(taken(), (Lines{"a awake", "b awake"}));
    EXPECT_EQ(frame(), (Lines{"a started", "b started", "a step", "b step", "a update", "b update"}));

    a.node().setActive(false);
    a.node().setActive(true);
    // Switching off and on again wakes and starts nothing twice, and 1 ms is too short for another
    // step.
    EXPECT_EQ(frame(1ms), (Lines{"a update", "b update"}));
}

TEST_F(EngineTest, AFrameRunsItsPhasesInOrderWithTheSceneRootFirst) {
    Probe& child = probe("child");
    engine.scene().setName("root");
    engine.scene().add<Probe>(log);
    child.start(child.waitFor(endOfFrame(), "end"));
    child.start(child.waitFor(nextFrame(), "routine"));
    engine.tweens().start(child.node(), {.onComplete = [&] { child.note("tween"); }});
    std::thread([&, mailbox = engine.mailbox()] { mailbox->post([&] { child.note("mail"); }); }).join();
    taken();

    // Started and step follow the order in which the probes were added, while update goes from the
    // root down. The endOfFrame wait ends last although its routine was started first.
    EXPECT_EQ(frame(), (Lines{"child mail", "child started", "root started", "child step", "root step",
                              "root update", "child update", "child routine", "child tween", "child end"}));
}

TEST_F(EngineTest, FixedStepsFollowGameTimeWithoutDriftAndALongFrameIsCapped) {
    for (const int fps : {30, 60, 144}) {
        const auto before = engine.clock().step();
        for (int i = 0; i < fps * 10; ++i) engine.runFrame(Seconds(1.0 / fps));
        // Ten seconds at 20 ms a step are 500 steps at each frame rate, so what is left over from
        // one frame has to be carried into the next.
        EXPECT_EQ(engine.clock().step() - before, 500) << fps;
    }
    engine.runFrame(5s);
    // Three runs of 500, and only 5 of the 250 steps that 5 s would hold.
    EXPECT_EQ(engine.clock().step(), 1505);

    Probe& pauser = probe("pauser");
    pauser.onStep = [&] { engine.clock().setTimeScale(0); };
    engine.runFrame(100ms);
    // A frame of 100 ms holds five steps, but the first one stops game time and the other four are
    // dropped.
    EXPECT_EQ(engine.clock().step(), 1506);
}

TEST_F(EngineTest, RoutinesResumeInTheOrderOfTheirStartsAndOnlyGameWaitsStandStill) {
    Probe& p = quietProbe("p");
    p.start(p.waitFor(gameTime(30ms), "first"));
    p.start(p.waitFor(gameTime(21ms), "second"));
    EXPECT_EQ(frame(), Lines{});
    // Waits of 30 and 21 ms both end in the second frame, at 40 ms, and then the order of the
    // starts decides.
    EXPECT_EQ(frame(), (Lines{"p first", "p second"}));

    engine.clock().setTimeScale(0);
    p.start(p.waitFor(gameTime(1ms), "game"));
    p.start(p.waitFor(realTime(1ms), "real"));
    p.start(p.waitFor(gameTime(0s), "zero"));
    EXPECT_EQ(frame(), (Lines{"p real", "p zero"}));
    engine.clock().setTimeScale(1);
    EXPECT_EQ(frame(), Lines{"p game"});
}

TEST_F(EngineTest, AWaitBegunInAnUpdateDoesNotEndInTheSameFrame) {
    Probe& p = probe("p");
    p.onUpdate = [&] { p.start(p.waitFor(gameTime(0s), "resumed")); };
    EXPECT_THAT(frame(), testing::Not(testing::Contains("p resumed")));
    // The second frame's update begins another wait, so one line and not two shows that this one
    // is held over as well.
    EXPECT_THAT(frame(), testing::Contains("p resumed").Times(1));
}

Routine blinkParent(Probe& p) {
    co_await p.waitFor(nextFrame(), "inner");
    // Switching the parent off ends this routine while it runs. It gets as far as its next
    // co_await and is not resumed, though the node is active again by then.
    p.node().parent()->setActive(false);
    p.node().parent()->setActive(true);
    p.note("goes on");
    co_await p.waitFor(nextFrame(), "never");
}

TEST_F(EngineTest, DeactivationEndsTheSubtreesRoutinesAndTweensButTheRunningOneReachesItsNextWait) {
    Probe& p = quietProbe("p", &engine.scene().addChild("parent"));
    p.start(blinkParent(p));
    p.start(p.waitFor(nextFrame(), "never"));
    engine.tweens().start(p.node(), {.onComplete = [&] { p.note("never"); }});

    EXPECT_EQ(frame(), (Lines{"p inner", "p goes on"}));
    EXPECT_EQ(frame(), Lines{});
}

TEST_F(EngineTest, AnInactiveNodeGetsNothingAndAScreenDoesNotSeeThePressThatShowedIt) {
    Probe& router = probe("router");
    Probe& leaving = probe("leaving");
    Probe& coming = probe("coming");
    frame();
    coming.node().setActive(false);
    router.onUpdate = [&] {
        leaving.node().setActive(false);
        coming.node().setActive(true);
    };

    engine.input().reportKey(Key::Escape, true);
    // The router updates first, so leaving is off before its turn, and coming has to wait for the
    // next frame to get its first update.
    EXPECT_EQ(frame(1ms), Lines{"router escape"});

    // Reported again without a release, the key is only held, so the probes note update and not
    // escape.
    engine.input().reportKey(Key::Escape, true);
    engine.reportFocus(false);
    leaving.node().send("ping", {.number = 1});
    coming.node().send("ping", {.number = 2});
    EXPECT_EQ(frame(1ms),
              (Lines{"coming ping 2", "router focus", "coming focus", "router update", "coming update"}));
}

TEST_F(EngineTest, ATapWithinOneFrameShowsBothEdges) {
    engine.input().reportKey(Key::Left, true);
    engine.input().reportKey(Key::Left, false);
    frame();
    EXPECT_TRUE(engine.input().wasPressed(Key::Left) && engine.input().wasReleased(Key::Left));
    EXPECT_FALSE(engine.input().isHeld(Key::Left));
}

TEST_F(EngineTest, CallbacksMayReplaceStopAndDestroyWhatIsRunning) {
    Node& node = engine.scene().addChild("node");
    Tweens& tweens = engine.tweens();
    const auto stopAll = [&](float) { tweens.stopAll(); };
    // The first frame moves x to 10, a tenth of the way to 100. The new tween goes from there to
    // 20 and is stopped halfway, at 15.
    const auto replace = [&](float) { tweens.moveTo(node, {20, 0}, {.duration = 40ms, .onStep = stopAll}); };
    tweens.moveTo(node, {100, 0}, {.duration = 200ms, .onStep = replace, .onComplete = [] { FAIL(); }});
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FLOAT_EQ(node.position().x, 15);

    Probe& p = probe("p", &node);
    const Ref<Probe> handle = &p;
    p.onUpdate = [&] {
        node.destroy();
        // The handle is empty at once, but the component itself has to live until its update
        // returns.
        EXPECT_FALSE(handle);
        p.note("still here");
    };
    EXPECT_THAT(frame(), testing::Contains("p still here"));
    EXPECT_EQ(engine.scene().childCount(), 0u);
    EXPECT_EQ(frame(), Lines{});
}

TEST_F(EngineTest, WhatMovesInFixedStepsIsDrawnBetweenItsPositionsUnlessItJumps) {
    Probe& p = probe("p");
    float stride = 8;
    p.onStep = [&] { p.node().setPosition(p.node().position() + Vec2{stride, 0}); };
    frame(25ms);
    // One step of 20 ms moves the node to 8, and the 5 ms left over are a quarter of a step, so 2
    // is drawn. With 15 ms left over it is 6.
    EXPECT_FLOAT_EQ(p.node().smoothedTransform().position.x, 2);
    frame(10ms);
    EXPECT_FLOAT_EQ(p.node().smoothedTransform().position.x, 6);

    stride = 96;
    frame(10ms);
    // A quarter of the way from 8 to 104 would be 32, but a jump this long is drawn at its end.
    EXPECT_FLOAT_EQ(p.node().smoothedTransform().position.x, 104);
}

TEST(ToInt, Saturates) {
    const std::pair<double, int> cases[] = {{-1.9, -1}, {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(toInt(value), expected) << value;
}

}  // namespace
}  // namespace vantor
