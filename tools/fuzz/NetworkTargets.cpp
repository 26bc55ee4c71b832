/*
 * Plays the part of the servers and of an opponent, with the fuzzer's bytes as what they send. Two
 * targets put a Parrot behind the game's address and walk through the screens that ask it for
 * something; the third opens a room on a local server with two games, and then hands the messages
 * straight to one of them. The reply and match targets take a baseline once and return to it after
 * each input, while the promotion target clears its lists before each.
 */
#include <nlohmann/json.hpp>

#include <mutex>

#include "common/Text.h"
#include "editor/FrameMainPlayerMaps.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "gameplay/MgrGamePlay.h"
#include "server/Server.h"
#include "services/AndroidGameService.h"
#include "services/MgrGPG.h"
#include "services/QuarvelData.h"
#include "shell/RootBase.h"
#include "support/PlainPng.h"
#include "support/WebHost.h"

namespace vantor::fuzz {
namespace {

/// Gives one answer to every request, except for pictures.
class Parrot {
public:
    Parrot() {
        const auto reply = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            // Requests are answered on the host's threads while feed may be calling say, hence the
            // lock on both sides.
            response.body = request.path.ends_with(".png") ? test::plainPng() : answer_;
        };
        host_.set_tcp_nodelay(true).Get(".*", reply).Post(".*", reply);
    }

    std::string url() { return host_.url(); }
    void say(std::string_view answer) {
        const std::scoped_lock lock(mutex_);
        answer_ = answer;
    }

private:
    std::mutex mutex_;
    std::string answer_ = R"({"name": "Ann"})";
    // Declared last, so that it is destroyed first, while the mutex and the answer that its
    // handler uses still exist.
    test::WebHost host_;
};

class ReplyTarget : public Target {
public:
    ReplyTarget() { game_.keepBaseline(); }
    FuzzedGame* baselineGame() override { return &game_; }

private:
    void feed(std::string_view input) override {
        // Kept apart from the cleaning up, so that an early return in use still leads to the
        // sign-out and the baseline.
        use(input);
        // So that the next input signs in with its own reply.
        gameService(game_.engine()).signOut();
        game_.returnToBaseline();
    }

    void use(std::string_view input) {
        const auto replies = split(input, '\f');
        // The first part answers the sign-in and the lists, the last one the map's text. Without a
        // form feed they are the same; of three parts, the middle one goes unused.
        server_.say(replies.front());
        gameService(game_.engine()).Authenticate({});
        game_.settle();
        for (const char* button : {"button_ranking", "button_archievement"}) {
            game_.tryToClick({button});
            game_.lobby();
        }
        // The alerts stay unanswered, as one of them would end the game.
        game_.root().AttachFrame(FRAME_NAME::ModalReward);
        game_.tryToClick({"FrameModalReward/contents/button_ok"});
        game_.lobby();
        game_.tryToClick({"button_mapEditor"});

        const ToolData& tools = ToolData::instance(game_.engine());
        if (tools.listMapData.empty()) return;
        // Changed only once the list has been read, as the list needs the first answer.
        server_.say(replies.back());
        game_.root().frame<FrameMainPlayerMaps>()->selectMap(tools.listMapData.front().id);
        game_.settle();
        game_.tryToClick({"button_play"});
    }

    Parrot server_;
    FuzzedGame game_{server_.url()};
};

class PromotionTarget : public Target {
    void feed(std::string_view input) override {
        // A link of the fuzzer's own making could lead anywhere.
        const auto document = nlohmann::json::parse(input, nullptr, false);
        if (!document.is_discarded() && document.dump().find("://") != std::string::npos) return;

        game_.lobby();
        game_.settle();
        // Done after the check above, since the host's own address contains "://". "@a.png"
        // becomes a path on the Parrot, which answers it with a picture.
        host_.say(replaceAll(input, "@", host_.url() + "/"));
        QuarvelData& promotion = QuarvelData::instance(game_.engine());
        promotion.mlistMoreGames.clear();
        promotion.mCrossGame = {};
        promotion.start(promotion.SendQuarvelMoreGames());
        promotion.start(promotion.SendQuarvelCross());
        game_.settle();

        if (promotion.CanShowCrossGame()) game_.root().AttachFrame(FRAME_NAME::ModalCrossGame);
        if (promotion.CanShowMoreGames(false)) game_.root().AttachFrame(FRAME_NAME::ModalMoreGames);
        game_.frames(2);
        game_.tryToClick({"game0"});
    }

