#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// The root of the scene "Entry": start-up, the terms, consent, and then the scene "Game".
class RootEntry : public RootBase {
public:
    RootEntry();

private:
    void awake() override;
    void started() override;

    Routine NextScene(Seconds fTime);
    void nextScene();
    void onClickButton(Node& obj);
    void OnCheckGDPR();
    void OnAgreeGDPR();

    /// The terms have yet to be accepted.
    bool showProvision = false;
};

}  // namespace vantor
