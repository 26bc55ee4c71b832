/*
 * Talks to the game's server about sign-in, achievements, scores and tickets. Every request joins
 * the queue `calls_`, and a single routine, `workOffCalls`, sends them one after another, so
 * replies arrive in the order of the calls. A failed request, or a call made while signed out,
 * ends as an empty body; that is not valid JSON, so `readReply` turns it into none and the
 * callback still runs.
 */
#include "platform/GameServices.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/ServicesProtocol.h"
#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Cipher.h"
#include "platform/Hosts.h"
#include "platform/SecurePreferences.h"

namespace vantor {
namespace {

using nlohmann::json;

constexpr auto requestTimeout = 10s;
constexpr std::size_t maxReplyBytes = 64 * 1024;
constexpr std::string_view secretKey = "playerSecret";

/// Whoever knows the secret is the player. It is made on first use.
std::string playerSecret(SecurePreferences& store) {
    // A stored secret of any other length, including a missing one, is replaced, and to the server
    // that is a different player. The new one is saved before a request carries it.
    if (store.getString(secretKey).size() != protocol::secretLength) {
        store.setString(secretKey, randomHex(protocol::secretLength));
        store.save();
    }
    return store.getString(secretKey);
}

/// What `read` makes of a reply; none when that is not JSON of the expected shape.
template <class Read>
auto readReply(const std::string& body, Read read) -> std::optional<decltype(read(json()))> {
    try {
        return read(json::parse(body));
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

template <class Entry>
auto readingList(Entry (*readEntry)(const json&), GameServices::ListCallback<Entry> done) {
    return [readEntry, done = std::move(done)](const std::string& body) {
        done(readReply(body, [readEntry](const json& reply) {
            std::vector<Entry> entries;
            // `get_ref` throws unless the reply is an array, and one bad entry throws as well, so
            // the callback gets the full list or none.
            for (const json& entry : reply.get_ref<const json::array_t&>())
                entries.push_back(readEntry(entry));
            return entries;
        }));
    };
}

Achievement readAchievement(const json& entry) {
    return {entry.at("id"), entry.at("progress")};
}

LeaderboardEntry readScore(const json& entry) {
    // Going through the text means that a value `parseInt64` rejects becomes 0. A missing key
    // still throws and voids the list.
    const auto whole = [&](const char* key) { return parseInt64(entry.at(key).dump()).value_or(0); };
    return {static_cast<int>(whole("rank")), entry.at("name"), whole("score"), entry.at("own")};
}

}  // namespace

void GameServices::signIn(std::function<void(bool)> done) {
    enqueue({requestFor("sign-in", {{"name", engine().get<Settings>().playerName}}),
             [this, done = std::move(done), signOutsBefore = signOutCount_](const std::string& body) {
                 const auto name =
                     readReply(body, [](const json& reply) { return reply.at("name").get<std::string>(); });
                 if (name && signOutCount_ == signOutsBefore) displayName_ = *name;
                 // Reports the state at this moment, not whether this request succeeded.
                 if (done) done(isSignedIn());
             }});
}

void GameServices::signOut() {
    ++signOutCount_;
    displayName_.clear();
}

void GameServices::reportProgress(std::string_view achievementId, double progress) {
    // No callback is passed, so a failure shows only in the log.
    call("progress", {{"id", std::string(achievementId)}, {"progress", fmt::format("{}", progress)}});
}

void GameServices::reportScore(std::int64_t score, std::string_view leaderboardId) {
    call("score", {{"id", std::string(leaderboardId)}, {"score", std::to_string(score)}});
}

void GameServices::loadAchievements(ListCallback<Achievement> done) {
    call("achievements", {}, readingList(readAchievement, std::move(done)));
}

void GameServices::loadLeaderboard(std::string_view leaderboardId, ListCallback<LeaderboardEntry> done) {
    call("leaderboard", {{"id", std::string(leaderboardId)}}, readingList(readScore, std::move(done)));
}

void GameServices::loadTicket(std::function<void(std::optional<Ticket>)> done) {
    call("ticket", {}, [done = std::move(done)](const std::string& body) {
        done(readReply(body, [](const json& reply) {
            return Ticket{reply.at("ticket"), parseInt(reply.at("port").dump()).value_or(0)};
        }));
    });
}

void GameServices::call(std::string_view endpoint, HttpForm form, ReplyCallback done) {
    // Sign-in is checked now, not when the call's turn comes: one queued behind an unanswered
    // first sign-in gets no request. It is queued all the same, so that its callback runs in turn.
    enqueue({isSignedIn() ? std::optional(requestFor(endpoint, std::move(form))) : std::nullopt,
             std::move(done)});
}

HttpRequestDef GameServices::requestFor(std::string_view endpoint, HttpForm form) const {
    form.emplace_back("secret", playerSecret(engine().get<SecurePreferences>()));
    return {.url = fmt::format("{}{}{}", engine().get<Hosts>().server(), protocol::servicesPath, endpoint),
            .form = std::move(form),
            .timeout = requestTimeout,
            .maxBodyBytes = maxReplyBytes};
}

void GameServices::enqueue(Call call) {
    calls_.push_back(std::move(call));
    // A size of 1 means that the queue was empty and no routine is running; otherwise the running
    // one will reach this call.
    if (calls_.size() == 1) start(workOffCalls());
}

Routine GameServices::workOffCalls() {
    // A call stays in the queue during its callback, so one made from there starts no second routine.
    for (; !calls_.empty(); calls_.pop_front()) {
        // The reference is held across waits and callbacks that may append, so the queue has to be
        // a container whose `push_back` leaves references valid.
        const Call& call = calls_.front();
        std::string body;
        if (call.request) {
            const HttpRequest request(engine(), *call.request);
            co_await request.completion();
            if (request.failed()) {
                logError(fmt::format("{} - {}", request.url(), request.error()));
            } else {
                body = request.body();
            }
        } else {
            // With nothing to send, waiting a frame still makes the callback come later, as it
            // does after a real request.
            co_await nextFrame();
        }
        if (call.done) call.done(body);
    }
}

}  // namespace vantor
