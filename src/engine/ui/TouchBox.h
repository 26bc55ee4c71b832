#pragma once

#include "engine/ui/Widget.h"

namespace vantor {

/// An invisible widget that catches the pointer while it is live, and so hides what lies behind it.
/// Properties: a widget's. Without "size" or "fill" it has the box of the sprite, image or label on its node;
/// `"fill": 1` catches the pointer everywhere, as a dialog must.
class TouchBox : public Widget {
public:
    Rect bounds() const override;
    /// Whether the point lies in the box and in the clips of all panels above it.
    bool contains(Vec2 scenePoint) const;

protected:
    void activated() override;
    void deactivated() override;

    /// The pointer is over it, with nothing in between and no other press going on.
    bool isHovered() const;
    /// Hovered, during a press that began on it.
    bool isPressed() const;

private:
    friend class WidgetEvents;

    virtual void pressed() {}
    /// A press began and ended on it, and dragged no list in between.
    virtual void clicked() {}

    mutable const Widget* drawn_ = nullptr;
    int catcherPlace_ = -1;
};

/// The first widget of the node that is not a `TouchBox`, or null.
Widget* drawnWidgetOf(const Node& node);

}  // namespace vantor
