#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "shell/FrameBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

/// The screen on which every kind of play runs. Whoever opens it sets the game manager's play type and map
/// first. It offers the message "checkGamePlayState".
class FrameMainGamePlay : public MainFrame<FRAME_NAME::MainGamePlay> {
public:
    FrameMainGamePlay();

    /// The overlay that the ball shows while it waits for the first double tap.
    Node* itemUseFocusObject = nullptr;

    void OnInit(RootBase& root) override;
    void OnEnter() override;
    void OnLeave() override;

    /// Writes the record's item counts into the item buttons.
    void updateItemState();
    /// Fills the opponent's panel from the game manager.
    void updateMultiOtherPlayerInfo();
};

}  // namespace vantor