    Parrot host_;
    FuzzedGame game_{host_.url()};
};

struct SilentPeer final : RoomListener {
    void OnRoomSetupProgress(float) override {}
    void OnRoomConnected(bool) override {}
    void OnRealTimeMessageReceived(bool, const std::string&, std::span<const std::uint8_t>) override {}
    void OnPeersDisconnected(const std::vector<std::string>&) override {}
    void OnLeftRoom() override {}
};

/// The room is real. The messages skip the wire, so that each arrives in the same frame in every run.
class MatchTarget : public Target {
public:
    MatchTarget() {
        game_.keepBaseline();
        opponent_.keepPointerAway();
        opponent_.lobby();
        opponent_.settle();
    }
    FuzzedGame* baselineGame() override { return &game_; }

private:
    /// When the match is asked for, by the game's clock. The clock goes on from one input to the next, and
    /// the stage pick compares this time with the opponent's.
    static constexpr Seconds requestTime = 60s;

    void feed(std::string_view input) override {
        auto& service = static_cast<AndroidGameService&>(gameService(game_.engine()));
        auto& otherSide = opponent_.engine().get<GameServices>();
        service.QuickGame();
        MgrGamePlay::Instance(game_.engine()).sendTime = requestTime;
        // The opponent asks only after the game is seen waiting, so that the two enter in the same
        // order in every run.
        awaitRoom(RoomState::Watting);
        otherSide.createQuickGame(peer_);
        awaitRoom(RoomState::Playing);

        for (std::span rest(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
             !rest.empty();) {
            // A first byte of 0x23 announces 3 bytes of message and a pause of 2 frames, and 4
            // bytes are then used up. A length beyond the end is cut to what is left. Even an
            // empty message uses up its first byte, so the loop ends.
            const auto message = rest.subspan(1, std::min<std::size_t>(rest[0] & 15, rest.size() - 1));
            service.OnRealTimeMessageReceived(true, "2", message);
            const int pause = rest[0] >> 4;
            for (int frame = 0; frame < pause; ++frame) game_.engine().runFrame(0.1s);
            rest = rest.subspan(1 + message.size());
        }
        game_.finishStage();
        service.LeaveRoom();
        otherSide.leaveRoom();
        game_.returnToBaseline();
    }

    void awaitRoom(RoomState state) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (gameService(game_.engine()).State() != state) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the room does not open");
            std::this_thread::sleep_for(20us);
            // Both games need frames to handle what the server sends. They last 0 s, so that the
            // wait, whose length varies in real time, does not move the games' clocks.
            for (FuzzedGame* player : {&game_, &opponent_}) player->engine().runFrame(0s);
        }
    }

    // The order matters: the server needs the folder, and the games need the server's address.
    // Destruction runs the other way, so the games go first.
    ScratchFolder folder_;
    server::Server server_{{.dataFolder = folder_.path()}};
    SilentPeer peer_;
    FuzzedGame game_{server_.url()};
    FuzzedGame opponent_{server_.url()};
};

}  // namespace

std::unique_ptr<Target> makeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

std::unique_ptr<Target> makePromotionTarget() {
    return std::make_unique<PromotionTarget>();
}

std::unique_ptr<Target> makeMatchTarget() {
    return std::make_unique<MatchTarget>();
}

}  // namespace vantor::fuzz
