#pragma once

#include <optional>

#include "engine/ui/Panel.h"

namespace vantor {

class CenterOnChild;
class Widget;

/// A clipping panel whose content the player drags, flings or moves with the wheel, and which springs back
/// into the bounds of the widgets below it. It catches the pointer within its clip. It scrolls by moving its
/// own node one way and its clip the other, so its children keep their local positions; to move the view,
/// move its parent. Properties: a panel's ("clip" is required), "movement" ("vertical", "horizontal"),
/// "padding" (room before and after the content) and "indicator" (the colour of a thin bar that shows the
/// place in the content).
class ScrollView : public Panel {
public:
    /// The positions that the view can rest at. A position is a distance scrolled to the right or downward.
    struct Range {
        float first = 0;
        float last = 0;

        float nearest(float position) const { return std::clamp(position, first, last); }
    };

    bool isHorizontal() const { return isHorizontal_; }
    bool isDragging() const { return drag_.has_value(); }
    /// Units a second along its axis over the last frame, whatever moved it; exactly 0 at rest.
    float momentum() const { return momentum_; }
    /// Whether any part of a widget below it lies within the clip.
    bool isVisible(const Widget& widget) const;

    float position() const { return position_; }
    Range range() const;
    /// Stops, and shows the start of the content.
    void resetPosition();

private:
    friend class CenterOnChild;
    friend class WidgetEvents;

    struct Drag {
        /// Where the view would be if the ends of the content did not resist.
        float freePosition;
        float distance = 0;
        float velocity = 0;
    };

    void load(const Properties& properties) override;
    void awake() override;
    void deactivated() override;
    void update() override;

    /// Whether a press means to stop the list rather than to click what is flying by.
    bool isRushing() const;
    /// How far the view would scroll if the pointer dragged it between two points of the scene.
    float dragDistance(Vec2 from, Vec2 to) const;
    void beginDrag();
    /// `distance` counts from the drag's beginning.
    void drag(float distance);
    void endDrag();
    void turnWheel(float notches);

    /// The position at which a node below it is in the middle of the clip.
    float positionCentring(const Node& target) const;
    float along(Vec2 v) const { return isHorizontal_ ? v.x : -v.y; }
    void glideTo(float position, float rate);
    void jumpTo(float position);
    void moveTo(float position);
    void glide(float dt);

    bool isHorizontal_ = false;
    float padding_ = 0;
    std::optional<Color> indicator_;
    CenterOnChild* pager_ = nullptr;
    /// The node's position and the clip at position 0.
    std::optional<Vec2> home_;
    Rect homeClip_;
    float position_ = 0;
    float lastPosition_ = 0;
    float momentum_ = 0;
    float target_ = 0;
    /// How fast the way to the target decays, per second; 0 at rest.
    float rate_ = 0;
    std::optional<Drag> drag_;
};

}  // namespace vantor
