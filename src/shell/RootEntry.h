#pragma once

#include "shell/RootBase.h"

namespace vantor {

class GDPRController;
class Label;

/// The root of the scene "Entry": start-up, the terms, consent, and then the scene "Game".
/// Properties: "gdprController" (a path).
class RootEntry : public RootBase {
public:
    RootEntry();

    Label* m_textState = nullptr;

private:
    void load(const Properties& properties) override;
    void awake() override;
    void started() override;

    Routine NextScene(Seconds fTime);
    void nextScene();
    void onClickButton(Node& obj);
    void OnCheckGDPR();
    void OnAgreeGDPR();

    GDPRController* gdprController = nullptr;
    /// The terms have yet to be accepted.
    bool showProvision = false;
};

}  // namespace vantor
