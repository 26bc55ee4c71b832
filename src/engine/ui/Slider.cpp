/*
 * Turns a fraction into a bar width and a thumb place while the bar's left edge stays put. Full
 * length and left edge are measured on waking; a value set before that is stored and shown then.
 */
#include "engine/ui/Slider.h"

#include "engine/Properties.h"
#include "engine/ui/Widget.h"

namespace vantor {

void Slider::setValue(float value) {
    value_ = value > 0 ? std::min(value, 1.f) : 0;
    if (fullLength_ == 0) return;
    const float length = fullLength_ * value_;
    bar_->size.x = length;
    // With left edge 10, length 50 and pivot 0.5 the node goes to 35.
    bar_->node().setPosition({left_ + length * bar_->pivot.x, bar_->node().position().y});
    if (thumb_) thumb_->setPosition({left_ + length, thumb_->position().y});
}

void Slider::load(const Properties& properties) {
    if (!properties.read("bar", bar_)) properties.fail("bar", "is missing");
    properties.read("thumb", thumb_);
    properties.read("value", value_);
}

void Slider::awake() {
    fullLength_ = bar_->size.x;
    left_ = bar_->node().position().x + bar_->bounds().min.x;
    setValue(value_);
}

}  // namespace vantor
