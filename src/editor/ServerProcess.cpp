/*
 * Talks to the map server and the reward server through HTTP requests that run as coroutines. The
 * map calls build a path and perhaps a form, go through sendProtocol, and have their reply
 * unpacked by responseData. Their completion runs just for a reply with status ok; other outcomes
 * end in fail, which lifts the loading overlay and shows an alert. Reward calls take a path of
 * their own: callers share one request through rewardAsk_ and rewardRequest_, and are handed the
 * raw reply.
 */
#include "editor/ServerProcess.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/MapProtocol.h"
#include "editor/JsonFields.h"
#include "engine/Engine.h"
#include "platform/Hosts.h"
#include "platform/Url.h"
#include "shell/Debug.h"
#include "shell/GameDefine.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

/// As much as the alert's box holds at the smallest size at which its words stay whole. A longer message
/// would only be drawn smaller, and one of a megabyte kept the game from drawing for minutes.
constexpr std::size_t shownMessageLength = 500;

/// As a JSON text value: in double quotes, with quotes, backslashes and control characters escaped.
std::string inQuotes(std::string_view text) {
    // Replacing is needed because the text can come from the server, and dump would otherwise
    // throw on invalid UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::chrono::milliseconds inMilliseconds(Seconds time) {
    // Rounds up, so that a limit of 0.4 ms becomes 1 and not 0, the value that stands for no limit
    // in delaySendQuarvelReward.
    return std::chrono::ceil<std::chrono::milliseconds>(time);
}

}  // namespace

ServerProcess& ServerProcess::instance(Engine& engine) {
    return engine.get<ServerProcess>();
}

void ServerProcess::sendUploadPlayerMap(std::string title, std::string user_id, std::string csv,
                                        Completion complete) {
    HttpForm form{{"title", std::move(title)}, {"user_id", std::move(user_id)}, {"csv", std::move(csv)}};
    start(sendProtocol({.url = SERVER_URL() + "map/user", .form = std::move(form)}, std::move(complete)));
}

