#include "engine/ui/WidgetEvents.h"

#include <ranges>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"

namespace vantor {
namespace {

/// A hand that clicks slips a little; only beyond this many units does it drag.
constexpr float dragThreshold = 12;

}  // namespace

bool WidgetEvents::coversPointer() {
    gatherAt(engine_.input().pointer());
    return !candidates_.empty();
}

TouchBox* WidgetEvents::catcherAt(Vec2 pixels) {
    gatherAt(pixels);
    if (candidates_.size() <= 1) return candidates_.empty() ? nullptr : candidates_.front();
    placeWidgets(engine_, placed_);
    for (const PlacedWidget& placed : std::views::reverse(placed_)) {
        const auto found = std::ranges::find(candidates_, placed.widget);
        if (found != candidates_.end()) return *found;
    }
    return nullptr;
}

void WidgetEvents::deliver() {
    tookPress_ = false;
    const Input& input = engine_.input();
    const bool wasPressed = input.wasPressed(Key::PrimaryButton);
    const bool wasReleased = input.wasReleased(Key::PrimaryButton);
    const bool hasMoved = std::exchange(lastPointer_, input.pointer()) != input.pointer();
    if (!std::exchange(isHoverStale_, false) && !hasMoved && !wasPressed && !wasReleased && !list_ &&
        input.wheel() == 0) {
        return;
    }

    // Within one frame an old press may end, and a new one begin and end.
    follow();
    if (wasReleased) release();
    if (wasPressed) {
        press();
        if (!input.isHeld(Key::PrimaryButton)) release();
    }

    TouchBox* under = catcherAt(input.pointer());
    hovered_ = !input.isHeld(Key::PrimaryButton) || under == pressed_ ? under : nullptr;
    if (auto* list = under ? under->node().getInAncestors<ScrollView>() : nullptr; list && list->isLive()) {
        if (input.wheel() != 0) list->turnWheel(input.wheel());
        if (list->rate_ > 0) isHoverStale_ = true;
    }
}

void WidgetEvents::press() {
    TouchBox* target = catcherAt(engine_.input().pointer());
    if (target != focused_) setFocus(nullptr);
    if (!target) return;
    tookPress_ = true;
    pressPoint_ = pointerInView();
    list_ = target->node().getInAncestors<ScrollView>();
    if (list_ && list_->isRushing()) return list_->beginDrag();
    pressed_ = target;
    target->pressed();
}

void WidgetEvents::follow() {
    if (!list_ || !list_->isLive() || !Camera::current(engine_)) {
        list_ = nullptr;
        return;
    }
    const float distance = list_->dragDistance(pressPoint_, pointerInView());
    if (!list_->isDragging()) {
        if (std::abs(distance) < dragThreshold) return;
        pressed_ = nullptr;
        list_->beginDrag();
    }
    list_->drag(distance);
}

void WidgetEvents::release() {
    if (ScrollView* list = std::exchange(list_, nullptr); list && list->isDragging()) list->endDrag();
    TouchBox* target = std::exchange(pressed_, nullptr);
    if (target && target == catcherAt(engine_.input().pointer())) target->clicked();
}

void WidgetEvents::add(TouchBox& catcher) {
    catchers_.add(catcher);
    isHoverStale_ = true;
}

void WidgetEvents::remove(TouchBox& catcher) {
    catchers_.remove(catcher);
    isHoverStale_ = true;
    if (hovered_ == &catcher) hovered_ = nullptr;
    if (pressed_ == &catcher) pressed_ = nullptr;
    if (focused_ == &catcher) setFocus(nullptr);
}

void WidgetEvents::setFocus(TouchBox* catcher) {
    if (std::exchange(focused_, catcher) != catcher) engine_.input().setEditingText(catcher);
}

void WidgetEvents::gatherAt(Vec2 pixels) {
    candidates_.clear();
    const Camera* camera = Camera::current(engine_);
    if (!camera) return;
    const Vec2 point = camera->toScene(pixels);
    catchers_.forEach([&](TouchBox& catcher) {
        if (catcher.contains(point)) candidates_.push_back(&catcher);
    });
}

Vec2 WidgetEvents::pointerInView() const {
    const Camera& camera = *Camera::current(engine_);
    return camera.toScene(engine_.input().pointer()) - camera.node().sceneTransform().position;
}

}  // namespace vantor
