#pragma once

#include "platform/Preferences.h"

namespace vantor {

/// Preferences that cannot be read or changed without the key: `engine.get<SecurePreferences>()`.
class SecurePreferences : public Preferences {
public:
    /// Opens "secure-preferences.bin" in the device's data folder, with the key of the settings.
    explicit SecurePreferences(Engine& engine);
    SecurePreferences(std::filesystem::path file, const std::string& key);
};

}  // namespace vantor
