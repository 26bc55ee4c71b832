/*
 * Turns the command line and "settings.toml" into one Settings. Tables pair option names with the
 * members they fill, and a single CLI11 parser serves both sources. The arguments go first because
 * they name the folder that holds the file; what they set, the file cannot override. Values
 * derived from others, the country and the trimmed hosts, come last, when both sources have been
 * read.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Files.h"
#include "platform/Environment.h"
#include "platform/Url.h"

namespace vantor {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

// A pointer to a member names the field without needing an object, so the tables can be constants
// that are applied to a Settings later.
struct TextOption {
    const char* name;
    std::string Settings::*value;
    const char* help;
};

// Kept apart from the links because readSettings strips trailing slashes from these alone.
constexpr TextOption hostOptions[] = {
    {"--server", &Settings::server,
     "The server for maps, accounts and matches; without it one runs in the game"},
    {"--reward-server", &Settings::rewardServer, "Pays out rewards, in place of the server"},
    {"--consent-server", &Settings::consentServer, "Has the page on data use, in place of the server"},
    {"--promotion-host", &Settings::promotionHost, "Lists other games, in place of the server"},
    {"--cross-promotion-host", &Settings::crossPromotionHost, "Names one other game, in place of the server"},
    {"--sibling-server", &Settings::siblingServer, "The server of a sibling game"},
    {"--store", &Settings::store,
     "The store's site, with the game's page at /store/apps/details?id=BUNDLE-ID"},
    {"--help-site", &Settings::helpSite, "The support site, with /hc/en-us and /hc/ko"},
};

constexpr TextOption linkOptions[] = {
    {"--developer-page", &Settings::developerPage, "The maker's page in the store"},
    {"--community-page", &Settings::communityPage, "The players' community"},
    {"--video-page", &Settings::videoPage, "The maker's videos"},
};

// Free text: unlike the addresses above, these get no check of their form.
constexpr TextOption idOptions[] = {
    {"--support-address", &Settings::supportAddress, "The e-mail address that players are asked to write to"},
    {"--bundle-id", &Settings::bundleId, "Names the game in the store and at the promotion host"},
    {"--app-store-id", &Settings::appStoreId, "Names it in a second store"},
    {"--game-id", &Settings::gameId, "Names it at the reward server"},
    {"--sibling-game-id", &Settings::siblingGameId, "Names the sibling game at its server"},
    {"--interstitial-ad-unit", &Settings::interstitialAdUnit, "Names the ads that fill the screen"},
    {"--side-ad-unit", &Settings::sideAdUnit, "Names the ads beside a menu"},
    {"--top-ad-unit", &Settings::topAdUnit, "Names the ads above a stage"},
    {"--preferences-key", &Settings::preferencesKey,
     "Locks the encrypted preferences; without it a random key is kept in the data folder"},
    {"--cipher-vector", &Settings::cipherVector, "The 16 characters that the text cipher starts from"},
    {"--analytics-app-key", &Settings::analyticsAppKey, "For an analytics service; nothing is sent"},
    {"--analytics-hash-key", &Settings::analyticsHashKey, "For an analytics service; nothing is sent"},
};

// The spelling must match exactly. CLI11's own error type lets a bad name be reported like any
// other parse error, from the arguments or from the file.
void setDevice(Settings& settings, const std::string& name) {
    if (name == "desktop") {
        settings.device = DeviceKind::Desktop;
    } else if (name == "phone") {
        settings.device = DeviceKind::Phone;
    } else if (name == "foldable") {
        settings.device = DeviceKind::Foldable;
    } else {
        throw CLI::ValidationError("--device", name + " is not desktop, phone or foldable");
    }
}

void setSize(Settings& settings, const std::string& size) {
    // "1280x720" gives the pieces "1280" and "720". A piece that is no number becomes 0, which is
    // below the shortest side, so the check below refuses it too. "1280" alone is both front and
    // back and would pass as a square, hence the test for two pieces.
    const auto sides = split(size, 'x');
    settings.width = parseInt(sides.front()).value_or(0);
    settings.height = parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || !isWindowSize(settings.width, settings.height)) {
        throw CLI::ValidationError(
            "--size", fmt::format("{} is not WxH with sides from {} to {}", size, shortestSide, longestSide));
    }
}

void addGameOptions(CLI::App& app, Settings& settings) {
    // The callbacks run during parsing, after this function has returned. So `set` is copied into
    // them, while `settings` refers to the caller's object, which must outlive the parser's work.
    const auto addParsed = [&](const char* name, auto set, const char* help) {
        return app.add_option_function<std::string>(
            name, [&settings, set](const std::string& text) { set(settings, text); }, help);
    };
    // Not configurable, since the settings file is itself found through this folder.
    addParsed(
        "--data", [](Settings& into, const std::string& folder) { into.folder = folder; },
        "The folder of the progress and of settings.toml, which takes all other options")
        ->type_name("DIR")
        ->configurable(false);
    addParsed("--device", setDevice,
              "desktop (the default), or phone or foldable with the mouse as the finger")
        ->type_name("KIND");
    addParsed("--size", setSize, "Of the window; 1280x720 by default")->type_name("WxH");
    app.add_flag("--fullscreen", settings.fullscreen, "Fills the display");
    app.add_option("--locale", settings.locale, "Picks the language, as in ko_KR; the system's by default");
    app.add_option("--country", settings.country, "Where the player is, as in kr; the locale's by default");
    app.add_option("--name", settings.playerName, "What other players see; made up by default");
    // The blank description keeps the validator's own wording out of the help, where DIR already
    // says it.
    addParsed(
        "--ads", [](Settings& into, const std::string& folder) { into.ads = folder; },
        "Pictures to show as ads; without it there are none")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_flag("--developer", settings.developer, "The editor's developer mode");
}

void addConfiguration(CLI::App& app, Settings& settings) {
    const auto addUrl = [&](const TextOption& option) {
        app.add_option(option.name, settings.*option.value, option.help)
            ->type_name("URL")
            ->group("Hosts and links")
            ->check([](const std::string& url) {
                // A CLI11 check passes by returning an empty string; any other text is the error.
                // An empty address is accepted and leaves the host or link unset.
                return url.empty() || isWebUrl(url) ? std::string()
                                                    : url + " is not an http or https address";
            });
    };
    std::ranges::for_each(hostOptions, addUrl);
    std::ranges::for_each(linkOptions, addUrl);

    // Defaults reach only the options added after them. The ids below therefore refuse a repeated
    // value, while the earlier options take the last one given.
    app.option_defaults()->group("Ids and keys")->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    for (const TextOption& option : idOptions) {
        // Captures the value that the member holds before parsing, for the help to show.
        app.add_option(option.name, settings.*option.value, option.help)->capture_default_str();
    }
    // Expects exactly as many names as the built-in list holds, so the list is replaced as a whole
    // or not at all.
    app.add_option("--achievement-ids", settings.achievementIds, "Name the achievements at the server")
        ->expected(static_cast<int>(settings.achievementIds.size()));
    app.add_option("--leaderboard-ids", settings.leaderboardIds, "Name the leaderboards at the server")
        ->expected(static_cast<int>(settings.leaderboardIds.size()));
}

// Has to run after the arguments are parsed: CLI11 fills from a configuration only those options
// that have no value yet. A missing file is fine and leaves everything as it was, but one that
// exists and cannot be read is an error.
void readSettingsFile(CLI::App& app, const std::filesystem::path& file) {
    if (std::error_code unknown; !std::filesystem::exists(file, unknown)) return;
    const auto text = readFile(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        std::istringstream lines(*text);
        // Makes an unknown name in the file an error; CLI11 would otherwise pass over it silently.
        app.allow_config_extras(false);
        app.parse_from_stream(lines);
    } catch (const CLI::Error& error) {
        // Rewords CLI11's message for an unknown name, then puts the file's name before it, since
        // the parser sees only a stream.
        const std::string reason = replaceAll(error.what(), "INI was not able to parse", "unknown setting");
        throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
    }
}

/// "kr" for "ko_KR".
std::string territoryOf(const std::string& locale) {
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == locale.npos) return {};
    // In "ko_KR.UTF-8" the separator is at 2 and the next mark at 5, which leaves the two
    // characters between them. Without a second mark the count is huge and substr stops at the
    // end. In "zh_Hant_TW" the piece is "Hant", whose four letters are no territory, so the result
    // is empty.
    const std::string territory =
        locale.substr(separator + 1, locale.find_first_of("_-.@", separator + 1) - separator - 1);
    return territory.size() == 2 ? territory : std::string();
}

}  // namespace

std::optional<Settings> readSettings(const CommandLine& commandLine,
                                     const std::vector<std::string>& arguments) {
    // What neither source mentions keeps the value it has here, so the locale falls back to the
    // user's.
    Settings settings{.folder = commandLine.defaultFolder, .locale = userLocale()};
    CLI::App app(commandLine.description, commandLine.program);
    // Must come before any option is added, as each copies these defaults when it is created.
    app.option_defaults()->take_last();
    app.get_formatter()->column_width(34);
    // The value is written through the caller's pointer, which must not be null.
    for (const CommandLine::Extra& extra : commandLine.extras) {
        app.add_option(extra.name, *extra.value, extra.help)->type_name(extra.valueName)->configurable(false);
    }
    addGameOptions(app, settings);
    addConfiguration(app, settings);

    // Only the call for help is caught. CLI11's other errors derive from std::runtime_error and
    // pass on to the caller.
    try {
        // This overload of parse expects the arguments in reverse order.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    // A folder that does not exist yet is accepted; an empty path, or one that leads to something
    // else, is not.
    if (std::error_code unknown;
        settings.folder.empty() || (std::filesystem::exists(settings.folder, unknown) &&
                                    !std::filesystem::is_directory(settings.folder, unknown))) {
        throw std::runtime_error(fmt::format("--data: \"{}\" is not a folder", settings.folder.string()));
    }
    readSettingsFile(app, settings.folder / "settings.toml");

    // Kept as given: "UN" and "none" stand for an unknown country, and only in that spelling.
    if (!app.count("--country")) settings.country = territoryOf(settings.locale);
    // Done after the file is read, so that its hosts are trimmed too. For "host//" the last other
    // character is at 3 and the text is cut from 4. If there is none, npos + 1 wraps to 0 and the
    // host becomes empty.
    for (const TextOption& option : hostOptions) {
        std::string& host = settings.*option.value;
        host.erase(host.find_last_not_of('/') + 1);
    }
    return settings;
}

// The smaller side is held to the lower limit and the larger to the upper, which covers both:
// 64x8192 passes, 63x720 does not.
bool isWindowSize(int width, int height) {
    return std::min(width, height) >= shortestSide && std::max(width, height) <= longestSide;
}

}  // namespace vantor
