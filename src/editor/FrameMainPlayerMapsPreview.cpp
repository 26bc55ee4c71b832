/*
 * Shows the picked map as a small grid of sprites. selectMap raises the loading overlay, then
 * either requests the map's text or waits a moment for a cached one, and both paths end in
 * onSelectedGridMap. That stores the id and the parsed map in the shared ToolData, draws the cells
 * and refreshes what is visible. The order counts, because updateActivePriview and the list rows
 * read the selection from ToolData. The sprites are pooled there too, and are hidden and reused
 * instead of destroyed.
 */
#include "editor/FrameMainPlayerMaps.h"
#include "editor/PlayerMapList.h"
#include "editor/ToolScreens.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/ObjectSprites.h"
#include "shell/RootBase.h"

namespace vantor {
namespace {

constexpr Seconds cachedPreviewDelay = 0.25s;
constexpr int frameColumns = 26;
/// The preview has its natural size on a screen of this aspect, and grows with a wider one.
constexpr float narrowAspect = 1.333333f;
/// Any larger, it would leave no room for the title and the play button.
constexpr float largestScale = 2;

// Leaves out each cell whose type has no palette entry, which lets drawPreview use the result of
// findInfo without a null check. The map's arrays are indexed by column first.
std::vector<StageCell> cellsWithPaletteEntry(const GridMapData& map, const ToolData& tools) {
    std::vector<StageCell> cells;
    for (int y = 0; y < map.cellCountY; ++y) {
        for (int x = 0; x < map.cellCountX; ++x) {
            const int type = map.typeArray[x][y];
            if (tools.findInfo(type)) cells.push_back({type, map.subTypeArray[x][y], x, y});
        }
    }
    return cells;
}

}  // namespace

void FrameMainPlayerMaps::OnResetScreen() {
    appliedSize_.take(engine());
    Node& gridMap = node().at("gridMap");
    // Set before the frame is measured, as its scene transform includes this scale. An aspect of
    // 1.6 gives about 1.27, and one of 2.5 is held at 2.
    gridMap.setScale(std::min(engine().screen().aspect() - narrowAspect + 1, largestScale));

    // The title and the play button keep to the edges of the frame.
    const Sprite& frame = gridMap.at<Sprite>("sprite_cover");
    Transform toView = frame.node().sceneTransform();
    toView.position =
        gridMap.at<Anchor>().pixelOffset + frame.node().position() * gridMap.sceneTransform().scale;
    const Rect box = toView.apply(frame.bounds());
    node().at<Anchor>("GridTopAnchor").pixelOffset = box.max;
    node().at<Anchor>("GridTitleAnchor").pixelOffset = {box.min.x, box.max.y};
    node().at<Anchor>("GridBottomAnchor").pixelOffset = {box.center().x, box.min.y};
    node().at<Label>("GridTitleAnchor/label_map").size.x =
        box.size().x - node().at<Sprite>("GridTopAnchor/button_report").size.x * 1.25f;
}

void FrameMainPlayerMaps::selectMap(int id) {
    const ResponseStageData* entry = tools().findMap(id);
    if (!entry) return;
    root().ShowLoading(true);
    if (entry->csv.empty()) {
        tools().sendLoadMapData(id, [this](const ResponseStageData& loaded) { onSelectedGridMap(loaded); });
    } else {
        start(previewCached(id));
    }
}

// Takes the id and looks it up again after the wait, since a pointer into the cache may not
// outlast it. If the map is gone by then, the overlay still goes and the earlier preview stays.
Routine FrameMainPlayerMaps::previewCached(int id) {
    co_await gameTime(cachedPreviewDelay);
    root().ShowLoading(false);
    if (const ResponseStageData* entry = tools().findMap(id)) onSelectedGridMap(*entry);
}

void FrameMainPlayerMaps::onSelectedGridMap(const ResponseStageData& entry) {
    root().ShowLoading(false);
    tools().selectedMapId = entry.id;
    drawPreview(tools().selectedGridMap.emplace(entry.csv));
    node().at<Label>("GridTitleAnchor/label_map").setText(shownTitle(engine(), entry));
    updateActivePriview();
}

void FrameMainPlayerMaps::drawPreview(const GridMapData& map) {
    const std::vector<StageCell> cells = cellsWithPaletteEntry(map, tools());

    // The frame holds what a player can draw on an ordinary screen. A map that reaches further shrinks.
    const int side = toInt(gamePlay().screenCellSize * GRID_MAP_SCALE_FACTOR);
    const int screenRows = gamePlay().screenCellCountY;
    // These bounds start from the ordinary screen and can only widen, so pitch never exceeds side.
    int firstRow = toolbarRows, rows = screenRows, columns = frameColumns;
    for (const StageCell& cell : cells) {
        firstRow = std::min(firstRow, cell.y);
        rows = std::max(rows, cell.y + 1);
        columns = std::max(columns, cell.x + 1);
    }
    const auto ratio = [](int a, int b) { return static_cast<float>(a) / static_cast<float>(b); };
    // With side 20, a map of 52 columns gets a pitch of 520 / 52 = 10, unless its rows need a
    // smaller one.
    const float pitch = std::min(ratio(side * frameColumns, columns),
                                 ratio(side * (screenRows - toolbarRows), rows - firstRow));
    // The middle of the first row, with y pointing up. With side 20, 15 screen rows and 2 toolbar
    // rows it is 150 - 10 - 40 = 100, and topLeft becomes (-260, 110).
    const int topRowY = side * screenRows / 2 - side / 2 - side * toolbarRows;
    const Vec2 topLeft{ratio(-side * frameColumns, 2), ratio(2 * topRowY + side, 2)};

    // Sprites left over from a larger map stay hidden, as the loop below activates just one for
    // each cell.
    hidePreviewObjects();
    std::vector<Node*>& pool = tools().listPreviewMapObject;
    while (pool.size() < cells.size()) {
        pool.push_back(&engine().templates().require(toolObjectTemplate, node().at("gridMap")));
    }
    auto object = pool.begin();
    for (const auto& [type, subType, x, y] : cells) {
        Node& shown = **object++;
        shown.setActive(true);
        shown.setPosition(topLeft + Vec2{ratio(2 * x + 1, 2), -ratio(2 * (y - firstRow) + 1, 2)} * pitch);
        auto& sprite = shown.at<Sprite>();
        sprite.setSprite(availableObjectSprite(engine(), tools().findInfo(type)->previewSprite(subType)));
        sprite.size = {pitch, pitch};
    }
}

void FrameMainPlayerMaps::hidePreviewObjects() {
    for (Node* object : tools().listPreviewMapObject) object->setActive(false);
}

void FrameMainPlayerMaps::updateActivePriview() {
    const bool hasMap = tools().selectedGridMap.has_value();
    if (!hasMap) hidePreviewObjects();
    for (const auto* path : {"gridMap/sprite_background", "gridMap/sprite_cover", "GridTitleAnchor/label_map",
                             "GridBottomAnchor/button_play"}) {
        node().at(path).setActive(hasMap);
    }
    node().at("GridTopAnchor/button_report").setActive(canReport());
    node().at("gridMap/panel_hint").setActive(!hasMap);
    node().at("gridMap/panel_hint/label_pick").setActive(scrollView->dataCount() > 0);
    node().at("gridMap/panel_hint/label_build").setActive(scrollView->dataCount() == 0);
    scrollView->ApplyData();

    label_ratingTime->node().setActive(ratingRemainTime > 0);
    tabButtons[Rating]->at("sprite_time").setActive(ratingRemainTime > 0);
}

}  // namespace vantor
