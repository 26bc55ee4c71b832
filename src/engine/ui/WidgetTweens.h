#pragma once

#include <functional>

#include "engine/Clock.h"
#include "engine/Ease.h"
#include "engine/Properties.h"

namespace vantor {

/// Changes something about its node over real time, so also while the game is paused. It plays from its start
/// on each activation, unless it is disabled; disabling stops it where it is, unfinished.
/// Properties: "from" and "to" (each by default the value in the template), "duration", "delay", "ease"
/// ("linear", "in", "out", "inOut", "overshoot"), "style" ("once", "loop", "pingPong") and "onFinished".
class WidgetTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Seconds duration = 1s;
    Seconds delay{};
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    /// May replace or remove itself, and begin the tween anew.
    std::function<void()> onFinished;

    bool isPlaying() const { return isLive() && isPlaying_; }
    /// Enables it and plays from the start.
    void play();
    /// Stops, and goes back to `from`.
    void reset();

protected:
    void load(const Properties& properties) override;
    /// Shows the eased progress, from 0 to 1.
    virtual void step(float factor) = 0;
    /// Plays with the default settings, and not again on later activations.
    void playOnce(Seconds time);

private:
    void activated() override;
    void deactivated() override;
    void update() override;
    void rewind();
    void halt();

    Ticks start_{};
    bool isPlaying_ = false;
    bool replays_ = true;
};

/// A tween between two values, which `Self` reads and writes as `value` and `setValue`.
template <class Self, class Value>
class ValueTween : public WidgetTween {
public:
    Value from{};
    Value to{};

    /// Goes from the present value to `target`, with the node's tween of this class or a new one. Set a
    /// delay, an ease or a callback on the result. If the node is hidden on the way, it is left at the target
    /// and the callback does not run.
    static Self& begin(Node& node, Seconds time, Value target) {
        Self* tween = node.get<Self>();
        if (!tween) {
            auto added = std::make_unique<Self>();
            added->hasValues_ = false;
            tween = &static_cast<Self&>(node.add(std::move(added)));
        }
        tween->from = tween->value();
        tween->to = target;
        tween->hasValues_ = true;
        tween->playOnce(time);
        return *tween;
    }

protected:
    void load(const Properties& properties) override {
        WidgetTween::load(properties);
        from = to = self().value();
        properties.read("from", from);
        properties.read("to", to);
    }

    void step(float factor) override {
        if (hasValues_) self().setValue(from * (1 - factor) + to * factor);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    /// False while `begin` adds the tween, which activates it before it knows where to start.
    bool hasValues_ = true;
};

class TweenPosition : public ValueTween<TweenPosition, Vec2> {
public:
    Vec2 value() const { return node().position(); }
    void setValue(Vec2 position) { node().setPosition(position); }
};

class TweenScale : public ValueTween<TweenScale, Vec2> {
public:
    Vec2 value() const { return node().scale(); }
    void setValue(Vec2 scale) { node().setScale(scale); }
};

/// In degrees, counter-clockwise.
class TweenRotation : public ValueTween<TweenRotation, float> {
public:
    float value() const { return node().rotation(); }
    void setValue(float degrees) { node().setRotation(degrees); }
};

/// Fades the node's `Panel`, or without one its sprite, image or label.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    float value() const { return alpha(); }
    void setValue(float value) { alpha() = value; }

private:
    float& alpha() const;
};

}  // namespace vantor
