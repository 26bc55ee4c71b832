#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/RootBase.h"

namespace vantor {

class TweenPosition;

/// The coins for the stars of this clear that the stage had not given before.
std::int64_t newStarsReward(const MgrGamePlay& game);

/// Celebrates a cleared stage: the new stars fly in and count up their coins, which are paid already.
class FrameModalGameClear : public ModalFrame<FRAME_NAME::ModalGameClear> {
public:
    FrameModalGameClear();

    void OnInit(RootBase& root) override;
    void OnEnter() override;
    /// Returns to the lobby at once.
    void Escape() override;
    /// What the menu, retry and next buttons do.
    void setData(Action _callback0, Action _callback1, Action _callback2);

private:
    void onPressButton() { clearTweens(); }
    void onClickButton(Node& obj) { start(delayButton(obj)); }
    void throwStar(int index);
    void landStar();
    /// Ends the presentation, with every star in its place.
    void clearTweens();
    void showStars(int count);
    void showReward(std::int64_t coins);
    Routine delayButton(Node& obj);
    /// One of the three children of the result panel that have this name and a number.
    Node& partOfStar(std::string_view name, int index) const;

    Action callback0;
    Action callback1;
    Action callback2;
    std::vector<TweenPosition*> tweens;
    /// Swallows the second press of a double tap.
    bool ignoreButton = false;
    /// The next star to land.
    int rewardIndex = 0;
    std::int64_t totalRewardCoin = 0;
};

}  // namespace vantor
