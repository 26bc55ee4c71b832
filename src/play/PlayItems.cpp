/*
 * Handles the item buttons during play, the placing of blocks and shields, and the paid skip of a
 * stage. Selecting an item moves the state to SELECTED_ITEM, a tap on a fitting cell records the
 * choice and moves it to ATTACHED_ITEM, and the OK button applies it and returns to PLAY.
 * checkGamePlayState answers the two placing states with showSelection and showConfirmation. The
 * choice lives in objectSelectionItem, from which the markers are redrawn. Items are taken from
 * the player's record only when applied, and not at all in a tutorial.
 */
#include <fmt/format.h>

#include <array>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTweens.h"
#include "gameplay/GamePlayShieldBlock.h"
#include "play/FrameMainGamePlay.h"
#include "play/PlayItem.h"
#include "shell/FrameModalShop.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

/// How an item that goes on the grid looks while it is being placed.
struct Placeable {
    std::string_view sprite;
    std::string_view prompt;
    Vec2 indicatorPosition;
};

// Indexed by item number, so the order must follow blockItem and shieldItem. The parachute has no
// entry, and at() would throw for it.
constexpr std::array<Placeable, 2> placeables{{
    {"gameplay_object_201", "PLACE_BLOCK", {193, 235}},
    {"gameplay_object_enemy_shield", "PLACE_SHIELD", {337, 235}},
}};

constexpr Seconds blinkTime = 0.5s;

bool itemsAreFree(const MgrGamePlay& game) {
    return game.getGamePlayType() == GAME_PLAY_TYPE::TUTORIAL_PLAY;
}

GamePlayShieldBlock* asShieldBlock(GamePlayObject* object) {
    // Gives null for an empty cell and for every other kind of object, so callers need just one
    // check.
    return dynamic_cast<GamePlayShieldBlock*>(object);
}

void addMarker(Node& holder, const Node& grid, Vec2 gridPosition, std::string_view sprite, bool isFramed) {
    Node& marker = holder.engine().templates().require("Prefabs/gamePlay/GamePlaySelectionItem", holder);
    // The holder may be scaled or placed differently from the grid, so the position is converted
    // to the holder's own units.
    marker.setPosition(holder.fromUnitsOf(grid, gridPosition));
    marker.at<Sprite>().setSprite(sprite);
    marker.at("frame").setActive(isFramed);
}

}  // namespace

void FrameMainGamePlay::updateItemState() {
    for (const int item : {blockItem, shieldItem, parachuteItem}) {
        node()
            .at<Label>(fmt::format("panel_top/RightAnchor/button_item_{}/label", item))
            .setText(std::to_string(userData().getItemCount(item)));
    }
    // The shop sells no parachute, so an empty button would lead nowhere.
    show("panel_top/RightAnchor/button_item_2",
         gamePlay().isNumberedPlay() && userData().getItemCount(parachuteItem) > 0);
}

void FrameMainGamePlay::onClickItem(Node& obj) {
    playFX("sn1");
    const std::string& name = obj.name();
    const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
    if (state == PLAY) {
        if (name == "button_item_0") selectItem(blockItem);
        if (name == "button_item_1") selectItem(shieldItem);
        if (name == "button_item_2") useParachute();
        if (name == "button_skip") offerSkip();
    } else if (isPlacing(state)) {
        if (name == "button_selection_cancel") closeSelection();
        // OK counts only once a cell has been chosen; in SELECTED_ITEM there is nothing to apply
        // yet.
        if (name == "button_selection_ok" && state == ATTACHED_ITEM) applySelection();
    }
}

void FrameMainGamePlay::selectItem(int item) {
    // Only the count is checked here. Nothing is taken yet, so cancelling needs no refund.
    if (!itemsAreFree(gamePlay()) && userData().getItemCount(item) < 1)
        return openShop(FrameModalShop::itemTab);
    gamePlay().selectedItemType = item;
    gamePlay().setGamePlayState(SELECTED_ITEM);
}

void FrameMainGamePlay::useParachute() {
    // While one parachute is in use, another press must not spend a second.
    if (gamePlay().getBallState() == GAME_PLAY_BALL_STATE::DropItem) return;
    const int count = userData().getItemCount(parachuteItem);
    if (count < 1) return openShop(FrameModalShop::itemTab);
    gamePlay().setBallState(GAME_PLAY_BALL_STATE::DropItem);
    userData().setItemCount(parachuteItem, count - 1);
    // Using the last one brings the count to 0, and this hides the button.
    updateItemState();
}

// Placing a block or a shield

