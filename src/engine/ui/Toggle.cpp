/*
 * Loading stores the checked state and waking applies it to the mark. A click flips it only while
 * the button is usable, but reaches `Button::clicked` either way.
 */
#include "engine/ui/Toggle.h"

#include "engine/Properties.h"

namespace vantor {

void Toggle::setChecked(bool checked) {
    isChecked_ = checked;
    if (mark_) mark_->setActive(checked);
}

void Toggle::load(const Properties& properties) {
    Button::load(properties);
    properties.read("checked", isChecked_);
    properties.read("mark", mark_);
}

void Toggle::clicked() {
    if (isUsable()) setChecked(!isChecked_);
    Button::clicked();
}

}  // namespace vantor
