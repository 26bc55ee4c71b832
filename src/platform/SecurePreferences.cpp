/*
 * Gives the general key-value store a pair of coders, so that its JSON text is sealed on the way
 * to disk and unsealed on the way back. Both use one key, which is settled before the store opens
 * its file.
 */
#include "platform/SecurePreferences.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/Cipher.h"
#include "platform/Device.h"

namespace vantor {
namespace {

constexpr std::size_t keyDigits = 64;

/// The configured key, or else the one that this installation made up for itself.
std::string keyOf(const Settings& settings) {
    if (!settings.preferencesKey.empty()) return settings.preferencesKey;

    const std::filesystem::path file = settings.folder / "preferences.key";
    // An unreadable or empty key file counts as none, and a new key is made.
    if (const auto stored = readFile(file); stored && !stored->empty()) return *stored;
    std::string key = randomHex(keyDigits);
    if (const std::error_code error = replaceFile(file, key, Readers::OwnerOnly)) {
        logError(fmt::format("Cannot save {}: {}", file.string(), error.message()));
    }
    return key;
}

}  // namespace

SecurePreferences::SecurePreferences(Engine& engine)
    : SecurePreferences(engine.get<Device>().dataFolder() / "secure-preferences.bin",
                        keyOf(engine.get<Settings>())) {}

// Each coder holds its own copy of the key, because the base keeps them after this call.
SecurePreferences::SecurePreferences(std::filesystem::path file, const std::string& key)
    : Preferences(
          std::move(file), [key](std::string_view text) { return seal(text, key); },
          [key](std::string_view sealed) { return unseal(sealed, key); }) {}

}  // namespace vantor
