/*
 * Finds out whether the player is in a consent country, asks for agreement where it is needed, and
 * carries out the answer. The device's country or the consent server leads to decide, which stores
 * the finding and either opens a panel or passes the player on. Agreeing and passing both end in
 * leavePanels, which runs the stored callback, while a confirmed refusal stores the withdrawal and
 * quits. The loading panel also serves as a lock: while it is active, neither the back key nor
 * Escape acts on the question.
 */
#include "services/GDPRController.h"

#include <algorithm>

#include "common/MapProtocol.h"
#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "platform/Hosts.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "services/MgrNative.h"
#include "services/PlatformToolsManager.h"
#include "shell/Debug.h"
#include "shell/RootBase.h"

namespace vantor {
namespace {

constexpr std::string_view gdprCountryCodes[] = {
    "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "si", "ie",
    "ee", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "is", "li", "no"};

constexpr std::string_view countryKey = "is_GDPR_EU_Country";
constexpr std::string_view agreementKey = "isAgreeGDPR";
constexpr const char* countryCheckPath = "/GdprServer/euip.aspx";

constexpr Seconds introDelay = 1s;
constexpr Seconds shortDelay = 0.1s;
constexpr Seconds quitDelay = 0.5s;
constexpr Seconds longestServerCheck = 3s;

// Saves at once, because the app may end soon after the choice.
void store(Engine& engine, std::string_view key, bool flag) {
    Preferences& preferences = engine.get<Preferences>();
    preferences.setInt(key, flag);
    preferences.save();
}

}  // namespace

GDPRController::GDPRController() {
    offer("OnAgrre", &GDPRController::OnAgrre);
    offer("OnDisagree", &GDPRController::OnDisagree);
    offer("OnClickLearnMoreButton", &GDPRController::OnClickLearnMoreButton);
    offer("OnClickAppQuit", &GDPRController::AppQuit);
    offer("OnClickCloseAppQuit", &GDPRController::OnClickCloseAppQuit);
    offer("OnCloseSettingGDPRCheckObject", &GDPRController::OnCloseSettingGDPRCheckObject);
}

// With nothing stored the default of 1 makes the check due. Once decide has stored 0, later starts
// find it not due.
bool GDPRController::isCheckDue(Engine& engine) {
    return engine.get<Preferences>().getInt(countryKey, 1) == 1;
}

bool GDPRController::hasAgreed(Engine& engine) {
    return engine.get<Preferences>().getInt(agreementKey) == 1;
}

void GDPRController::load(const Properties& properties) {
    properties.read("introGDPRCheckObject", introGDPRCheckObject);
    properties.read("settingGDPRCheckObject", settingGDPRCheckObject);
    properties.read("settingGDPRAppCloseObject", settingGDPRAppCloseObject);
    properties.read("loadingTopPanel", loadingTopPanel);
    properties.read("introCloseButton", introCloseButton);
    properties.read("settingCloseButton", settingCloseButton);
}

void GDPRController::awake() {
    // The panels are used without a null check, so load must have found all three nodes.
    for (Node* panel : {introGDPRCheckObject, settingGDPRCheckObject, settingGDPRAppCloseObject}) {
        panel->setActive(false);
    }
}

// The check

Routine GDPRController::Initialize(std::function<void()> agreed, bool intro) {
    // Kept in a field because this routine ends before the player answers. OnAgrre reaches the
    // callback later, through leavePanels.
    onAgree = std::move(agreed);
    isIntro = intro;
    co_await gameTime(isIntro ? introDelay : shortDelay);
    loadingTopPanel->setActive(true);

    const std::string country = platformTools().gdprCountryCode;
    // Nothing is stored for an unknown country, so the next start looks again.
    if (country.empty() || country == "none" || country == "UN") co_return PassGDPR();
    co_await gameTime(shortDelay);
    // The list is in lower case, so "GR" has to become "gr" to be found.
    decide(std::ranges::count(gdprCountryCodes, toLower(country)) > 0);
}

// Takes isIntro as Initialize or OnStartGDPRCheck last left it, which decides the panel that a
// consent country gets.
Routine GDPRController::CheckEUWebServer() {
    const HttpRequest request(engine(), {.url = engine().get<Hosts>().consent() + countryCheckPath});
    // A request begun at 10 s is waited for until 13 s on the game clock. After that it counts as
    // unanswered, even if it has not failed.
    const Seconds deadline = clock().now() + longestServerCheck;
    while (!request.isDone() && clock().now() <= deadline) co_await nextFrame();

    const bool hasAnswer = request.isDone() && !request.failed();
    if (!hasAnswer)
        Debug::LogError(request.url() + ": " + (request.failed() ? request.error() : "no answer"));
    // Silence or an error counts as a consent country, and this is stored too, so the check stays
    // due at the next start. An answer that came must be exactly "Y" to have the same effect.
    decide(!hasAnswer || request.body() == "Y");
}

void GDPRController::decide(bool isConsentCountry) {
    store(engine(), countryKey, isConsentCountry);
    platformTools().isGDPRCountry = isConsentCountry;
    if (isConsentCountry && !hasAgreed(engine())) {
        OnStartGDPRCheck(isIntro);
    } else {
        PassGDPR();
    }
}

void GDPRController::PassGDPR() {
    loadingTopPanel->setActive(false);
    leavePanels();
}

// The panels

void GDPRController::OnStartGDPRCheck(bool intro) {
    // OnDisagree reads this later, to choose between quitting directly and asking for confirmation
    // first.
    isIntro = intro;
    loadingTopPanel->setActive(false);
    introGDPRCheckObject->setActive(isIntro);
    settingGDPRCheckObject->setActive(!isIntro);
    introCloseButton->setActive(false);
    settingCloseButton->setActive(false);
}

bool GDPRController::isAsking() const {
    // The first panel stays active while the app is ending, so the loading panel has to be tested
    // as well. Otherwise another Escape would begin a second quit.
    return introGDPRCheckObject->isActive() && !loadingTopPanel->isActive();
}

void GDPRController::leavePanels() {
    introGDPRCheckObject->setActive(false);
    settingGDPRCheckObject->setActive(false);
    // Empty if the question was opened without Initialize. The callback is kept after the call, so
    // agreeing again later runs it again.
    if (onAgree) onAgree();
}

void GDPRController::OnAgrre() {
    store(engine(), agreementKey, true);
    leavePanels();
}

void GDPRController::OnDisagree() {
    if (isIntro) {
        AppQuit();
    } else {
        // Nothing is stored yet. The withdrawal is written only if the player goes on to AppQuit.
        settingGDPRAppCloseObject->setActive(true);
    }
}

void GDPRController::OnClickLearnMoreButton() {
    const std::string page = engine().get<Hosts>().consent() + std::string(protocol::consentPagePath);
    MgrNative::instance(engine()).startBrowser(page);
}

void GDPRController::OnClickCloseAppQuit() {
    settingGDPRAppCloseObject->setActive(false);
    // Also closes the question that is still open beneath the confirmation, through leavePanels.
    OnAgrre();
}

void GDPRController::OnCloseSettingGDPRCheckObject() {
    settingGDPRCheckObject->setActive(false);
}

bool GDPRController::takeBackKey() {
    // The player has withdrawn and the app is about to end. Closing the question now would agree again.
    if (loadingTopPanel->isActive()) return true;
    if (!settingGDPRAppCloseObject->isActive() && !settingGDPRCheckObject->isActive()) return false;
    playFX("sn2");
    // After OnDisagree both panels are active, so the confirmation is tested first. One press then
    // gives one answer.
    if (settingGDPRAppCloseObject->isActive()) {
        OnClickCloseAppQuit();
    } else {
        OnCloseSettingGDPRCheckObject();
    }
    return true;
}

void GDPRController::update() {
    // Serves the first scene's panel only, as isAsking ignores the lobby's panels. Those are
    // closed through takeBackKey.
    if (!input().wasPressed(Key::Escape) || !isAsking()) return;
    AppQuit();
    playFX("sn2");
}

// Ending the app

void GDPRController::AppQuit() {
    start(OnConfirmAppQuit());
}

Routine GDPRController::OnConfirmAppQuit() {
    // Written before the wait, so the withdrawal holds even if the app is ended during that half
    // second.
    store(engine(), agreementKey, false);
    loadingTopPanel->setActive(true);
    co_await gameTime(quitDelay);
    loadingTopPanel->setActive(false);
    engine().quit();
}

void GDPRController::GameRestart() {
    root().AsyncLoadScene("Entry");
}

}  // namespace vantor
