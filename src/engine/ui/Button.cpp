/*
 * Fades two amounts, hover and press, in `update`, and turns them into a scale and a tint in
 * `decorate`, which changes no state of the button. Both handlers go through `run`, which holds
 * the check for a usable button. When the button stops being usable, the amounts fade out unseen
 * behind the disabled tint.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/Properties.h"

namespace vantor {
namespace {

constexpr float hoverSeconds = 0.12f;
constexpr float pressSeconds = 0.04f;
constexpr float releaseSeconds = 0.14f;
/// A button grows and shrinks by this fraction, but a long one, such as a row of a list, by no more than so
/// many units.
constexpr float swell = 0.06f;
constexpr float greatestSwell = 10;
constexpr float hoverShade = 0.04f;
constexpr float pressShade = 0.18f;
constexpr Color disabledTint{0.7f, 0.7f, 0.75f, 0.5f};

float faded(float amount, bool in, float step) {
    // The clamp ends a fade on exactly 0, the value by which `update` and `decorate` know that
    // there is nothing to do.
    return std::clamp(in ? amount + step : amount - step, 0.f, 1.f);
}

}  // namespace

void Button::decorate(PlacedWidget& subtree) const {
    if (!isUsable_) {
        subtree.tint = subtree.tint * disabledTint;
        return;
    }
    if (hover_ == 0 && press_ == 0) return;
    const float hover = eased(Ease::InOut, hover_);
    const float press = eased(Ease::InOut, press_);
    const Rect box = bounds();
    // A side of 400 units gives 10 / 400 = 0.025 instead of 0.06. The 1 keeps an empty box from
    // dividing by zero.
    const float reach = std::min(swell, greatestSwell / std::max({box.size().x, box.size().y, 1.f}));
    // Full hover grows by `reach`; a full press shrinks by as much, whatever the hover.
    const float growth = reach * std::lerp(hover, -1.f, press);
    // The shift cancels what the scale does to the centre, so the button swells about its middle
    // wherever its node lies.
    subtree.transform = subtree.transform * Transform{box.center() * -growth, {1 + growth, 1 + growth}};
    const float light = 1 - std::lerp(hover * hoverShade, pressShade, press);
    subtree.tint = subtree.tint * Color{light, light, light};
}

void Button::load(const Properties& properties) {
    TouchBox::load(properties);
    properties.read("onClick", onClick);
    properties.read("onPress", onPress);
    properties.read("usable", isUsable_);
    // Comes before the read, so that an explicit "feedback" wins over this default.
    hasFeedback_ = fill == Vec2{};
    properties.read("feedback", hasFeedback_);
}

void Button::pressed() {
    run(onPress);
}

void Button::clicked() {
    run(onClick);
}

void Button::deactivated() {
    TouchBox::deactivated();
    // Otherwise a button switched off while lit would still look lit when it comes back.
    hover_ = press_ = 0;
}

void Button::update() {
    const bool isLit = hasFeedback_ && isUsable_ && isHovered();
    if (!isLit && hover_ == 0 && press_ == 0) return;
    const float dt = engine().clock().realDt();
    const bool isDown = isLit && isPressed();
    hover_ = faded(hover_, isLit, dt / hoverSeconds);
    press_ = faded(press_, isDown, dt / (isDown ? pressSeconds : releaseSeconds));
}

void Button::run(Handler handler) {
    if (isUsable_ && handler) handler({.sender = &node()});
}

}  // namespace vantor
