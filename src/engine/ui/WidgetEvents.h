#pragma once

#include <span>
#include <vector>

#include "engine/Roster.h"
#include "engine/ui/TouchBox.h"

namespace vantor {

class ScrollView;

/// The service that turns the pointer into hovering, presses, clicks and drags of the topmost `TouchBox`
/// under it.
class WidgetEvents {
public:
    explicit WidgetEvents(Engine& engine) : engine_(engine) {}

    /// Whether a widget hides the play field from the pointer right now. Cheap enough for every step.
    bool coversPointer();
    /// What a press at these pixels would reach, or null.
    TouchBox* catcherAt(Vec2 pixels);
    /// Whether a widget took a press in this frame. A quick click may have closed that widget already.
    bool tookPress() const { return tookPress_; }

private:
    friend class Engine;
    friend class TextInput;
    friend class TouchBox;

    void deliver();
    void press();
    void follow();
    void release();
    void add(TouchBox& catcher);
    void remove(TouchBox& catcher);
    void setFocus(TouchBox* catcher);
    void gatherAt(Vec2 pixels);

    /// What decides the order in which a widget is drawn.
    struct DrawingPlace {
        const Widget* widget = nullptr;
        /// Its node and those above it, from the root down.
        std::vector<const Node*> line;
        int panelDepth = 0;
        /// Where in `line` the nearest panel is, or -1.
        int panelLevel = -1;
    };
    static DrawingPlace drawingPlaceOf(const Widget& widget);
    /// Whether `a` is drawn before `b`.
    static bool comesBefore(const DrawingPlace& a, const DrawingPlace& b);
    /// Compares the last nodes of the two lines cut to those lengths, parents first: -1, 0 or 1.
    static int treeOrder(std::span<const Node* const> a, std::size_t aLength, std::span<const Node* const> b,
                         std::size_t bLength);
    /// The pointer in the scene's units, from the camera, so that a camera that moves drags nothing.
    Vec2 pointerInView() const;

    Engine& engine_;
    Roster<TouchBox> catchers_{&TouchBox::catcherPlace_};
    /// Kept between calls for their capacity.
    std::vector<TouchBox*> candidates_;

    /// Each of these is live, or null.
    TouchBox* hovered_ = nullptr;
    TouchBox* pressed_ = nullptr;
    TouchBox* focused_ = nullptr;
    /// The list in which the press began.
    Ref<ScrollView> list_;
    Vec2 pressPoint_;
    Vec2 lastPointer_;
    /// Something other than the pointer may have changed what is under it.
    bool isHoverStale_ = true;
    bool tookPress_ = false;
};

}  // namespace vantor
