/*
 * Scrolls by moving its own node one way and its clip the other, so that the window stands still
 * while the content passes. Drags, the wheel and glides all change the position through `moveTo`.
 * A glide is just a target and a rate, which `update` follows on each frame until `rate_` is 0; a
 * drag suspends it. With a pager, the range, the wheel and the end of a drag are left to that.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/TouchBox.h"

namespace vantor {
namespace {

// Per second: a glide covers its speed divided by its rate.
constexpr float flingRate = 3;
// Also marks a glide as the wheel's: `turnWheel` compares `rate_` with it, so another glide with
// the same rate would be taken for one.
constexpr float wheelRate = 16;
constexpr float springRate = 12;
/// How fast a target beyond the content is pulled back, and a drag forgets its earlier speed.
constexpr float recoilRate = 20;
constexpr float forgetRate = 25;

constexpr float unitsPerNotch = 100;
constexpr float fastestFling = 5000;
constexpr float rushingSpeed = 300;
/// The share of the pointer's way that the content follows beyond its ends.
constexpr float give = 0.35f;
// In units. An exponential glide only approaches its target, so it needs a distance at which to
// stop.
constexpr float closeEnough = 0.25f;

constexpr float indicatorWidth = 5;
constexpr float shortestIndicator = 32;

/// The share of a distance that an exponential decay covers in `dt`.
float decay(float rate, float dt) {
    // The result doesn't depend on the frame rate: two steps of half the time leave the same
    // remainder as one whole step.
    return 1 - std::exp(-rate * dt);
}

/// From the units of `node` to those of one of its ancestors.
Transform transformWithin(const Node& node, const Node& ancestor) {
    // The ancestor's own transform is left out, so the result stays the same while the view's node
    // moves. The ancestor must really lie above the node, or the climb runs past the root.
    if (&node == &ancestor) return {};
    return transformWithin(*node.parent(), ancestor) *
           Transform{node.position(), node.scale(), node.rotation()};
}

Rect boundsWithin(const Widget& widget, const Node& ancestor) {
    return transformWithin(widget.node(), ancestor).apply(widget.bounds());
}

// Looks only at what lies below `parent`. The backdrop and the indicator sit on the view's own
// node and so don't count as content.
void uniteContent(const Node& parent, const Node& view, std::optional<Rect>& content) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const Node& child = parent.child(i);
        if (!child.isActiveSelf()) continue;
        for (const auto& component : child.components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (!widget || !widget->isEnabled()) continue;
            const Rect box = boundsWithin(*widget, view);
            content = content ? content->united(box) : box;
        }
        uniteContent(child, view, content);
    }
}

/// Lets the gaps between the content be dragged too.
class Backdrop : public TouchBox {
public:
    explicit Backdrop(const ScrollView& view) : view_(view) { depth = std::numeric_limits<int>::min(); }

    // Read anew on each call, because the clip shifts with the position.
    Rect bounds() const override { return *view_.clip; }

private:
    const ScrollView& view_;
};

// Keeps no measurements: each draw asks the view for its range, so the bar shortens as a list
// grows.
class Indicator : public Widget {
public:
    Indicator(const ScrollView& view, Color shade) : view_(view) {
        color = shade;
        depth = std::numeric_limits<int>::max();
    }

    void draw(Canvas& canvas) const override {
        const auto [first, last] = view_.range();
        // Hides the bar when there is nothing to scroll, and keeps the division below from meeting
        // zero.
        if (last - first < 1) return;
        const Rect window = *view_.clip;
        const float track = view_.isHorizontal() ? window.size().x : window.size().y;
        // A track of 400 with 1200 units to scroll gives 400 * 400 / 1600 = 100. The start then
        // runs from 0 to 300, so the bar ends flush with the track.
        const float length = std::max(shortestIndicator, track * track / (track + last - first));
        const float start = (track - length) * (view_.position() - first) / (last - first);
        if (view_.isHorizontal()) {
            const Vec2 corner = window.min + Vec2{start, 0};
            canvas.drawRect({corner, corner + Vec2{length, indicatorWidth}}, color);
        } else {
            const Vec2 corner = window.max - Vec2{0, start};
            canvas.drawRect({corner - Vec2{indicatorWidth, length}, corner}, color);
        }
    }

private:
    const ScrollView& view_;
};

}  // namespace

bool ScrollView::isVisible(const Widget& widget) const {
    return !boundsWithin(widget, node()).intersected(*clip).isEmpty();
}

ScrollView::Range ScrollView::range() const {
    if (pager_) return pager_->range();
    std::optional<Rect> content;
    uniteContent(node(), node(), content);
    if (!content) return {};
    // Either corner may come first along the scrolling axis, so both are compared.
    const auto start = [this](Rect box) { return std::min(along(box.min), along(box.max)); };
    const auto end = [this](Rect box) { return std::max(along(box.min), along(box.max)); };
    const float first = start(*content) - start(homeClip_) - padding_;
    // With a window from 0 to 400, content from 0 to 1000 and a padding of 10, the range is -10 to
    // 610. Content that ends at 300 would give -90; the maximum makes it the single position -10,
    // so short content rests at its start.
    return {first, std::max(first, end(*content) - end(homeClip_) + padding_)};
}

void ScrollView::resetPosition() {
    jumpTo(range().first);
    // After the jump the nearest page is the first one, which the pager now records as centred.
    if (pager_) pager_->centerOnNearest();
}

void ScrollView::load(const Properties& properties) {
    Panel::load(properties);
    if (!clip) properties.fail("clip", "is missing");
    // `moveTo` shifts `clip`, so the window's original place is kept for all that measures
    // positions.
    homeClip_ = *clip;
    properties.read("movement", isHorizontal_, {{"vertical", false}, {"horizontal", true}});
    properties.read("padding", padding_);
    if (Color shade; properties.read("indicator", shade)) indicator_ = shade;
}

void ScrollView::awake() {
    node().add<Backdrop>(*this);
    if (indicator_) node().add<Indicator>(*this, *indicator_);
}

void ScrollView::deactivated() {
    drag_.reset();
    // Ends a glide and brings back content that was pulled past an end, so that the view doesn't
    // reappear that way.
    jumpTo(range().nearest(position_));
}

void ScrollView::update() {
    const float dt = engine().clock().realDt();
    if (dt <= 0) return;
    if (!drag_ && rate_ > 0) glide(dt);
    // Measured from the way really covered, so drags count as well as glides.
    momentum_ = (position_ - std::exchange(lastPosition_, position_)) / dt;
}

bool ScrollView::isRushing() const {
    return !pager_ && std::abs(momentum_) > rushingSpeed;
}

float ScrollView::dragDistance(Vec2 from, Vec2 to) const {
    Transform transform = node().sceneTransform();
    // A distance is converted, not a point, so only scale and rotation matter. Taking `from - to`
    // makes the position grow as the content is dragged back. A view scaled to 0 yields no finite
    // way, and so no movement.
    transform.position = {};
    const Vec2 way = transform.unapply(from - to);
    return way.isFinite() ? along(way) : 0;
}

void ScrollView::beginDrag() {
    const float inside = range().nearest(position_);
    // Undoes the damping of `drag`: content 35 units past an end gets a free position 100 past it,
    // so that the first movement doesn't make it jump.
    drag_ = Drag{.freePosition = inside + (position_ - inside) / give};
    rate_ = 0;
}

void ScrollView::drag(float distance) {
    // `distance` counts from the start of the drag, so the last one is subtracted to get this
    // step.
    const float step = distance - std::exchange(drag_->distance, distance);
    // Recent steps weigh most, so a pause before the release lets the speed die away. Without
    // elapsed time there is no speed to measure.
    if (const float dt = engine().clock().realDt(); dt > 0)
        drag_->velocity = std::lerp(drag_->velocity, step / dt, decay(forgetRate, dt));
    drag_->freePosition += step;
    const float inside = range().nearest(drag_->freePosition);
    moveTo(inside + (drag_->freePosition - inside) * give);
}

void ScrollView::endDrag() {
    const float velocity = std::clamp(drag_->velocity, -fastestFling, fastestFling);
    drag_.reset();
    if (pager_) {
        pager_->settle(velocity);
    } else if (const float inside = range().nearest(position_); inside != position_) {
        glideTo(inside, springRate);
    } else {
        // A release at 900 units a second aims 300 further on. The target may lie past an end;
        // `glide` deals with that.
        glideTo(position_ + velocity / flingRate, flingRate);
    }
}

void ScrollView::turnWheel(float notches) {
    if (drag_) return;
    if (pager_) return pager_->turnWheel(notches);
    // Notches in quick succession add up.
    const float from = rate_ == wheelRate ? target_ : position_;
    // A second quick notch starts from the first one's target: from 0, two notches of -1 aim at
    // 200, however far the view has come.
    glideTo(range().nearest(from - notches * unitsPerNotch), wheelRate);
}

// Centres the node's own position, not the middle of what it draws.
float ScrollView::positionCentring(const Node& target) const {
    return along(transformWithin(target, node()).position - homeClip_.center());
}

void ScrollView::glideTo(float position, float rate) {
    target_ = position;
    rate_ = rate;
}

void ScrollView::jumpTo(float position) {
    moveTo(position);
    // Keeps `update` from taking the jump for speed, which `isRushing` would report.
    lastPosition_ = position;
    momentum_ = rate_ = 0;
    // A drag in progress goes on from the new position instead of snapping back.
    if (drag_) drag_->freePosition = position;
}

void ScrollView::moveTo(float position) {
    // The node's place at the first move becomes the origin of all later ones, so a position set
    // on it from elsewhere afterwards is overwritten.
    if (!home_) home_ = node().position();
    position_ = position;
    const Vec2 shift = isHorizontal_ ? Vec2{position, 0} : Vec2{0, -position};
    clip = Rect{homeClip_.min + shift, homeClip_.max + shift};
    // The shift is in the node's units and the position in its parent's, so it passes through the
    // node's scale and rotation. At 50 in a vertical view the clip goes down 50 and the content up
    // by as much.
    node().setPosition(Transform{*home_, node().scale(), node().rotation()}.apply(-shift));
}

void ScrollView::glide(float dt) {
    // Measured anew on each frame, because a list may grow while it glides.
    const Range bounds = range();
    // With 400 units left at rate 3 the speed is 1200; under the spring's rate of 12 the same
    // speed leaves 100 to go.
    if (bounds.nearest(position_) != position_) {
        // Past the end, the same speed goes on under a stiffer spring, which then pulls it back.
        if (rate_ < springRate) glideTo(position_ + (target_ - position_) * rate_ / springRate, springRate);
        // The target is drawn back gradually, so the content overshoots a little before it
        // returns.
        target_ = std::lerp(target_, bounds.nearest(target_), decay(recoilRate, dt));
    }
    float next = std::lerp(position_, target_, decay(rate_, dt));
    if (const float rest = bounds.nearest(target_);
        std::abs(rest - next) < closeEnough && std::abs(rest - target_) < closeEnough) {
        // Both the content and the target must be close, or a glide could stop at an end that it
        // is only passing. Landing exactly on `rest` leaves no remainder.
        next = rest;
        rate_ = 0;
    }
    moveTo(next);
}

}  // namespace vantor
