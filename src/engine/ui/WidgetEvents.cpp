/*
 * Turns the pointer's state into hover, press, click, list drag and focus for the registered touch
 * boxes. `deliver` first moves a list that is already held, then handles release and press, and
 * last works out what is hovered. A press remembers its target and the list around it; dragging
 * that list far enough drops the target, so the release clicks nothing. Finding the target gathers
 * the boxes under the point and picks the one drawn last.
 */
#include "engine/ui/WidgetEvents.h"

#include <ranges>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace vantor {
namespace {

/// A hand that clicks slips a little; only beyond this many units does it drag.
constexpr float dragThreshold = 12;

}  // namespace

// Needs no drawing order, since a single box under the pointer is enough.
bool WidgetEvents::coversPointer() {
    gatherAt(engine_.input().pointer());
    return !candidates_.empty();
}

TouchBox* WidgetEvents::catcherAt(Vec2 pixels) {
    gatherAt(pixels);
    if (candidates_.size() <= 1) return candidates_.empty() ? nullptr : candidates_.front();
    // Of those under the point, the one drawn last, as `placeWidgets` orders them. Placing the whole scene
    // on each change under a screen-wide blocker cost more than the rest of the frame.
    TouchBox* top = nullptr;
    DrawingPlace topPlace;
    for (TouchBox* candidate : candidates_) {
        DrawingPlace place = drawingPlaceOf(*candidate);
        // `treeOrder` takes the root as common to both lines, so boxes in another tree than the
        // current scene are left out.
        if (place.line.empty() || place.line.front() != &engine_.scene()) continue;
        if (!top || comesBefore(topPlace, place)) {
            top = candidate;
            topPlace = std::move(place);
        }
    }
    return top;
}

// Collects the line of nodes from the root down to the widget, the summed depth of the panels on
// it and the index of the innermost panel, which stays negative if there is none.
WidgetEvents::DrawingPlace WidgetEvents::drawingPlaceOf(const Widget& widget) {
    DrawingPlace place{.widget = &widget};
    for (const Node* node = &widget.node(); node; node = node->parent()) place.line.push_back(node);
    std::ranges::reverse(place.line);
    for (std::size_t depth = 0; depth < place.line.size(); ++depth) {
        if (const auto* panel = place.line[depth]->get<Panel>()) {
            place.panelDepth += panel->depth;
            place.panelLevel = static_cast<int>(depth);
        }
    }
    return place;
}

bool WidgetEvents::comesBefore(const DrawingPlace& a, const DrawingPlace& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    // The panels' places in the tree; no panel at all comes first.
    if (a.panelLevel < 0 || b.panelLevel < 0) {
        // A negative level sorts below any real one, as panel order 0 does in `placeWidgets`. Two
        // widgets without panels go on to the next test.
        if (a.panelLevel != b.panelLevel) return a.panelLevel < b.panelLevel;
    } else if (const int order = treeOrder(a.line, a.panelLevel + 1, b.line, b.panelLevel + 1); order != 0) {
        // Lengths are levels plus one: a panel at index 2 is compared by the first 3 nodes of its
        // line. A result of 0 means the same panel.
        return order < 0;
    }
    if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
    if (const int order = treeOrder(a.line, a.line.size(), b.line, b.line.size()); order != 0)
        return order < 0;
    // Two widgets of one node come in the order of its components.
    const auto& components = a.widget->node().components();
    const auto indexOf = [&](const Widget* widget) {
        return std::ranges::find(components, widget, &std::unique_ptr<Component>::get) - components.begin();
    };
    return indexOf(a.widget) < indexOf(b.widget);
}

