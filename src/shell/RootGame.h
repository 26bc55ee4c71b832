#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// The root of the scene "Game". It opens the lobby, and gives the back key to the dialogs.
class RootGame : public RootBase {
public:
    void Notify(NOTIFICATION_TYPE type, const std::any& value1 = {}, const std::any& value2 = {}) override;

private:
    void awake() override;
    void started() override;
    void update() override;

    void routeBackKey();
    /// Once a run, when the progress could not be put on the disk. It waits for another alert to close, and
    /// for a match to end, as the opponent would not wait.
    void warnOfFailedSave();
    void showDebugOverlay() const;
};

}  // namespace vantor
