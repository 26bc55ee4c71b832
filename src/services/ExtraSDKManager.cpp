/*
 * Turns analytics collection on from a task posted to the engine's mailbox, provided that the
 * analytics layer reports itself available.
 */
#include "services/ExtraSDKManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mailbox.h"

namespace vantor {

ExtraSDKManager& ExtraSDKManager::Instance(Engine& engine) {
    return engine.get<ExtraSDKManager>();
}

void ExtraSDKManager::Initialize() {
    // Only InitializeAnalytics sets init, so after an Unavailable status another call tries again.
    if (init) return;
    engine_.mailbox()->post([this] {
        dependencyStatus = engine_.get<Analytics>().status;
        if (dependencyStatus == Analytics::Status::Available) {
            InitializeAnalytics();
        } else {
            logError("Analytics stay off: their dependency status is Unavailable");
        }
    });
}

void ExtraSDKManager::InitializeAnalytics() {
    Analytics& analytics = engine_.get<Analytics>();
    analytics.isCollecting = true;
    analytics.minimumSession = 10s;
    analytics.sessionTimeout = 30min;
    init = true;
}

}  // namespace vantor
