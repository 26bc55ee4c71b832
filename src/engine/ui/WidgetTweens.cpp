/*
 * Runs a tween on the engine's real-time clock: rewind() notes the start and shows progress 0,
 * each update() turns the elapsed ticks into an eased factor for the subclass's step(), and halt()
 * ends the run. After playOnce(), replays_ is false, which makes halt() disable the tween as well.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TouchBox.h"

namespace vantor {

void WidgetTween::play() {
    setEnabled(true);
    rewind();
}

void WidgetTween::reset() {
    rewind();
    halt();
}

void WidgetTween::load(const Properties& properties) {
    properties.read("duration", duration);
    properties.read("delay", delay);
    properties.read("ease", ease,
                    {{"linear", Ease::Linear},
                     {"in", Ease::In},
                     {"out", Ease::Out},
                     {"inOut", Ease::InOut},
                     {"overshoot", Ease::Overshoot}});
    properties.read("style", style,
                    {{"once", Style::Once}, {"loop", Style::Loop}, {"pingPong", Style::PingPong}});
    if (Handler handler; properties.read("onFinished", handler))
        onFinished = [this, handler] { handler({.sender = &node()}); };
}

void WidgetTween::playOnce(Seconds time) {
    duration = time;
    delay = {};
    ease = Ease::Linear;
    style = Style::Once;
    onFinished = nullptr;
    replays_ = false;
    play();
}

void WidgetTween::activated() {
    rewind();
}

// A one-shot tween cut off while still enabled, as when its node is hidden, jumps to its end
// value. One that was itself disabled stays where it is.
void WidgetTween::deactivated() {
    if (replays_ || !isEnabled()) return;
    step(1);
    halt();
}

void WidgetTween::update() {
    if (!isPlaying_) return;
    const Ticks elapsed = engine().clock().realTicks() - start_ - toTicks(delay);
    if (elapsed < Ticks{}) return step(0);
    // At least one tick, because the code below divides by it.
    const Ticks length = std::max(toTicks(duration), Ticks{1});
    if (style == Style::Once && elapsed >= length) {
        step(1);
        // Halts before the callback, so that a play() inside it is not undone. The callback runs
        // from a copy, since it may replace onFinished or remove the tween.
        halt();
        if (const auto finished = onFinished) finished();
        return;
    }
    // With a length of 1 s, pingPong at 1.25 s has the fraction 0.25 in an odd round, so it eases
    // 0.75.
    const auto fraction = static_cast<float>(Seconds(elapsed % length) / Seconds(length));
    const bool isReturning = style == Style::PingPong && elapsed / length % 2 == 1;
    step(eased(ease, isReturning ? 1 - fraction : fraction));
}

void WidgetTween::rewind() {
    start_ = engine().clock().realTicks();
    isPlaying_ = true;
    step(0);
}

void WidgetTween::halt() {
    isPlaying_ = false;
    if (!replays_) setEnabled(false);
}

float& TweenAlpha::alpha() const {
    if (auto* panel = node().get<Panel>()) return panel->alpha;
    if (Widget* widget = drawnWidgetOf(node())) return widget->color.a;
    throw ResourceError(node().source() + ": " + node().path() + " has no panel or widget to fade");
}

}  // namespace vantor