void ServerProcess::LoadMapListByIndex(int page, Completion complete) {
    get(fmt::format("map/all/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapListByMe(std::string_view id, Completion complete) {
    get("map/user/" + percentEncode(id), std::move(complete));
}

// The text becomes one segment of the path, so it is encoded; a bare slash or question mark would
// change the address.
void ServerProcess::sendLoadMapListBySearch(std::string_view inputText, int page, Completion complete) {
    get(fmt::format("map/title/{}/{}", percentEncode(inputText), page), std::move(complete));
}

void ServerProcess::sendLoadMapByNew(int page, Completion complete) {
    get(fmt::format("map/new/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapByRandom(int page, Completion complete) {
    get(fmt::format("map/random/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapByRating(int page, Completion complete) {
    get(fmt::format("map/rate/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapByLike(int page, Completion complete) {
    get(fmt::format("map/daily/like/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapByPlaycount(int page, Completion complete) {
    get(fmt::format("map/daily/play/{}", page), std::move(complete));
}

void ServerProcess::sendLoadMapData(int mapId, Completion complete) {
    get(fmt::format("map/selection/{}", mapId), std::move(complete));
}

void ServerProcess::sendReportMap(int mapId, Completion complete) {
    put("map/bad", {{"map_id", std::to_string(mapId)}}, std::move(complete));
}

void ServerProcess::sendRecommendMap(int mapId, Completion complete) {
    put("map/recommend", {{"map_id", std::to_string(mapId)}, {"recommend_count", "1"}}, std::move(complete));
}

void ServerProcess::sendPlayMap(int mapId, Completion complete) {
    put("map/play", {{"map_id", std::to_string(mapId)}, {"play_count", "1"}}, std::move(complete));
}

void ServerProcess::sendMoreGameInfo(Completion complete) {
    const std::string url = engine().get<Hosts>().promotion() + "/real_morelist/morelist.json";
    start(sendProtocol({.url = url}, std::move(complete)));
}

// An earlier caller still waiting is answered with an empty text before the new one takes its
// place. While a request is under way the new caller joins it, with a fresh deadline, instead of
// starting a second.
void ServerProcess::sendQuarvelReward(RewardCompletion success, RewardCompletion late) {
    if (rewardAsk_ && rewardAsk_->success) std::exchange(rewardAsk_->success, {})({});
    rewardAsk_ = RewardAsk{std::move(success), std::move(late), clock().realNow() + rewardTimeLimit};
    if (rewardRequest_.expired()) start(delaySendQuarvelReward());
}

void ServerProcess::responseData(std::string_view text, const Completion& complete) {
    // With exceptions off, malformed text parses to a discarded value, which is no object either,
    // so both cases end in the same failure.
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return failToConnect("The reply of the map server is not a JSON object");

    switch (const int status = intField(reply, "status")) {
    case protocol::status::ok: break;
    case protocol::status::titleUsed:
        Debug::LogError("맵 업로드 타이틀 중복");
        return fail(strings().MAP_UPLOAD_TITLE_DUPLICATED);
    case protocol::status::noMap:
        Debug::LogError("맵 데이터 없음");
        return fail(strings().MAP_SEARCH_TITLE_NO_EXIST);
    default:
        const std::string message = textField(reply, "msg");
        std::string shown(firstCharacters(message, shownMessageLength));
        const bool isCut = shown.size() < message.size();
        if (isCut) shown += "…";
        Debug::LogError(fmt::format("The map server answered with status {}: {}{}", status, shown,
                                    isCut ? fmt::format(" ({} bytes in all)", message.size()) : ""));
        // The status goes in first, so a {0} inside the server's message is not filled in as well.
        const std::string text = replaceAll(strings().UNKNOWN_ERROR, "{0}", inQuotes(std::to_string(status)));
        return fail(replaceAll(text, "{1}", inQuotes(shown)), [this] { KillProcess(); });
    }

    // Set before the completion runs, so that the completion already sees the new server time.
    if (const auto& time = field(reply, "time"); time.is_number())
        rootData().setServerTime(time.get<double>());
    // A completion may throw over a result it cannot use; the player then gets the connection
    // alert.
    try {
        if (complete) complete(field(reply, "result"));
    } catch (const std::exception& error) {
        failToConnect(error.what());
    }
}

void ServerProcess::KillProcess() {
    engine().quit();
}

std::string ServerProcess::SERVER_URL() const {
    return engine().get<Hosts>().server() + std::string(protocol::mapBasePath);
}

void ServerProcess::get(const std::string& path, Completion complete) {
    start(sendProtocol({.url = SERVER_URL() + path}, std::move(complete)));
}

void ServerProcess::put(const std::string& path, HttpForm form, Completion complete) {
    // Sent as a form with a header that asks the server to treat it as a PUT.
    HttpRequestDef def{
        .url = SERVER_URL() + path, .form = std::move(form), .headers = {"X-HTTP-Method-Override: PUT"}};
    start(sendProtocol(std::move(def), std::move(complete)));
}

// Both parameters are taken by value, as the coroutine still needs them after the caller has
// returned. A timeout already in def is overwritten.
Routine ServerProcess::sendProtocol(HttpRequestDef def, Completion complete) {
    def.timeout = inMilliseconds(mapTimeLimit);
    const HttpRequest request(engine(), std::move(def));
    co_await request.completion();
    if (request.failed()) {
        // The path stays out of the log, as it may hold the player's id.
        failToConnect(hostOf(request.url()) + " - " + request.error());
    } else {
        responseData(request.body(), complete);
    }
}

// Checks the deadline once a frame. With a deadline at second 10 and a reply at second 12, success
// gets an empty text at 10 and late gets the reply at 12; a reply before 10 goes to success alone.
// A failed request gives a waiting success an empty text, and late nothing.
Routine ServerProcess::delaySendQuarvelReward() {
    HttpRequestDef def;
    def.url = engine().get<Hosts>().rewards() + std::string(protocol::rewardPath);
    def.form = HttpForm{{"idx", userData().CSUUID}, {"gameid", GameDefine::QUARVEL_GAMEID(engine())}};
    // Once the server has answered, the coins are nowhere but in the reply: a reply that is still coming in
    // is never cut off, only a server that sends nothing more.
    def.timeout = {};
    def.connectTimeout = rewardConnectLimit;
    def.stallTimeout = rewardStallLimit;
    auto request = std::make_shared<const HttpRequest>(engine(), std::move(def));
    rewardRequest_ = request;
    while (!request->isDone()) {
        // Read afresh in each round, because sendQuarvelReward may have put in a new caller with a
        // later deadline.
        if (rewardAsk_ && rewardAsk_->success && clock().realNow() >= rewardAsk_->deadline)
            std::exchange(rewardAsk_->success, {})({});
        co_await nextFrame();
    }

    const bool failed = request->failed();
    const std::string reply = failed ? std::string() : request->body();
    // Whoever is handed the reply may ask again.
    request.reset();
    // Taken out before the call, so that a new ask made from within the callback is kept and
    // starts its own request.
    const std::optional<RewardAsk> ask = std::exchange(rewardAsk_, std::nullopt);
    if (!ask) co_return;
    if (ask->success) {
        ask->success(reply);
    } else if (ask->late && !failed) {
        ask->late(reply);
    }
}

// The reason goes to the log alone; the player reads a general message.
void ServerProcess::failToConnect(std::string_view reason) {
    Debug::LogError(reason);
    fail(strings().UNABLE_CONNECT_SERVER_MESSAGE);
}

void ServerProcess::fail(std::string_view message, Action confirm) {
    root().ShowLoading(false);
    root().ShowAlert(message, AlertButtonType::OK, std::move(confirm));
}

}  // namespace vantor
