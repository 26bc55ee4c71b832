#pragma once

#include "engine/ui/TouchBox.h"

namespace vantor {

/// A `TouchBox` that runs handlers, with its node as the sender. Under the pointer it scales and tints the
/// picture of its node and all below; their own scales and colours are left alone.
/// Properties: a touch box's, "onClick", "onPress" (as the pointer goes down), "usable" (true) and "feedback"
/// (true, unless it has a "fill").
class Button : public TouchBox {
public:
    Handler onClick;
    Handler onPress;

    /// A button that is not usable is drawn disabled and runs no handler, but still catches the pointer.
    bool isUsable() const { return isUsable_; }
    void setUsable(bool usable) { isUsable_ = usable; }

    /// Whether it reacts to hover and press.
    void setFeedback(bool on) { hasFeedback_ = on; }

    void decorate(PlacedWidget& subtree) const override;

protected:
    void load(const Properties& properties) override;
    void clicked() override;

private:
    void deactivated() override;
    void update() override;
    void pressed() override;
    /// Takes a copy, so that a handler may replace itself.
    void run(Handler handler);

    bool isUsable_ = true;
    bool hasFeedback_ = true;
    /// How far each look has faded in, 0 to 1.
    float hover_ = 0;
    float press_ = 0;
};

}  // namespace vantor
