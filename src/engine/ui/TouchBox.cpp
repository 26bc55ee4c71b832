/*
 * Decides whether a scene point hits a box, and keeps the box registered with `WidgetEvents`
 * between activation and deactivation. Hover and press are not stored here but read from the
 * pointers held there.
 */
#include "engine/ui/TouchBox.h"

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WidgetEvents.h"

namespace vantor {
namespace {

bool covers(const Node& node, Rect box, Vec2 scenePoint) {
    return !box.isEmpty() && box.contains(node.sceneTransform().unapply(scenePoint));
}

}  // namespace

Rect TouchBox::bounds() const {
    if (size != Vec2{} || fill != Vec2{}) return Widget::bounds();
    // The widget found is remembered; a null result is looked up again on the next call.
    if (!drawn_) drawn_ = drawnWidgetOf(node());
    return drawn_ ? drawn_->bounds() : Rect{};
}

bool TouchBox::contains(Vec2 scenePoint) const {
    // A full fill skips the test of its own box, but the clips below still apply.
    const bool isEverywhere = fill.x >= 1 && fill.y >= 1;
    if (!isEverywhere && !covers(node(), bounds(), scenePoint)) return false;
    // Starts at the box's own node, so a panel on that node clips it too.
    for (const Node* above = &node(); above; above = above->parent()) {
        const auto* panel = above->get<Panel>();
        if (panel && panel->clip && !covers(*above, *panel->clip, scenePoint)) return false;
    }
    return true;
}

void TouchBox::activated() {
    engine().get<WidgetEvents>().add(*this);
}

void TouchBox::deactivated() {
    engine().get<WidgetEvents>().remove(*this);
}

bool TouchBox::isHovered() const {
    return engine().get<WidgetEvents>().hovered_ == this;
}

bool TouchBox::isPressed() const {
    return isHovered() && engine().get<WidgetEvents>().pressed_ == this;
}

Widget* drawnWidgetOf(const Node& node) {
    for (const auto& component : node.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        // Skipping touch boxes keeps `TouchBox::bounds` from finding itself and recursing.
        if (widget && !dynamic_cast<TouchBox*>(widget)) return widget;
    }
    return nullptr;
}

}  // namespace vantor