void FrameMainGamePlay::showSelection() {
    const int item = gamePlay().selectedItemType;
    const Placeable& look = placeables.at(item);
    Node& panel = node().at("panel_selection");
    panel.setActive(true);
    panel.at("RightAnchor/button_selection_ok").setActive(false);
    panel.at("sprite_shadow").setActive(item == shieldItem);
    panel.at<Label>("label_prompt").setWord(look.prompt);

    Node& indicator = panel.at("flicker");
    indicator.setActive(true);
    indicator.setPosition(look.indicatorPosition);
    indicator.at<Sprite>("sprite_flicker").setSprite(look.sprite);

    // A choice left from an earlier placing must go before the markers are drawn, or it would
    // appear as already made.
    gamePlay().objectSelectionItem.clear();
    drawMarkers();
}

void FrameMainGamePlay::showConfirmation() {
    show("panel_selection/RightAnchor/button_selection_ok");
    show("panel_selection/flicker", false);
    node().at<Label>("panel_selection/label_prompt").setWord("PLACE_CONFIRM");
    // Also on the way back from a pause, under which the screen may have unfolded.
    drawMarkers();
}

void FrameMainGamePlay::checkItemSelection() {
    const MgrGamePlay& game = gamePlay();
    const GAME_PLAY_STATE state = game.getGamePlayState();
    if (!isPlacing(state)) return;
    // The indicator blinks only until a cell is chosen; showConfirmation hides it.
    if (state == SELECTED_ITEM) blinkIndicator();
    if (!input().wasPressed(Key::PrimaryButton) || !game.canTouchArea()) return;

    // The first column and row would otherwise take the taps just beyond them.
    const Vec2 point = game.getMousePosition() + rootData().m_camera->node().position();
    const Vec2 fromCorner = game.getGridPosition(point);
    const Cell cell = game.getCoordinate(point);
    if (fromCorner.x >= 0 && fromCorner.y >= 0 && game.currentGridMapData.contains(cell.x, cell.y))
        chooseCell(cell);
}

void FrameMainGamePlay::blinkIndicator() {
    if (tweenFlicker && tweenFlicker->isPlaying()) return;
    // Each finished fade starts the opposite one. The first goes to 1, the next to 0, so a full
    // blink takes 1 s.
    const float alpha = tweenFlicker && tweenFlicker->value() > 0 ? 0 : 1;
    tweenFlicker = &TweenAlpha::begin(node().at("panel_selection/flicker"), blinkTime, alpha);
}

void FrameMainGamePlay::chooseCell(Cell cell) {
    MgrGamePlay& game = gamePlay();
    const int item = game.selectedItemType;
    // In a tutorial only the taught cell is accepted, (11, 9) for the block and (12, 10) for the
    // shield. Elsewhere any cell passes as long as the player owns the item.
    if (itemsAreFree(game) ? cell != tutorialCellOf(item) : userData().getItemCount(item) < 1) return;

    GamePlayObject* occupant = game.getObject(cell);
    // A block needs an empty cell.
    if (item == blockItem && occupant) return;
    if (item == shieldItem) {
        const GamePlayShieldBlock* block = asShieldBlock(occupant);
        if (!block) {
            Node& panel = node().at("panel_selection");
            // A tap where no shield can go moves the blinking picture there but chooses nothing.
            panel.at("flicker").setPosition(panel.fromUnitsOf(gridMap(), game.getPosition(cell)));
        }
        // A block that already has its shield is refused, so no second one is spent on it.
        if (!block || block->hasShield) return;
    }
    // The whole map is replaced, so there is at most one choice and a new tap moves it.
    game.objectSelectionItem = {{game.cellKey(cell), item}};
    // With a choice already made the state stays as it is, so the markers are redrawn here. The
    // first choice changes the state, and showConfirmation draws them.
    if (game.getGamePlayState() == ATTACHED_ITEM) {
        drawMarkers();
    } else {
        game.setGamePlayState(ATTACHED_ITEM);
    }
}

void FrameMainGamePlay::drawMarkers() {
    markCandidates();
    markChoice();

    // Outside a tutorial -1 matches no stage, so all four flags become false. In one, stage number
    // 6 is index 5 and number 7 is index 6.
    const int stageIndex = itemsAreFree(gamePlay()) ? userData().getCurrentStageIndex() : -1;
    const bool hasChoice = !gamePlay().objectSelectionItem.empty();
    isTutorialStage6_Item2 = stageIndex == blockTutorialStage - 1;
    isTutorialStage7_Item2 = stageIndex == shieldTutorialStage - 1;
    // The Item2 flags tell which tutorial is running, the Item1 flags that its cell is chosen too.
    // restoreSelection relies on both.
    isTutorialStage6_Item1 = isTutorialStage6_Item2 && hasChoice;
    isTutorialStage7_Item1 = isTutorialStage7_Item2 && hasChoice;
}

/// Copies of the blocks that could take a shield stand out over the shadow.
void FrameMainGamePlay::markCandidates() {
    const MgrGamePlay& game = gamePlay();
    Node& candidates = node().at("panel_selection/items2");
    // The markers are rebuilt from the grid each time, so calling this again leaves no doubles.
    candidates.destroyChildren();
    for (GamePlayObject* object : game.objectActivities.objects()) {
        const GamePlayShieldBlock* block = asShieldBlock(object);
        if (!block || block->hasShield) continue;
        // The frames invite a choice, so they appear only for a shield and vanish once a block is
        // chosen.
        addMarker(candidates, gridMap(), block->position(), block->getSpriteName(),
                  game.selectedItemType == shieldItem && game.objectSelectionItem.empty());
    }
}

