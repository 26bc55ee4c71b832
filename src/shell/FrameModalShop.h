#pragma once

#include "shell/RootBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

/// Sells packs of blocks and shields for coins, and tells how coins are earned.
class FrameModalShop : public ModalFrame<FRAME_NAME::ModalShop> {
public:
    static constexpr int goldTab = 0;
    static constexpr int itemTab = 1;

    FrameModalShop();

    void OnInit(RootBase& root) override;
    /// Opens on the gold tab, with no close callback.
    void OnEnter() override;
    void OnLeave() override;

    /// Runs when the dialog closes; set it after attaching.
    void setMethod(Action callback) { closeCallback = std::move(callback); }
    /// Shows a tab; any other index changes nothing.
    void onTap(int index);
    void onClickClose();

private:
    void awake() override;
    void update() override;

    void onClickTap(Node& obj);
    void onClickItemProduct(Node& obj);
    void updateGoldText();
    void updateItemOwnText();
    void ScreenReset();
    Node& itemCard(int index) const;

    Action closeCallback;
    Node* contents = nullptr;
    Node* panel_gold = nullptr;
    Node* panel_item = nullptr;
    AppliedScreenSize appliedSize_;
};

}  // namespace vantor
