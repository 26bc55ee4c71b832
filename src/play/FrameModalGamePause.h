#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// Stands over a paused stage: go on, start over, return to the lobby, or switch the sound.
class FrameModalGamePause : public ModalFrame<FRAME_NAME::ModalGamePause> {
public:
    FrameModalGamePause();

    void OnEnter() override;
    void OnLeave() override;
    /// Goes on with the stage.
    void Escape() override;
    void setData(Action _retry, Action _continue);

private:
    void update() override;
    void onClickButton(Node& obj);
    void showSoundState();
    void GotoMainLobby();
    Routine GoMainLobby();

    Action callback_retry;
    Action callback_continue;
    /// The lobby is on its way. Closing the dialog now would leave the loading overlay up for good.
    bool isLeaving_ = false;
};

}  // namespace vantor
