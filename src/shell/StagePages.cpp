/*
 * Builds the pages of stage buttons in the lobby and keeps them in step with the player's record.
 * A page creates its buttons once in awake(), and setData() then fills those same buttons with the
 * stages of a given page index. Each button works out its look from the star count and the last
 * cleared stage, and a click hands its stage row to the lobby frame. Centring a page changes the
 * tint alone, not the state.
 */
#include "shell/StagePages.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/FrameMainLobby.h"
#include "shell/GameDebug.h"
#include "shell/RootBase.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

using namespace GameDefine;

// Positions are relative to the page's centre: button 0 sits at the top left, x grows with the
// column and y falls with the row. STAGE_LIST_ROWS acts as the number of buttons across, so the
// button with that index starts the second line.
Vec2 placeOnPage(int button) {
    const int column = button % STAGE_LIST_ROWS;
    const int row = button / STAGE_LIST_ROWS;
    return {(STAGE_ITEM_WIDTH - STAGE_GROUP_WIDTH) / 2 + column * (STAGE_ITEM_WIDTH + STAGE_ITEM_GAP),
            (STAGE_GROUP_HEIGHT - STAGE_ITEM_HEIGHT) / 2 - row * (STAGE_ITEM_HEIGHT + STAGE_ITEM_GAP)};
}

}  // namespace

StageListItem::StageListItem() {
    offer("OnClick", &StageListItem::OnClick);
}

void StageListItem::awake() {
    sprite_background = &node().at<Sprite>("sprite_background");
    sprite_star_0 = &node().at<Sprite>("sprite_star_0");
    sprite_star_1 = &node().at<Sprite>("sprite_star_1");
    sprite_star_2 = &node().at<Sprite>("sprite_star_2");
    sprite_lock = &node().at<Sprite>("sprite_lock");
    label_text = &node().at<Label>("label_text");
}

// Needs awake() to have run, since it writes through the widget pointers found there.
void StageListItem::setData(const StageTableData& _data, int _state) {
    stageTableData = _data;
    state = _state;
    updateState(state);
    // Players see numbers from 1, so uid 0 shows "1" and names the node "stage_1". The sum is
    // widened so that the largest int cannot overflow.
    const std::string number = std::to_string(std::int64_t{stageTableData.uid} + 1);
    label_text->setText(number);
    node().setName("stage_" + number);
}

bool StageListItem::isOpen() const {
    // One stage past the last cleared one is open: with a last cleared index of 4, uid 5 is open
    // and 6 is not.
    return stageTableData.uid <= std::int64_t{userData().getLastClearStageIndex()} + 1;
}

void StageListItem::updateState(int _state) {
    const bool isCleared = _state >= 0 && _state <= STAGE_MAX_START_COUNT;
    // A stage with a recorded result is never shown locked, whatever the last cleared index says.
    const bool isLocked = !isCleared && !isOpen();
    sprite_background->setSprite(isCleared ? "stage_clear0" : isLocked ? "stage_lock" : "stage_unlock");
    sprite_lock->node().setActive(isLocked);
    // stars() holds three sprites, so STAGE_MAX_START_COUNT must not exceed three. A state of 2
    // lights the stars 0 and 1.
    for (int i = 0; i < STAGE_MAX_START_COUNT; ++i) {
        stars()[i]->setSprite(isCleared && i < _state ? "ui_result_star_on" : "ui_result_start_off");
        stars()[i]->node().setActive(!isLocked);
    }
}

void StageListItem::updateViewState(bool isCenter) {
    const Color color = isCenter ? ON_COLOR : OFF_COLOR;
    sprite_background->color = sprite_lock->color = label_text->color = color;
    for (Sprite* star : stars()) star->color = color;
}

void StageListItem::OnClick() {
    // The debug flag lets a locked stage be opened but does not change how the button looks.
    if (!isOpen() && !GameDebug::instance(engine()).CHEET_OPEN_STAGE) return;
    if (auto* lobby = root().frame<FrameMainLobby>()) lobby->openStage(stageTableData);
}

void StageGroupListItem::awake() {
    for (int i = 0; i < stageCount; ++i) {
        Node& button = engine().templates().require("Prefabs/StageListItem", node());
        button.setPosition(placeOnPage(i));
        itemList.push_back(&button.at<StageListItem>());
    }
}

void StageGroupListItem::setData(int _index) {
    groupIndex = _index;
    const auto& rows = tables().GetList<StageTableData>();
    // Position in the table of the page's first stage; page 0 starts at row 0 and page 1 at row
    // stageCount.
    int stageIndex = groupIndex * stageCount;
    for (StageListItem* item : itemList) {
        // On the last page the buttons beyond the end of the table are hidden, and they are shown
        // again if the page is later given a full set.
        const bool exists = stageIndex < std::ssize(rows);
        item->node().setActive(exists);
        if (exists) item->setData(rows[stageIndex], userData().getStageState(stageIndex));
        ++stageIndex;
    }
}

void StageGroupListItem::onCenterObject(const Node* centerObj) {
    // Skips the recolouring while the centre stays the same. As the remembered pointer starts as
    // null, a first call with null changes nothing.
    if (centerObj == prevCenterObject) return;
    prevCenterObject = centerObj;
    for (StageListItem* item : itemList) item->updateViewState(!centerObj || centerObj == &node());
}

}  // namespace vantor
