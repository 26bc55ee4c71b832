#include "editor/PlayerMapList.h"

#include "common/MapProtocol.h"
#include "editor/DenyWord.h"
#include "editor/FrameMainPlayerMaps.h"
#include "editor/ToolData.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

/// One of this many last rows asks for the next page.
constexpr int pagingRows = 5;
constexpr std::size_t authorLength = 7;

std::string tailOf(std::u32string_view id) {
    return encodeUtf8(id.substr(id.size() - std::min(id.size(), authorLength)));
}

FrameMainPlayerMaps& browserAbove(const Node& node) {
    return *node.getInAncestors<FrameMainPlayerMaps>();
}

}  // namespace

void PlayerMapScrollView::InScrollItem(RecycleListItem& item) {
    if (ToolData::instance(engine()).isMyMap || item.dataIndex() < dataCount() - pagingRows) return;
    browserAbove(node()).inScrollView();
}

void PlayMapListItem::SetData(const std::any& data, int dataIndex) {
    RecycleListItem::SetData(data, dataIndex);
    stageData = std::any_cast<const ResponseStageData&>(data);
    node().at<Label>("label_title").setText(shownTitle(engine(), stageData));
    node().at<Label>("label_by").setText(author());
    node().at<Label>("label_play").setText(std::to_string(stageData.play_count));
    node().at<Label>("label_like").setText(std::to_string(stageData.recommend_count));
    Refresh();
}

void PlayMapListItem::Refresh() {
    const ToolData& tools = ToolData::instance(engine());
    node().at("sprite_selected").setActive(tools.selectedGridMap && tools.selectedMapId == stageData.id);
}

void PlayMapListItem::InScroll() {
    RecycleListItem::InScroll();
    // Drops what is left of a hover or a press from before the row was recycled.
    node().setActive(false);
    node().setActive(true);
}

void PlayMapListItem::OnClick() {
    browserAbove(node()).selectMap(stageData.id);
}

std::string PlayMapListItem::author() const {
    if (const std::u32string id = decodeUtf8(stageData.user_id); id.size() > authorLength) return tailOf(id);
    return ToolData::instance(engine()).isMyMap ? tailOf(decodeUtf8(userData().UUID)) : "Unknown";
}

std::string shownTitle(Engine& engine, const ResponseStageData& map) {
    // Another server may allow longer titles than ours, but no label should have to set a whole book.
    const std::u32string title = decodeUtf8(map.title).substr(0, 2 * protocol::maxTitleLength);
    return DenyWord::Instance(engine).CheckString(encodeUtf8(title));
}

}  // namespace vantor
