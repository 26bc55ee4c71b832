#pragma once

#include <functional>

#include "shell/GameComponent.h"

namespace vantor {

/// Asks players in a consent country to agree to the use of their data, and lets them think again later. A
/// refusal ends the app.
/// Properties: the paths of its panels and close buttons, under the names of their fields.
class GDPRController : public GameComponent {
public:
    GDPRController();

    /// The player may be in a consent country, for all that earlier starts found out.
    static bool isCheckDue(Engine& engine);
    static bool hasAgreed(Engine& engine);

    Node* introGDPRCheckObject = nullptr;
    Node* settingGDPRCheckObject = nullptr;
    /// Asks whether the player really wants to withdraw and quit.
    Node* settingGDPRAppCloseObject = nullptr;

    /// Decides by the device's country. `agreed` runs once the player has agreed, or does not need to.
    Routine Initialize(std::function<void()> agreed, bool intro);
    /// Lets the consent server decide instead. Without its answer, the player is asked.
    Routine CheckEUWebServer();
    /// Opens the panel of the first scene, or that of the lobby.
    void OnStartGDPRCheck(bool intro);
    void PassGDPR();
    /// The first scene's panel is waiting for an answer.
    bool isAsking() const;

    void OnAgrre();
    void OnDisagree();
    void OnClickLearnMoreButton();
    /// Not to quit is to agree.
    void OnClickCloseAppQuit();
    void OnCloseSettingGDPRCheckObject();
    void AppQuit();
    void GameRestart();
    /// Closes the lobby's topmost panel; false when none is open.
    bool takeBackKey();

private:
    void load(const Properties& properties) override;
    void awake() override;
    void update() override;

    void decide(bool isConsentCountry);
    void leavePanels();
    Routine OnConfirmAppQuit();

    Node* loadingTopPanel = nullptr;
    Node* introCloseButton = nullptr;
    Node* settingCloseButton = nullptr;
    std::function<void()> onAgree;
    bool isIntro = false;
};

}  // namespace vantor
