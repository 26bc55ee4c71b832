/*
 * Scrolls through a long list with a fixed pool of rows. While the view has momentum, each active
 * row checks whether it came into or went out of sight and reports to its parent, where
 * VisibleItem moves rows from one end to the other. m_dataTracker maps a data index to a row's
 * place in m_inActiveList, and its keys stay consecutive because rows move just between the two
 * ends. InitPool has to run before rows are filled.
 */
#include "editor/RecycleScrollView.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/Templates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void RecycleListItem::SetData(const std::any& data, int dataIndex) {
    m_data = data;
    m_dataIndex = dataIndex;
}

void RecycleListItem::InScroll() {
    m_parent->InScrollItem(*this);
    m_parent->VisibleItem();
}

void RecycleListItem::OutScroll() {
    m_parent->OutScrollItem(*this);
    m_parent->VisibleItem();
}

bool RecycleListItem::VerifyVisibility() const {
    return m_panel->isVisible(*m_background);
}

void RecycleListItem::load(const Properties& properties) {
    if (!properties.read("background", m_background)) m_background = &node().at<Sprite>();
}

void RecycleListItem::update() {
    // Without momentum no row reports, which is why ResetPosition and PopulateItemWidthIndex bring
    // m_visible up to date themselves.
    if (currentMomentum() == 0 || VerifyVisibility() == m_visible) return;
    m_visible = !m_visible;
    if (m_visible) {
        InScroll();
    } else {
        OutScroll();
    }
}

float RecycleListItem::currentMomentum() const {
    return m_panel ? m_panel->momentum() : 0;
}

void RecycleScrollView::Init(DataList dataList, int startIndex) {
    // Empties m_dataTracker, without which fillFromPool would go on after the old last index
    // instead of beginning at m_startIndex.
    InitPool();
    m_startIndex = std::max(startIndex, 0);
    m_dataList = std::move(dataList);
    fillFromPool();
    ResetPosition();
}

void RecycleScrollView::ResetPosition() {
    m_scrollView->resetPosition();
    for (RecycleListItem* row : m_inActiveList) row->m_visible = row->VerifyVisibility();
}

void RecycleScrollView::setDataList(DataList dataList) {
    m_dataList = std::move(dataList);
    fillFromPool();
    // A list that rests at its old end has nowhere to move, so no row would ever ask for this.
    VisibleItem();
}

void RecycleScrollView::ApplyData() {
    for (RecycleListItem* row : m_inActiveList) row->Refresh();
}

void RecycleScrollView::load(const Properties& properties) {
    m_scrollView = &node().at<ScrollView>();
    properties.read("itemPrefab", m_itemPrefab);
    properties.read("extraBuffer", m_extraBuffer);
    properties.read("cellHeight", m_cellHeight);
    // Written as a negation so that NaN fails too; InitPool divides by this height.
    if (!(m_cellHeight > 0)) properties.fail("cellHeight", "has to be above 0");
}

void RecycleScrollView::InitPool() {
    node().destroyChildren();
    m_inActiveList.clear();
    m_deActiveList.clear();
    m_dataTracker.clear();

    // A clip 600 high with cells of 100 and a buffer of 9 gives 15 rows.
    m_viewSize = m_extraBuffer + toInt(m_scrollView->clip->size().y / m_cellHeight);
    for (int made = 0; made < m_viewSize; ++made) {
        auto& row = engine().templates().require(m_itemPrefab, node()).at<RecycleListItem>();
        row.m_parent = this;
        row.m_panel = m_scrollView;
        SetPool(row);
    }
}

void RecycleScrollView::SetPool(RecycleListItem& item) {
    item.node().setActive(false);
    m_deActiveList.push_back(&item);
}

RecycleListItem& RecycleScrollView::GetPool() {
    RecycleListItem& row = *m_deActiveList.front();
    m_deActiveList.erase(m_deActiveList.begin());
    row.node().setActive(true);
    return row;
}

void RecycleScrollView::fillFromPool() {
    // With 15 rows, 8 items and a start of 0, indices 0 to 7 are filled and 7 rows stay free; when
    // the list grows to 20, filling goes on with 8 to 14.
    int dataIndex = m_dataTracker.empty() ? m_startIndex : m_dataTracker.rbegin()->first + 1;
    for (; dataIndex < dataCount() && !m_deActiveList.empty(); ++dataIndex) {
        InitItemWidthIndex(dataIndex, static_cast<int>(m_inActiveList.size()));
    }
}

// itemIndex must be the row's place in m_inActiveList, which is why the caller passes the size
// before the row is appended. It stays the same however often the row is recycled.
void RecycleScrollView::InitItemWidthIndex(int dataIndex, int itemIndex) {
    RecycleListItem& row = *m_inActiveList.emplace_back(&GetPool());
    row.m_itemNumber = itemIndex;
    PopulateItemWidthIndex(row, dataIndex);
}

void RecycleScrollView::VisibleItem() {
    if (dataCount() <= m_viewSize) return;
    const auto isInSight = [this](const auto& entry) {
        return m_inActiveList[entry.second]->VerifyVisibility();
    };
    const auto firstInSight = std::ranges::find_if(m_dataTracker, isInSight);
    if (firstInSight == m_dataTracker.end()) return;

    // Going by what is in sight, and not by the row that reported, holds up when one frame skips many rows.
    const int wantedFirst = std::max(0, firstInSight->first - m_extraBuffer / 2);
    const auto first = [this] { return m_dataTracker.begin()->first; };
    const auto last = [this] { return m_dataTracker.rbegin()->first; };
    while (first() < wantedFirst && last() + 1 < dataCount()) PrepareItemWidthIndex(last() + 1, first());
    // A last row that is still in sight is not taken. The check against dataCount() keeps first()
    // - 1 a valid index.
    while (first() > wantedFirst && first() <= dataCount() && !isInSight(*m_dataTracker.rbegin())) {
        PrepareItemWidthIndex(first() - 1, last());
    }
}

void RecycleScrollView::PrepareItemWidthIndex(int newIndex, int oldIndex) {
    PopulateItemWidthIndex(*m_inActiveList[m_dataTracker.extract(oldIndex).mapped()], newIndex);
}

void RecycleScrollView::PopulateItemWidthIndex(RecycleListItem& item, int dataIndex) {
    // A start of 2 and cells of 100 put item 5 at 300; items before the start get negative
    // offsets.
    const float offset = m_cellHeight * static_cast<float>(dataIndex - m_startIndex);
    item.node().setPosition(m_scrollView->isHorizontal() ? Vec2{offset, 0} : Vec2{0, -offset});
    item.node().setName(fmt::format("item_{}_{}", item.m_itemNumber, dataIndex));
    // Or a row that comes into sight within one frame would not report it.
    item.m_visible = item.VerifyVisibility();
    m_dataTracker[dataIndex] = item.m_itemNumber;
    item.SetData(m_dataList[dataIndex], dataIndex);
}

}  // namespace vantor
