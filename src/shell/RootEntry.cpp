/*
 * Runs the start scene from setting up services to loading the scene "Game". awake() prepares the
 * platform services, started() fills the shared data and starts a timed routine, and after the
 * logo time control passes through the terms gate, the consent check and the scene load, in that
 * order. The flag showProvision tells the gate whether to hold the flow; clicks on the check boxes
 * run the same gate again until both are ticked.
 */
#include "shell/RootEntry.h"

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Preferences.h"
#include "services/ExtraSDKManager.h"
#include "services/GDPRController.h"
#include "services/PlatformToolsManager.h"
#include "services/QuarvelData.h"
#include "shell/RootData.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr Seconds logoTime = 1s;
constexpr std::string_view provisionKey = "provision";

}  // namespace

RootEntry::RootEntry() {
    offer("onClickButton", &RootEntry::onClickButton);
}

void RootEntry::load(const Properties& properties) {
    properties.read("gdprController", gdprController);
}

void RootEntry::awake() {
    ExtraSDKManager::Instance(engine()).Initialize();
    platformTools().Initialize();
    platformTools().GetGDPRCountryCode();
    engine().screen().keepAwake = true;
    SetLoading(cameraNode().at("panel_loading"));
}

void RootEntry::started() {
    rootData().m_root = this;
    gamePlay().applyLocalization();
    gamePlay().applyConfigData();
    gamePlay().applyShopProductData();
    rootData().initData();
    node().at("panel_provision").setActive(false);
    QuarvelData::instance(engine()).Initialize();
    start(NextScene(logoTime));

    // A stored 1 means the terms were accepted on an earlier run. NextScene reads this flag only
    // after its wait, so setting it after the routine was started is early enough.
    showProvision =
        engine().get<Preferences>().getInt(provisionKey) != 1 && toLower(userData().mLanguage) == "ko";
}

Routine RootEntry::NextScene(Seconds fTime) {
    start(QuarvelData::instance(engine()).SendQuarvelMoreGames());
    co_await gameTime(fTime);
    Node& terms = node().at("panel_provision");
    terms.setActive(showProvision);
    if (showProvision) {
        for (const char* text : {"scrollview_0", "scrollview_1"}) terms.at<ScrollView>(text).resetPosition();
    }
    // Without terms this goes straight on to the consent check. With terms it returns until both
    // boxes are checked, and the clicks take over from there.
    nextScene();
}

void RootEntry::nextScene() {
    if (showProvision) {
        Node& terms = node().at("panel_provision");
        if (!terms.at<Toggle>("button_check_0").isChecked() ||
            !terms.at<Toggle>("button_check_1").isChecked())
            return;
        engine().get<Preferences>().setInt(provisionKey, 1);
        // Once the flag is cleared, onClickButton ignores further clicks on the boxes, so the
        // consent check is not started a second time.
        showProvision = false;
        terms.setActive(false);
    }
    OnCheckGDPR();
}

void RootEntry::onClickButton(Node& obj) {
    if (showProvision && (obj.name() == "button_check_0" || obj.name() == "button_check_1")) nextScene();
}

void RootEntry::OnCheckGDPR() {
    if (GDPRController::isCheckDue(engine())) {
        // Both branches end in OnAgreeGDPR: here through the callback, below by a direct call.
        start(gdprController->Initialize([this] { OnAgreeGDPR(); }, true));
    } else {
        platformTools().isGDPRCountry = false;
        OnAgreeGDPR();
    }
}

void RootEntry::OnAgreeGDPR() {
    AsyncLoadScene("Game");
}

}  // namespace vantor
