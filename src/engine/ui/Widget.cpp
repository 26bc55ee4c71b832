/*
 * Computes a widget's rectangle and flattens the scene into a list sorted from back to front. The
 * walk goes down the tree with one `PlacedWidget` that gathers transform, alpha, clip and panel
 * depth, then stamps it on the widgets of each node. Nodes and camera both use smoothed
 * transforms, so they agree on the moment shown.
 */
#include "engine/ui/Widget.h"

#include <tuple>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/Panel.h"

namespace vantor {
namespace {

struct Placer {
    std::vector<PlacedWidget>& widgets;
    int panels = 0;

    // `at` is a copy: what a node adds reaches its own widgets and its children, but not its
    // siblings.
    void place(const Node& node, PlacedWidget at) {
        at.transform = at.transform * node.smoothedTransform();
        if (const auto* panel = node.get<Panel>()) {
            at.alpha *= panel->alpha;
            // Depths of nested panels add up: one of 2 inside one of 5 gives 7. The order counts
            // panels as the walk meets them, and stays 0 where there is none above.
            at.panelDepth += panel->depth;
            at.panelOrder = ++panels;
            if (panel->clip) {
                const Rect clip = at.transform.apply(*panel->clip);
                at.clip = at.clip ? at.clip->intersected(clip) : clip;
            }
        }
        // Two passes: all live widgets of the node decorate `at` first, then each gets the final
        // result. In a single pass an earlier component would miss what a later one changes.
        const std::size_t first = widgets.size();
        for (const auto& component : node.components()) {
            auto* widget = component->isLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
            if (!widget) continue;
            widget->decorate(at);
            widgets.push_back({.widget = widget});
        }
        for (std::size_t i = first; i < widgets.size(); ++i) {
            at.widget = widgets[i].widget;
            // The index is unique in the list, so the sort never has to settle a tie.
            at.order = static_cast<int>(i);
            widgets[i] = at;
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            if (node.child(i).isActive()) place(node.child(i), at);
        }
    }
};

Transform smoothedSceneTransform(const Node& node) {
    return node.parent() ? smoothedSceneTransform(*node.parent()) * node.smoothedTransform()
                         : node.smoothedTransform();
}

}  // namespace

Rect Widget::bounds() const {
    Vec2 extent = size;
    // The camera is looked up only for a widget that fills; without one the plain size stands.
    if (const Camera* camera = fill == Vec2{} ? nullptr : Camera::current(engine())) {
        const Vec2 filled = camera->viewSize() * fill;
        const Vec2 scale = node().sceneTransform().scale;
        // Dividing by the scale cancels it out: half of a view 800 wide is 400, which at scale 2
        // makes 200 local units.
        if (fill.x != 0) extent.x = filled.x / scale.x;
        if (fill.y != 0) extent.y = filled.y / scale.y;
    }
    // An extent of 100 by 40 with the pivot in the middle runs from (-50, -20) to (50, 20).
    return {-extent * pivot, extent - extent * pivot};
}

void Widget::load(const Properties& properties) {
    properties.read("size", size);
    properties.read("pivot", pivot);
    properties.read("fill", fill);
    properties.read("color", color);
    properties.read("depth", depth);
}

void placeWidgets(Engine& engine, std::vector<PlacedWidget>& widgets) {
    widgets.clear();
    const Camera* camera = Camera::current(engine);
    if (!camera) return;
    const Transform view{-smoothedSceneTransform(camera->node()).position};
    Placer{widgets}.place(engine.scene(), {.transform = view, .alpha = 1});
    // `WidgetEvents::comesBefore` finds the top one under the pointer by the same order without placing the
    // scene: a change here goes there too, and PointerTest holds the two together.
    std::ranges::sort(widgets, {}, [](const PlacedWidget& placed) {
        return std::tuple(placed.panelDepth, placed.panelOrder, placed.widget->depth, placed.order);
    });
}

}  // namespace vantor
