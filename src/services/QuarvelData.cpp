/*
 * Fetches the promotion documents, fills the public fields from them and loads the pictures they
 * name. `SendQuarvelMoreGames` finds the list, directly or through an index, and `readList` takes
 * it apart; `SendQuarvelCross` draws one game from a separate reply. Both send their links through
 * `loadPicture`, which returns a file name at once while the picture may still be downloading. The
 * name is the key into `m_dicTextureCache`, and a picture counts as present once its key is there.
 * That is what the `CanShow` methods test, so a failed download needs no flag of its own.
 */
#include "services/QuarvelData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "common/MapProtocol.h"
#include "common/Text.h"
#include "editor/JsonFields.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/draw/Picture.h"
#include "platform/Hosts.h"
#include "platform/Http.h"
#include "platform/Url.h"
#include "services/MgrNative.h"
#include "shell/Debug.h"
#include "shell/UserData.h"
#include "shell/Util.h"

namespace vantor {
namespace {

using nlohmann::json;

// Serves when `NEW_MOREGAME` is off; otherwise the link from the index takes its place.
constexpr const char* fixedListPath = "/new_morelist/arcade/morelist.json";
constexpr const char* crossPromotionPath = "/QuarvelExtNotify/ExtNotify.aspx";

// What a host can make the game fetch and hold.
constexpr std::size_t mostGames = 60;
constexpr int mostOpenDownloads = 4;
// This is 4 * 1,048,576 = 4,194,304 bytes and bounds the download, while the side length below
// bounds the decoded picture, which can be far larger than its file.
constexpr std::size_t mostPictureBytes = 4 << 20;
constexpr int longestPictureSide = 2048;
constexpr std::size_t longestFileName = 200;

// `readList` loads these and `CanShowMoreGames` requires them, so a row added here also becomes a
// condition for showing the board.
constexpr std::pair<const char*, std::string QuarvelData::*> boardPictures[] = {
    {"BG_IMG_URL_ROW", &QuarvelData::mBgImgFile},         {"GOTIT_IMG_URL", &QuarvelData::mGotitImgFile},
    {"ICONBACK_IMG_URL", &QuarvelData::mIconbackImgFile}, {"MORE_IMG_URL", &QuarvelData::mMoreImgFile},
    {"START_IMG_URL", &QuarvelData::mStartImgFile},       {"X_IMG_URL", &QuarvelData::mXImgFile},
};

// With exceptions turned off, malformed text gives a discarded value, which is no object and so
// fails the test in `objectFrom`.
json parse(const std::string& text) {
    return json::parse(text, nullptr, false);
}

/// The JSON object of a finished request. Anything else is logged.
std::optional<json> objectFrom(const HttpRequest& request) {
    if (json reply = parse(request.body()); !request.failed() && reply.is_object()) return reply;
    Debug::LogError(request.url() + ": " + (request.failed() ? request.error() : "not a JSON object"));
    return std::nullopt;
}

/// Empty when the index has no list for the app.
std::string listLinkIn(const json& index, const std::string& bundleId) {
    // The lookup takes two steps: the bundle id gives a category under "APPS", and the category
    // gives the link under "CATEGORYS". A value starting with "none" at either step means no list.
    const std::string category = textField(field(index, "APPS"), bundleId.c_str());
    if (category.empty() || category.starts_with("none")) return {};
    const std::string link = textField(field(index, "CATEGORYS"), category.c_str());
    return link.starts_with("none") ? "" : link;
}

bool isPlainFileName(std::string_view name) {
    // Separators and a leading dot are refused because the name is appended to the cache folder:
    // "..", for one, would lead out of it. The parameter is unsigned so that the bytes of
    // non-ASCII letters do not turn negative and count as control characters.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= longestFileName && name[0] != '.' &&
           std::ranges::all_of(name, isPlain);
}

}  // namespace

QuarvelData& QuarvelData::instance(Engine& engine) {
    return engine.get<QuarvelData>();
}

// The documents

Routine QuarvelData::SendQuarvelMoreGames() {
    const Hosts& hosts = engine().get<Hosts>();
    if (!hosts.mayPromote()) co_return;

    std::string listLink = hosts.promotion() + fixedListPath;
    if (NEW_MOREGAME) {
        const HttpRequest index(engine(),
                                {.url = hosts.promotion() + std::string(protocol::promotionIndexPath)});
        co_await index.completion();
        // Most servers promote nothing, which is no error.
        if (index.status() == 404) co_return;
        const auto document = objectFrom(index);
        listLink = document ? listLinkIn(*document, engine().get<Settings>().bundleId) : "";
        if (listLink.empty()) co_return;
    }

    const HttpRequest list(engine(), {.url = listLink});
    co_await list.completion();
    if (const auto document = objectFrom(list)) readList(*document);
}

void QuarvelData::readList(const json& list) {
    mlistDenyAppID = listField(list, "DENY_APPID");
    // Written by hand on the server, so "30" counts as well as 30.
    mRate = parseInt(textField(list, "RATE")).value_or(0);
    for (const auto& [key, fileName] : boardPictures)
        this->*fileName = loadPicture(pictureLinkField(list, key));

    const json& games = field(list, "PACKAGE");
    if (!games.is_array()) return;
    for (const json& entry : games) {
        if (mlistMoreGames.size() >= mostGames) break;
        // The reference holds for this pass alone, since the next `emplace_back` may move the
        // elements.
        QuarvelGameData& game = mlistMoreGames.emplace_back();
        game.setJsonData(entry);
        // Replaces the name set by `setJsonData`. For an unusable link it is empty, which is never
        // a key of the cache, so the board stays incomplete.
        game.mImgFile = loadPicture(game.mImgUrl);
        game.hasApp = MgrNative::instance(engine()).hasIntentForPackage(game);
    }
}

Routine QuarvelData::SendQuarvelCross() {
    // The country is taken from `UserData`, so `MgrNative::SetLocale` has to run before this. It
    // is put in lower case because the device may report it in either.
    HttpRequestDef def{.url = engine().get<Hosts>().crossPromotion() + crossPromotionPath};
    def.form = HttpForm{{"os", "aos"},
                        {"id", engine().get<Settings>().bundleId},
                        {"country", toLower(userData().mLocale)},
                        {"screen", "row"}};
    const HttpRequest request(engine(), std::move(def));
    co_await request.completion();
    const auto reply = objectFrom(request);
    if (!reply) co_return;
    const json& games = field(*reply, "notilist");
    // The draw below needs at least one game to pick from.
    if (!games.is_array() || games.empty()) co_return;

    const json& game = games[engine().random().below(static_cast<int>(games.size()))];
    mCrossGame.mID = textField(game, "id");
    mCrossGame.mImgUrl = pictureLinkField(game, "url");
    mCrossGame.mImgFile = loadPicture(mCrossGame.mImgUrl);
}

// The pictures

std::string QuarvelData::loadPicture(const std::string& imgUrl) {
    std::string fileName = cacheFileNameOf(imgUrl);
    if (!isWebUrl(imgUrl) || !isPlainFileName(fileName)) {
        if (!imgUrl.empty()) Debug::LogError("A promoted picture has an unusable link");
        return {};
    }
    // A name is tried once in the life of this service. Later calls get the name back without a
    // second download, whether the first has succeeded, failed or is still running.
    if (!requestedFiles_.insert(fileName).second) return fileName;
    // A cached file that no longer decodes is treated like an absent one and downloaded again.
    const auto cached = readFile(rundelLib::UtilCommon::GetCacheFilePath(engine()) / fileName);
    if (!cached || !keepPicture(fileName, *cached)) start(LoadImage(imgUrl, fileName));
    return fileName;
}

// Takes its strings by value, because the routine runs on after `loadPicture` and its locals are
// gone.
Routine QuarvelData::LoadImage(std::string imgUrl, std::string fileName) {
    while (openDownloads_ >= mostOpenDownloads) co_await nextFrame();
    // Nothing suspends between the test and this step, so waiting routines that wake in the same
    // frame cannot exceed the limit together.
    ++openDownloads_;
    const HttpRequest request(engine(), {.url = imgUrl, .maxBodyBytes = mostPictureBytes});
    co_await request.completion();
    // The place is given back before the result is examined, so that a failed download frees it
    // too.
    --openDownloads_;

    if (request.failed() || !keepPicture(fileName, request.body())) {
        co_return Debug::LogError(imgUrl + ": " +
                                  (request.failed() ? request.error() : "not a usable picture"));
    }
    const auto file = rundelLib::UtilCommon::GetCacheFilePath(engine()) / fileName;
    // The picture is already in memory here, so a failed save costs no more than another download
    // at a later start.
    if (const std::error_code error = replaceFile(file, request.body())) {
        Debug::LogError("Cannot save " + file.string() + ": " + error.message());
    }
}

bool QuarvelData::keepPicture(const std::string& fileName, std::string_view png) {
    const auto picture = Picture::decodePng(png, longestPictureSide);
    if (picture) m_dicTextureCache[fileName] = std::make_shared<Picture>(*picture);
    return picture.has_value();
}

// What may be shown

bool QuarvelData::CanShowMoreGames(bool rate) const {
    const auto hasPicture = [this](const std::string& name) { return m_dicTextureCache.contains(name); };
    // The draw stands last, so it takes place only once the pictures are complete.
    return std::ranges::all_of(boardPictures,
                               [&](const auto& entry) { return hasPicture(this->*entry.second); }) &&
           std::ranges::all_of(mlistMoreGames, hasPicture, &QuarvelGameData::mImgFile) &&
           (!rate || mRate >= engine().random().below(100));
}

}  // namespace vantor