// Compares two nodes, given as lines from the root, by their place in a walk that visits parents
// first: negative if `a` comes earlier, 0 if they are the same node.
int WidgetEvents::treeOrder(std::span<const Node* const> a, std::size_t aLength,
                            std::span<const Node* const> b, std::size_t bLength) {
    const std::size_t common = std::min(aLength, bLength);
    for (std::size_t i = 1; i < common; ++i) {
        if (a[i] == b[i]) continue;
        // Siblings under a[i - 1]: the earlier child comes first, parents before their children.
        const Node& parent = *a[i - 1];
        for (std::size_t child = 0; child < parent.childCount(); ++child) {
            if (&parent.child(child) == a[i]) return -1;
            if (&parent.child(child) == b[i]) return 1;
        }
        return 0;
    }
    // One line is the beginning of the other, so the shorter one belongs to the ancestor and comes
    // first.
    return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

void WidgetEvents::deliver() {
    tookPress_ = false;
    const Input& input = engine_.input();
    const bool wasPressed = input.wasPressed(Key::PrimaryButton);
    const bool wasReleased = input.wasReleased(Key::PrimaryButton);
    // Stored before the early return below, so each frame compares with the frame before it.
    const bool hasMoved = std::exchange(lastPointer_, input.pointer()) != input.pointer();
    // The stale flag is tested first so that it is cleared in every case. A held list keeps the
    // work going even while the pointer rests.
    if (!std::exchange(isHoverStale_, false) && !hasMoved && !wasPressed && !wasReleased && !list_ &&
        input.wheel() == 0) {
        return;
    }

    // Within one frame an old press may end, and a new one begin and end.
    follow();
    // The list has already followed the pointer, so an old drag gets its last distance before it
    // ends. If the release belongs to a press of this same frame, nothing is held yet and this
    // does nothing.
    if (wasReleased) release();
    if (wasPressed) {
        press();
        // A tap that fits into one frame gets its click here.
        if (!input.isHeld(Key::PrimaryButton)) release();
    }

    // Looked up anew, because the handlers above may have added or removed boxes.
    TouchBox* under = catcherAt(input.pointer());
    // While the button is held, only the box that was pressed can count as hovered.
    hovered_ = !input.isHeld(Key::PrimaryButton) || under == pressed_ ? under : nullptr;
    if (auto* list = under ? under->node().getInAncestors<ScrollView>() : nullptr; list && list->isLive()) {
        if (input.wheel() != 0) list->turnWheel(input.wheel());
        // A gliding list changes what lies under a resting pointer, so the next frame must look
        // again.
        if (list->rate_ > 0) isHoverStale_ = true;
    }
}

void WidgetEvents::press() {
    TouchBox* target = catcherAt(engine_.input().pointer());
    // Comes before `pressed`, in which a text input may take the focus for itself.
    if (target != focused_) setFocus(nullptr);
    if (!target) return;
    tookPress_ = true;
    // A target was found, so there is a current camera, which `pointerInView` requires.
    pressPoint_ = pointerInView();
    list_ = target->node().getInAncestors<ScrollView>();
    // The press catches the moving list. No target is stored, so its release clicks nothing.
    if (list_ && list_->isRushing()) return list_->beginDrag();
    pressed_ = target;
    target->pressed();
}

void WidgetEvents::follow() {
    // Without a camera `pointerInView` has nothing to work with, so the list is let go.
    if (!list_ || !list_->isLive() || !Camera::current(engine_)) {
        list_ = nullptr;
        return;
    }
    const float distance = list_->dragDistance(pressPoint_, pointerInView());
    if (!list_->isDragging()) {
        if (std::abs(distance) < dragThreshold) return;
        // From here on the press is a drag and can no longer become a click. The list gets the
        // whole distance since the press: at 15 units it is passed 15, not 3.
        pressed_ = nullptr;
        list_->beginDrag();
    }
    list_->drag(distance);
}

void WidgetEvents::release() {
    if (ScrollView* list = std::exchange(list_, nullptr); list && list->isDragging()) list->endDrag();
    // List and target are cleared before any handler runs, so a handler that removes boxes or
    // leads back here finds no press in progress.
    TouchBox* target = std::exchange(pressed_, nullptr);
    // The target must still be the top box under the pointer; a press that slides off it ends
    // without a click.
    if (target && target == catcherAt(engine_.input().pointer())) target->clicked();
}

void WidgetEvents::add(TouchBox& catcher) {
    catchers_.add(catcher);
    isHoverStale_ = true;
}

void WidgetEvents::remove(TouchBox& catcher) {
    catchers_.remove(catcher);
    // Removing a box may uncover another under a resting pointer. The pointers to it are cleared
    // below so that none outlives its registration.
    isHoverStale_ = true;
    if (hovered_ == &catcher) hovered_ = nullptr;
    if (pressed_ == &catcher) pressed_ = nullptr;
    if (focused_ == &catcher) setFocus(nullptr);
}

void WidgetEvents::setFocus(TouchBox* catcher) {
    // The input is told only when the focus really changes.
    if (std::exchange(focused_, catcher) != catcher) engine_.input().setEditingText(catcher);
}

// Refills the shared list of candidates, in no drawing order; it stays empty without a camera.
void WidgetEvents::gatherAt(Vec2 pixels) {
    candidates_.clear();
    const Camera* camera = Camera::current(engine_);
    if (!camera) return;
    const Vec2 point = camera->toScene(pixels);
    catchers_.forEach([&](TouchBox& catcher) {
        if (catcher.contains(point)) candidates_.push_back(&catcher);
    });
}

// Measured from the camera's position, so a camera that moves during a press does not look like a
// drag. There must be a current camera.
Vec2 WidgetEvents::pointerInView() const {
    const Camera& camera = *Camera::current(engine_);
    return camera.toScene(engine_.input().pointer()) - camera.node().sceneTransform().position;
}

}  // namespace vantor
