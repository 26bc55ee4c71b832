#pragma once

#include <string>
#include <string_view>

namespace vantor {

class Engine;

/// The build's switches, and the defaults that the desktop's override files may replace.
struct GameDebug {
    static GameDebug& instance(Engine& engine);

    static constexpr std::string_view VERSION = "1.0.0b6";
    /// Which subjects may write trace lines. `Debug::Log` drops them all.
    static constexpr bool LOG = true, SERVER_LOG = true, SYSTEM_LOG = true, BILLING_LOG = true,
                          GOOGLE_LOG = true, QUARVEL_LOG = true;

    std::string DEFAULT_LOCALE = "none";
    std::string DEFAULT_LANGUAGE = "en";
    /// Once replaced, a default holds over what the device reports.
    bool overridesLocale = false;
    bool overridesLanguage = false;
    /// The player's name until the game services give one.
    std::string nickname = "unknown";
    /// Opens every stage and shows the debug overlay.
    bool CHEET_OPEN_STAGE = false;
};

}  // namespace vantor
