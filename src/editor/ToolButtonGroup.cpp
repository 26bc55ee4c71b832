/*
 * Runs one palette button and its drop-down panel. load() gathers the item buttons, and onEnter()
 * then lays them out and makes the first one current, so load() has to come first. Whatever picks
 * an item goes through take(), which reads the kind and sub-kind out of the item's name and copies
 * its sprite to the main button. Only presses pass the choice on to the editor, by tellEditor();
 * showItem() and onEnter() change just the group itself.
 */
#include "editor/ToolButtonGroup.h"

#include "common/Text.h"
#include "editor/FrameMainGameTool.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetEvents.h"
#include "gameplay/MgrGamePlay.h"

namespace vantor {
namespace {

/// Items in a row of the panel.
constexpr int rows = 6;
/// The size of a button, in cells.
constexpr Vec2 SCALE{1.6f, 1.6f};
constexpr float backingMargin = 1;

// Splits what follows the last underscore: a name ending in "_12:3" gives "12" and "3", one ending
// in "_12" gives "12" alone.
std::vector<std::string_view> numbersOf(const Node& item) {
    return split(split(item.name(), '_').back(), ':');
}

Vec2 times(Vec2 pitch, int across, int down) {
    return pitch * Vec2{static_cast<float>(across), static_cast<float>(down)};
}

}  // namespace

ToolButtonGroup::ToolButtonGroup() {
    offer("onPressItem", &ToolButtonGroup::onPressItem);
    offer("onPressListItem", &ToolButtonGroup::onPressListItem);
}

int ToolButtonGroup::getObjType(const Node& item) {
    return parseInt(numbersOf(item).front()).value_or(0);
}

int ToolButtonGroup::getObjSubType(const Node& item) {
    const auto numbers = numbersOf(item);
    return numbers.size() == 2 ? parseInt(numbers.back()).value_or(0) : 0;
}

void ToolButtonGroup::load(const Properties&) {
    panel = &node().at("panel");
    sprite_icon = &node().at("sprite_icon");
    sprite_background = &node().at("sprite_background");
    sprite_selected = &node().at("sprite_selected");
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        if (panel->child(i).get<Button>()) items_.push_back(&panel->child(i));
    }
}

void ToolButtonGroup::onEnter() {
    const ToolData& tools = ToolData::instance(engine());
    const Vec2 pitch = SCALE * gamePlay().screenCellSize;
    for (int i = 0; Node * item : items_) {
        // Fills a row before going down, where y is negative: index 7 gets column 1, row -1.
        item->setPosition(times(pitch, i % rows, -(i / rows)));
        item->setScale(SCALE);
        const int type = getObjType(*item);
        const bool isForDevelopers = type == kindNumber(GAME_PLAY_OBJECT_TYPE::SaveBlock);
        // A lone item leaves nothing to choose, so it stays hidden. A hidden item still takes up
        // its place, because the index goes on.
        item->setActive(items_.size() > 1 && (!isForDevelopers || tools.isDeveloper()));
        if (const ToolGridObjectInfo* info = tools.findInfo(type)) {
            item->at<Sprite>("sprite").setSprite(info->editorSprite(getObjSubType(*item)));
        }
        ++i;
    }

    node().at<Button>().size = pitch;
    for (Node* sprite : {sprite_icon, sprite_background, sprite_selected}) sprite->setScale(SCALE);
    sprite_background->setActive(false);
    panel->setPosition({0, -pitch.y});
    fitBacking(pitch);
    // Has to follow the loop, because take() copies the sprite that the loop has just set.
    if (!items_.empty()) take(*items_.front());
}

void ToolButtonGroup::showItem(int type, int subType) {
    for (const Node* item : items_) {
        if (getObjType(*item) == type && getObjSubType(*item) == subType) take(*item);
    }
}

void ToolButtonGroup::fitBacking(Vec2 pitch) {
    const int count = static_cast<int>(items_.size());
    // Rounds the rows up: 7 items give (7 + 5) / 6 = 2 rows, 6 items give 1.
    const Vec2 items = times(pitch, std::min(count, rows), (count + rows - 1) / rows);
    const Vec2 margin{backingMargin, backingMargin};

    Node& backing = panel->at("backing");
    backing.setActive(count > 1);
    // Items are placed by their centres, so the backing's corner lies half a pitch and a margin
    // beyond the first one.
    backing.setPosition((pitch / 2 + margin) * Vec2{-1, 1});
    auto& caption = backing.at<Label>("caption");
    caption.size.x = items.x - 2 * backingMargin;
    caption.node().setPosition({items.x / 2 + backingMargin, -items.y - backingMargin});
    backing.at<Sprite>().size = items + margin * 2 + Vec2{0, caption.size.y};
}

void ToolButtonGroup::update() {
    if (!panel->isActive() || !currentItem_) return;
    const TouchBox* hovered = engine().get<WidgetEvents>().catcherAt(input().pointer());
    // Catchers other than the group's items do not count; the caption then falls back to the
    // current item.
    const bool isOverItem = hovered && std::ranges::count(items_, &hovered->node()) > 0;
    panel->at<Label>("backing/caption").setWord((isOverItem ? hovered->node() : *currentItem_).tag());
}

void ToolButtonGroup::open() {
    sprite_selected->setActive(true);
    showPanel(true);
}

void ToolButtonGroup::close(int currentType) {
    // Compares the kind alone, whatever the sub-kind. The group's own presses pass its own kind,
    // and so keep the mark.
    sprite_selected->setActive(currentType == selectedObjType);
    showPanel(false);
}

void ToolButtonGroup::showPanel(bool show) {
    panel->setActive(show);
    // The button's swelling under the pointer would shake the whole panel.
    node().at<Button>().setFeedback(!show);
}

void ToolButtonGroup::onPressItem() {
    tellEditor();
    if (panel->isActiveSelf()) {
        close(selectedObjType);
    } else {
        open();
    }
}

void ToolButtonGroup::onPressListItem(Node& item) {
    // Comes first, since tellEditor() sends the fields that take() sets.
    take(item);
    tellEditor();
    close(selectedObjType);
}

void ToolButtonGroup::take(const Node& item) {
    currentItem_ = &item;
    selectedObjType = getObjType(item);
    selectedObjSubType = getObjSubType(item);
    sprite_icon->at<Sprite>().setSprite(item.at<Sprite>("sprite").spriteName());
}

void ToolButtonGroup::tellEditor() const {
    node().getInAncestors<FrameMainGameTool>()->onSelectedListItem(selectedObjType, selectedObjSubType);
}

}  // namespace vantor
