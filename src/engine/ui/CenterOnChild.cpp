/*
 * Steers the scroll view above it while active, by registering as its pager. The view then asks it
 * for the range and hands it the end of a drag and the wheel. Those end in `turn`, which picks a
 * page and lets the view glide there. Pages are measured anew for each request, so children may
 * come, go or move in between.
 */
#include "engine/ui/CenterOnChild.h"

#include "engine/Resources.h"

namespace vantor {
namespace {

constexpr float snapRate = 11;
/// A release turns the page when the pointer is this fast, or has dragged it this far.
constexpr float flickSpeed = 300;
constexpr float turnDistance = 120;

}  // namespace

void CenterOnChild::centerOn(Node& page) {
    // Set before the glide arrives, so that a further `turn` counts from the page it is heading
    // for.
    centred_ = &page;
    view().glideTo(view().positionCentring(page), snapRate);
}

void CenterOnChild::centerOnAtOnce(Node& page) {
    centred_ = &page;
    view().jumpTo(view().positionCentring(page));
}

void CenterOnChild::turn(int count) {
    const std::vector<Page> all = pages();
    if (all.empty()) return;
    const int size = static_cast<int>(all.size());
    const int current = nearest(all, centred_ ? view().positionCentring(*centred_) : view().position());
    // The inner clamp keeps a huge count from overflowing the sum; the outer one stops at the
    // first and last page.
    centerOn(*all.begin()[std::clamp(current + std::clamp(count, -size, size), 0, size - 1)].node);
}

void CenterOnChild::load(const Properties&) {
    // `view` dereferences its result unchecked, so a missing scroll view has to be caught here.
    if (!node().getInAncestors<ScrollView>())
        throw ResourceError(node().source() + ": " + node().path() + " lies in no ScrollView");
}

void CenterOnChild::activated() {
    view().pager_ = this;
    // The page from before is kept if it is still switched on, even if the view has moved since.
    if (centred_ && centred_->isActiveSelf()) {
        centerOnAtOnce(*centred_);
    } else {
        centerOnNearest();
    }
}

void CenterOnChild::deactivated() {
    view().pager_ = nullptr;
}

std::vector<CenterOnChild::Page> CenterOnChild::pages() const {
    std::vector<Page> all;
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        Node& child = node().child(i);
        if (child.isActiveSelf()) all.push_back({&child, view().positionCentring(child)});
    }
    // A stable sort leaves pages at the same position in the order of the children.
    std::ranges::stable_sort(all, {}, &Page::position);
    return all;
}

ScrollView::Range CenterOnChild::range() const {
    const std::vector<Page> all = pages();
    return all.empty() ? ScrollView::Range{} : ScrollView::Range{all.front().position, all.back().position};
}

int CenterOnChild::nearest(const std::vector<Page>& pages, float position) {
    const auto gap = [&](const Page& page) { return std::abs(page.position - position); };
    // The list must not be empty. Between two equally close pages the earlier one wins.
    return static_cast<int>(std::ranges::min_element(pages, {}, gap) - pages.begin());
}

void CenterOnChild::centerOnNearest() {
    const std::vector<Page> all = pages();
    centred_ = nullptr;
    if (!all.empty()) centerOnAtOnce(*all.begin()[nearest(all, view().position())].node);
}

void CenterOnChild::settle(float velocity) {
    const std::vector<Page> all = pages();
    if (all.empty()) return view().glideTo(0, snapRate);
    const float position = view().position();
    const Page& closest = all.begin()[nearest(all, position)];
    const bool isFlick = std::abs(velocity) > flickSpeed;
    const float beyond = position - closest.position;
    // With pages 600 apart, a slow release 150 past the centred page is still closest to that
    // page, but turns to the next. Past the midpoint the neighbour is closest and the view just
    // settles on it.
    const bool isPulledAway = closest.node == centred_ && std::abs(beyond) > turnDistance;
    // Has to precede `turn`, which counts from the centred page.
    centred_ = closest.node;
    // A flick back toward the closest page ends on that one.
    const bool turns = isFlick ? velocity * beyond >= 0 : isPulledAway;
    turn(!turns ? 0 : (isFlick ? velocity : beyond) > 0 ? 1 : -1);
}

void CenterOnChild::turnWheel(float notches) {
    notches_ += notches;
    const int whole = toInt(-notches_);
    // Takes out the notches that are now spent: 1 gathered makes `whole` -1, which turns one page
    // back and leaves 0.
    notches_ += static_cast<float>(whole);
    turn(whole);
}

}  // namespace vantor
