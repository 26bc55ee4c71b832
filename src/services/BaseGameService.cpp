/*
 * Puts sign-in in front of whatever needs it: a screen opens only after a sign-in that succeeded,
 * and progress and scores go to the platform only while the player is signed in. The platform's
 * answer returns through authenticateResult, which hands it to the one stored callback.
 */
#include "services/BaseGameService.h"

#include "engine/Engine.h"
#include "platform/GameServices.h"
#include "services/MgrGPG.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"

namespace vantor {

GameServices& BaseGameService::platform() const {
    return mInstance.engine().get<GameServices>();
}

bool BaseGameService::Authenticated() const {
    return platform().isSignedIn();
}

void BaseGameService::Authenticate(AuthCallback AuthResult) {
    if (mAuthenticating) return;
    if (Authenticated()) {
        if (AuthResult) AuthResult(true);
        return;
    }
    mAuthCallback = std::move(AuthResult);
    // Set before signIn, so that even an answer given within that call leaves the flag false.
    mAuthenticating = true;
    platform().signIn([this](bool success) { authenticateResult(success); });
}

void BaseGameService::authenticateResult(bool success) {
    if (mAuthCallback) mAuthCallback(success);
    mAuthenticating = false;
}

void BaseGameService::signInFor(std::function<void()> purpose, std::string failureMessage) {
    mInstance.root().ShowLoading(true);
    Authenticate([this, purpose = std::move(purpose), message = std::move(failureMessage)](bool success) {
        mInstance.root().ShowLoading(false);
        success ? purpose() : mInstance.root().ShowAlert(message);
    });
}

void BaseGameService::showScreen(FRAME_NAME screen) {
    // Authenticate drops a callback that comes during a sign-in, so the loading display would be
    // turned on with no matching call to turn it off.
    if (mAuthenticating) return;
    signInFor([this, screen] { mInstance.root().AttachFrame(screen); },
              mInstance.strings().UNABLE_CONNECT_SERVER_MESSAGE);
}

void BaseGameService::PostToAchievement(int index, double progress) {
    if (Authenticated()) platform().reportProgress(getAchievementID(index), progress);
}

void BaseGameService::PostToLeaderboard(int index, int score) {
    if (Authenticated()) platform().reportScore(score, getLeaderboardID(index));
}

}  // namespace vantor
