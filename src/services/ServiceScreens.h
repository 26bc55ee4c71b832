#pragma once

#include "shell/FrameBase.h"

namespace vantor {

struct Achievement;

/// A screen of the game services. Its button sends "onClickClose".
template <FRAME_NAME Name>
class ServiceScreen : public ModalFrame<Name> {
protected:
    ServiceScreen() { this->offer("onClickClose", &ServiceScreen::onClickClose); }

private:
    void onClickClose() {
        this->playFX("sn2");
        this->detach();
    }
};

class FrameModalAchievements : public ServiceScreen<FRAME_NAME::ModalAchievements> {
public:
    void OnEnter() override;

private:
    void fillRow(Node& row, const Achievement& achievement) const;
};

/// One tab for each leaderboard.
class FrameModalLeaderboards : public ServiceScreen<FRAME_NAME::ModalLeaderboards> {
public:
    FrameModalLeaderboards();

    void OnEnter() override;

private:
    void onClickTab(Node& tab);
    void showBoard();
    Node& tab(int index) const;

    int board_ = 0;
};

/// Shows while the server looks for an opponent. Closing it gives up the search.
class FrameModalWaitingRoom : public ServiceScreen<FRAME_NAME::ModalWaitingRoom> {
public:
    void OnEnter() override;
    void OnLeave() override;
};

}  // namespace vantor
