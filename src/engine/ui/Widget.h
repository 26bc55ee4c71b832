#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

class Canvas;
struct PlacedWidget;

/// A rectangle on a node that is drawn, or catches the pointer.
/// Properties: "size", "pivot", "color", "depth", and "fill" (`[x, y]`: on an axis that is not 0, the size is
/// that fraction of the view's, so `1` covers the screen).
class Widget : public Component {
public:
    Vec2 size;
    /// The point of the rectangle that lies on the node: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 fill;
    Color color;
    /// Within its panel, a greater depth is drawn later; at equal depths, what comes later in the tree.
    int depth = 0;

    /// In the node's units.
    virtual Rect bounds() const;

    /// Draws in the node's units; the canvas already holds the transform, the clip and the panels' alpha.
    virtual void draw(Canvas&) const {}
    /// True if what it draws moves and changes size although its node stands still.
    virtual bool hasMovingParts() const { return false; }
    /// May change how its node and all below it are drawn.
    virtual void decorate(PlacedWidget& /*subtree*/) const {}

protected:
    void load(const Properties& properties) override;
};

/// A live widget as it stands in the picture.
struct PlacedWidget {
    Widget* widget;
    /// From the node's units to the view's, whose origin is the middle of the screen.
    Transform transform;
    /// In the view's units.
    std::optional<Rect> clip;
    float alpha;
    /// Multiplies all that the widget draws.
    Color tint;
    int panelDepth;
    /// The places of its panel and of the widget itself in the tree, which settle equal depths.
    int panelOrder;
    int order;
};

/// Fills `widgets` with those of the current scene, from back to front. Drawing and the pointer share this
/// order, so what looks on top is on top.
void placeWidgets(Engine& engine, std::vector<PlacedWidget>& widgets);

}  // namespace vantor
