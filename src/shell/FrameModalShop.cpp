/*
 * Runs the shop dialog with its gold and item tabs. `awake` finds the contents, `OnInit` fills in
 * the texts that stay the same, and `OnEnter` refreshes the coin and item counts and opens the
 * gold tab. A purchase changes the player's record first, then the labels here, and then notifies
 * the root. The close callback belongs to one showing and runs in `OnLeave`.
 */
#include "shell/FrameModalShop.h"

#include <algorithm>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/PlatformToolsManager.h"
#include "services/ShopTables.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "shell/Util.h"

namespace vantor {
namespace {

/// The block and the shield; the parachute is not for sale.
constexpr int productCount = 2;
constexpr float notchedScale = 0.8f;
/// The dialog grows with the aspect from this scale at 4:3, and stops before it outgrows the screen's height.
constexpr float scaleAtFourByThree = 0.68f;
constexpr float largestScale = 1.1f;

}  // namespace

FrameModalShop::FrameModalShop() {
    offer("onClickTap", &FrameModalShop::onClickTap);
    offer("onClickItemProduct", &FrameModalShop::onClickItemProduct);
    offer("onClickClose", &FrameModalShop::onClickClose);
}

void FrameModalShop::awake() {
    // Notes the size at the start, so that `update` rescales only after a change.
    appliedSize_.take(engine());
    contents = &node().at("contents");
    if (platformTools().isiPhoneXDevice) contents->setScale(notchedScale);
}

// Needs `contents` from `awake`. The product index is also the card's number, the index into the
// product tables and the item's index in the player's record.
void FrameModalShop::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    panel_gold = &contents->at("panel_gold");
    panel_item = &contents->at("panel_item");

    const auto& product = engine().get<SHOP_PRODUCT>();
    for (int i = 0; i < productCount; ++i) {
        const Node& card = itemCard(i);
        card.at<Sprite>("sprite_product").setSprite("ui_game_shop_item_" + std::to_string(i));
        card.at<Label>("label_amount").setText(std::to_string(product.PRODUCT_AMOUNT_ITEM[i]));
        card.at<Label>("label_price").setText(std::to_string(product.PRODUCT_PRICE_ITEM[i]));
        card.at<Label>("label_own_title").setText(strings().SHOP_ITEM_OWN);
    }
    panel_item->at<Label>("label_description_0").setText(strings().SHOP_ITEM_TIP_0);
    panel_item->at<Label>("label_description_1").setText(strings().SHOP_ITEM_TIP_1);
}

void FrameModalShop::OnEnter() {
    FrameBase::OnEnter();
    // At 4:3 the bracket is 1 and the scale 0.68; at 16:9 it is about 1.44 and the scale 0.98; at
    // 2:1 the product would be 1.13, so the limit of 1.1 holds.
    node().setScale(
        std::min((engine().screen().aspect() - 1.333333f + 1) * scaleAtFourByThree, largestScale));
    // Drops any callback set before this point, which is why `setMethod` has to follow the
    // attaching.
    closeCallback = {};
    onTap(goldTab);
    updateGoldText();
    updateItemOwnText();
}

void FrameModalShop::OnLeave() {
    FrameBase::OnLeave();
    // Empties the member before the call, so the callback runs once at most and may itself set a
    // new one.
    if (const Action callback = std::exchange(closeCallback, {})) callback();
}

void FrameModalShop::update() {
    if (appliedSize_.isStale(engine())) ScreenReset();
}

void FrameModalShop::ScreenReset() {
    // Without this the size would stay stale, and `update` would come here every frame.
    appliedSize_.take(engine());
    node().setScale(isWideFoldable(engine()) ? 1 : rootData().m_realScreenSize.x / designWidth);
}

void FrameModalShop::onTap(int index) {
    // Without this check, another index would hide both panels.
    if (index != goldTab && index != itemTab) return;
    const auto showTab = [this](Node& panel, std::string_view button, bool shows) {
        panel.setActive(shows);
        contents->at<Sprite>(button).setSprite(shows ? "ui_tab_on" : "ui_tab_off");
    };
    showTab(*panel_gold, "button_gold", index == goldTab);
    showTab(*panel_item, "button_item", index == itemTab);
    if (index == itemTab) updateItemOwnText();
}

void FrameModalShop::onClickTap(Node& obj) {
    playFX("sn1");
    if (obj.name() == "button_gold") onTap(goldTab);
    if (obj.name() == "button_item") onTap(itemTab);
}

void FrameModalShop::onClickItemProduct(Node& obj) {
    playFX("sn1");
    // A node name that ends in "_1" gives product 1. A last part that is no number throws here.
    const int index = parseInt(split(obj.name(), '_').back()).value();
    const auto& product = engine().get<SHOP_PRODUCT>();
    // An index outside the price table throws before any coins are spent.
    const std::int64_t price = product.PRODUCT_PRICE_ITEM.at(index);
    // Coins equal to the price are enough: 100 coins buy a pack that costs 100.
    if (userData().getCoin() < price) {
        root().ShowAlert(strings().NOT_ENOUGH_GOLD, AlertButtonType::OK, [this] { onTap(goldTab); });
        return;
    }

    userData().buyItems(index, product.PRODUCT_AMOUNT_ITEM[index], price);
    updateGoldText();
    updateItemOwnText();
    root().Notify(NOTIFICATION_TYPE::UPDATE_USER_INFO);
    root().Notify(NOTIFICATION_TYPE::UPDATE_ITEM_INFO);
}

void FrameModalShop::onClickClose() {
    playFX("sn2");
    detach();
}

void FrameModalShop::updateGoldText() {
    contents->at<Label>("panel_userCoin/label_coin")
        .setText(rundelLib::UtilString::CommaFormat(std::to_string(userData().getCoin())));
}

void FrameModalShop::updateItemOwnText() {
    for (int i = 0; i < productCount; ++i) {
        itemCard(i).at<Label>("label_own").setText(std::to_string(userData().getItemCount(i)));
    }
}

Node& FrameModalShop::itemCard(int index) const {
    return panel_item->at("item_" + std::to_string(index));
}

}  // namespace vantor
