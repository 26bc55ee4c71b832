#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Http.h"
#include "shell/GameComponent.h"

namespace vantor {

/// The client of the map server and of the reward server.
///
/// A map request calls its completion only on success. Any failure, an exception in the completion too, hides
/// the loading overlay and shows an alert. Requests may overlap, and outlast the screen that sent them.
class ServerProcess : public GameComponent {
public:
    /// Takes the "result" of the reply, which is null when there is none.
    using Completion = std::function<void(const nlohmann::json& result)>;
    using RewardCompletion = std::function<void(const std::string& coins)>;

    static ServerProcess& instance(Engine& engine);

    /// How long a reply may take, in real time.
    Seconds mapTimeLimit = 10s;
    /// How long the player waits for the reward server. Its reply is still taken after that.
    Seconds rewardTimeLimit = 30s;
    /// A reward request is given up when the server takes this long to connect, or when nothing more comes
    /// for `rewardStallLimit`: a server that has gone silent is given up within a minute.
    std::chrono::milliseconds rewardConnectLimit = 10s;
    std::chrono::milliseconds rewardStallLimit = 45s;

    void sendUploadPlayerMap(std::string title, std::string user_id, std::string csv, Completion complete);
    void LoadMapListByIndex(int page, Completion complete);
    void sendLoadMapListByMe(std::string_view id, Completion complete);
    void sendLoadMapListBySearch(std::string_view inputText, int page, Completion complete);
    void sendLoadMapByNew(int page, Completion complete);
    void sendLoadMapByRandom(int page, Completion complete);
    void sendLoadMapByRating(int page, Completion complete);
    void sendLoadMapByLike(int page, Completion complete);
    void sendLoadMapByPlaycount(int page, Completion complete);
    void sendLoadMapData(int mapId, Completion complete);
    void sendReportMap(int mapId, Completion complete);
    void sendRecommendMap(int mapId, Completion complete);
    void sendPlayMap(int mapId, Completion complete);
    void sendMoreGameInfo(Completion complete);

    /// Asks for the coins granted to this player. `success` always runs; a failure gives it the empty text,
    /// and so does a reply that takes longer than `rewardTimeLimit`. The server gives the coins only once, so
    /// such a reply is still awaited, and handed to `late` when it comes.
    ///
    /// One request at a time is sent. Asking again while one is on its way sends none: the new ask waits for
    /// that request, and its reply goes to the new ask alone. An earlier ask that was still waiting is given
    /// the empty text at once.
    void sendQuarvelReward(RewardCompletion success, RewardCompletion late = {});

    /// Unwraps a reply of the map server.
    void responseData(std::string_view text, const Completion& complete);
    void KillProcess();

private:
    /// Who is handed the reply of the reward request.
    struct RewardAsk {
        /// Empty once it has run.
        RewardCompletion success;
        RewardCompletion late;
        Seconds deadline;
    };

    std::string SERVER_URL() const;
    void get(const std::string& path, Completion complete);
    void put(const std::string& path, HttpForm form, Completion complete);
    Routine sendProtocol(HttpRequestDef def, Completion complete);
    Routine delaySendQuarvelReward();
    void failToConnect(std::string_view reason);
    void fail(std::string_view message, std::function<void()> confirm = {});

    std::optional<RewardAsk> rewardAsk_;
    /// Expired when none is on its way.
    std::weak_ptr<const HttpRequest> rewardRequest_;
};

}  // namespace vantor
