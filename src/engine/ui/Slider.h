#pragma once

#include "engine/Component.h"

namespace vantor {

class Widget;

/// Shows a fraction as the length of a bar that grows from the left.
/// Properties: "bar" (the path of a widget, laid out at its full length), "thumb" (the path of a sibling of
/// the bar that rides on its end) and "value" (1).
class Slider : public Component {
public:
    float value() const { return value_; }
    /// Kept between 0 and 1.
    void setValue(float value);

private:
    void load(const Properties& properties) override;
    void awake() override;

    Widget* bar_ = nullptr;
    Node* thumb_ = nullptr;
    float value_ = 1;
    float left_ = 0;
    /// 0 until it is awake.
    float fullLength_ = 0;
};

}  // namespace vantor
