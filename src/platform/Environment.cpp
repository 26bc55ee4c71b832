/*
 * Reads environment variables, with nested fallbacks giving their order of precedence.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace vantor {

std::string environmentValue(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::filesystem::path userDataFolder() {
    return environmentValue("XDG_DATA_HOME", environmentValue("HOME", ".") + "/.local/share");
}

std::string userLocale() {
    std::string locale =
        environmentValue("LC_ALL", environmentValue("LC_MESSAGES", environmentValue("LANG")));
    // The cut comes before the comparison, so "C.UTF-8" becomes "C" and counts as no locale, while
    // "ko_KR.UTF-8" gives "ko_KR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

}  // namespace vantor