void FrameMainGamePlay::markChoice() {
    const MgrGamePlay& game = gamePlay();
    Node& chosen = node().at("panel_selection/items");
    chosen.destroyChildren();
    for (const auto& [key, item] : game.objectSelectionItem) {
        addMarker(chosen, gridMap(), game.getPosition(game.cellOfKey(key)), placeables.at(item).sprite, true);
    }
}

/// After a relayout a tutorial's markers follow their cells. Any other placement is abandoned.
void FrameMainGamePlay::restoreSelection() {
    if (isTutorialStage6_Item2 || isTutorialStage7_Item2) {
        markCandidates();
        // Without a choice there is nothing to put back but the candidates.
        if (isTutorialStage6_Item1 || isTutorialStage7_Item1) markChoice();
    } else if (isPlacing(gamePlay().getGamePlayState())) {
        closeSelection();
    }
}

void FrameMainGamePlay::applySelection() {
    MgrGamePlay& game = gamePlay();
    for (const auto& [key, item] : game.objectSelectionItem) {
        const Cell cell = game.cellOfKey(key);
        if (item == blockItem) {
            // The two kinds differ: a block creates a new object in the cell, a shield changes the
            // one already there.
            createGridObject(cell.x, cell.y, kindNumber(GAME_PLAY_OBJECT_TYPE::Item0), 0, true);
        } else if (GamePlayShieldBlock* block = asShieldBlock(game.getObject(cell))) {
            block->setActiveSheild(true, 0s);
        } else {
            // If the block is no longer there, the item is neither recorded nor taken from the
            // player.
            continue;
        }
        game.objectActiveItem[key] = item;
        // Taken only after the item is in place: a count of 3 becomes 2, while a tutorial leaves
        // it alone.
        if (!itemsAreFree(game)) userData().setItemCount(item, userData().getItemCount(item) - 1);
    }
    closeSelection();
}

void FrameMainGamePlay::closeSelection() {
    gamePlay().setGamePlayState(PLAY);
    // Cancelling passes through here too; the counts are then simply shown again.
    updateItemState();
}

// Skipping a stage

void FrameMainGamePlay::offerSkip() {
    // A skip needs a stage to go to, so on the last one the button does nothing.
    if (!gamePlay().nextPlayStageData) return;
    const Action pay = [this] { payToSkip(); };
    root().ShowAlert(strings().GAME_STAGE_SKIP_MESSAGE, AlertButtonType::OK_CANCEL_COIN, pay, {},
                     gamePlay().stageSkipCoinDirect);
}

void FrameMainGamePlay::payToSkip() {
    MgrGamePlay& game = gamePlay();
    const std::int64_t price = game.stageSkipCoinDirect;
    // The coins are checked when the player agrees, not when the offer opens. Unlike
    // payToContinue, closing this shop does not bring the offer back.
    if (userData().getCoin() < price) return openShop(FrameModalShop::goldTab);

    // Paid, cleared and moved on in one save, so that a stop keeps all of it or none.
    const UserData::OneSave once(userData());
    userData().addCoin(-price);
    root().Notify(NOTIFICATION_TYPE::UPDATE_USER_INFO);
    // With both counts at 0 newStarsReward finds no stars to pay for, and nothing from an earlier
    // attempt is carried over.
    game.gainStarCount = game.prevStartCount = 0;
    game.setStageClearIndex();
    startNextStage();
}

/// Offers the skip only for a while, after a long time on one stage. Not in use: the panel always shows.
void FrameMainGamePlay::checkSkipStage() {
    MgrGamePlay& game = gamePlay();
    if (game.getGamePlayType() != GAME_PLAY_TYPE::NORMAL_PLAY || !game.isPlaying() || game.stageSkipShowFlag)
        return;
    const Seconds end =
        game.stageSkipTimeCheckStartTime + game.stageSkipShowTime + game.stageSkipTimeDuration;
    const double left = (end - clock().now()) / game.stageSkipTimeDuration;
    if (left > 1) return;
    panel_stageSkip->setActive(left > 0);
    slider_stageSkip->setValue(static_cast<float>(left));
    if (left <= 0) game.stageSkipTimeCheckStartTime = clock().now();
}

void FrameMainGamePlay::openShop(int tab, Action onClosed) {
    if (auto* shop = root().attach<FrameModalShop>()) {
        // The action is handed over before the tab is opened. Callers that want nothing on closing
        // pass none.
        shop->setMethod(std::move(onClosed));
        shop->onTap(tab);
    }
}

}  // namespace vantor
