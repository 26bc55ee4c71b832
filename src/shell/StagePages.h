#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
#include "shell/GameComponent.h"
#include "shell/GameDefine.h"
#include "shell/StageTableData.h"

namespace vantor {

class Label;
class Sprite;

/// The button of one stage: its number, and its stars or a lock.
class StageListItem : public GameComponent {
public:
    static constexpr Color ON_COLOR{1, 1, 1, 1};
    static constexpr Color OFF_COLOR{1, 1, 1, 0.5f};

    StageListItem();

    /// `_state` is the best star count, or -1 for a stage that was never cleared.
    void setData(const StageTableData& _data, int _state);
    void updateViewState(bool isCenter);

private:
    void awake() override;
    void updateState(int _state);
    void OnClick();
    bool isOpen() const;
    auto stars() const { return std::array{sprite_star_0, sprite_star_1, sprite_star_2}; }

    Sprite* sprite_background = nullptr;
    Sprite* sprite_star_0 = nullptr;
    Sprite* sprite_star_1 = nullptr;
    Sprite* sprite_star_2 = nullptr;
    Sprite* sprite_lock = nullptr;
    Label* label_text = nullptr;
    StageTableData stageTableData;
    int state = -1;
};

/// One page of the lobby's stage buttons.
class StageGroupListItem : public GameComponent {
public:
    static constexpr int stageCount = GameDefine::STAGE_LIST_ROWS * GameDefine::STAGE_LIST_COLS;

    /// Shows the stages of the page with that index, as the player's record has them now.
    void setData(int _index);
    /// Dims the page while another one is centred; null dims none.
    void onCenterObject(const Node* centerObj);

    int groupIndex = 0;

private:
    void awake() override;

    std::vector<StageListItem*> itemList;
    const Node* prevCenterObject = nullptr;
};

}  // namespace vantor
