#pragma once

#include "platform/Analytics.h"

namespace vantor {

class Engine;

/// Starts the analytics layer.
class ExtraSDKManager {
public:
    explicit ExtraSDKManager(Engine& engine) : engine_(engine) {}
    static ExtraSDKManager& Instance(Engine& engine);

    /// Takes effect on the next frame.
    void Initialize();

    bool init = false;
    Analytics::Status dependencyStatus = Analytics::Status::Unavailable;

private:
    void InitializeAnalytics();

    Engine& engine_;
};

}  // namespace vantor
