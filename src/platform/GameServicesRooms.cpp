/*
 * Runs two-player matches for GameServices, one Room object for each visit. A room fetches a
 * ticket, opens a link with it and turns the packets that arrive into calls of the listener. What
 * arrives late goes through whileOpen(), which drops it unless its room is still the one in room_.
 * Closing moves the room to closingRoom_, so room_ alone decides whether a room is open.
 */
#include "engine/Engine.h"
#include "engine/Mailbox.h"
#include "platform/GameServices.h"
#include "platform/Hosts.h"
#include "platform/RoomLink.h"
#include "platform/Url.h"

namespace vantor {

using protocol::RoomPacket;

/// One visit to a room, from the request for a ticket on. It turns what its link hears into calls of the
/// listener.
class GameServices::Room : public std::enable_shared_from_this<Room> {
public:
    Room(GameServices& services, RoomListener& listener)
        : listener(&listener), services_(services), realTime_(services.engine().holdRealTime()) {}

    void open() {
        services_.loadTicket([step = whileOpen()](const std::optional<Ticket>& ticket) {
            step([&](Room& room) { ticket ? room.connect(*ticket) : room.loseServer(); });
        });
    }

    // The link is missing while the ticket is still on its way. The clock is let go here, since
    // the closed room lives on in closingRoom_.
    void close() {
        if (link_) link_->close();
        realTime_.reset();
    }

    // Only pair() sets the opponent, and it runs on a packet from the link, so link_ exists
    // whenever there is an opponent.
    void send(bool isReliable, std::span<const std::uint8_t> data) {
        if (opponent) link_->send({reinterpret_cast<const char*>(data.data()), data.size()}, isReliable);
    }

    Ref<RoomListener> listener;
    std::optional<Participant> self;
    std::optional<Participant> opponent;

private:
    /// Runs a step that was a while in coming, unless the room has been closed since.
    struct WhileOpen {
        std::weak_ptr<Room> weakRoom;

        void operator()(const auto& step) const {
            const auto room = weakRoom.lock();  // Held, because a listener may leave from within the step.
            // A closed room can still be alive in closingRoom_, so a successful lock is not
            // enough.
            if (!room || !room->isOpen()) return;
            room->listener ? step(*room) : room->services_.closeRoom();
        }
    };

    WhileOpen whileOpen() { return {weak_from_this()}; }
    bool isOpen() const { return services_.room_.get() == this; }
    bool isHeard() const { return isOpen() && listener; }

    void connect(const Ticket& ticket) {
        Engine& engine = services_.engine();
        // The room is checked when the step is carried out, not when it is posted.
        const auto post = [mailbox = engine.mailbox(), run = whileOpen()](auto step) {
            mailbox->post([run, step] { run(step); });
        };
        link_.emplace(RoomLink::Def{
            .host = hostOf(engine.get<Hosts>().server()),
            .port = ticket.port,
            .ticket = ticket.code,
            .onPacket =
                [post](const RoomLink::Packet& packet) {
                    post([packet](Room& room) { room.receive(packet); });
                },
            .onLost = [post] { post([](Room& room) { room.loseServer(); }); },
        });
    }

    void receive(const RoomLink::Packet& packet) {
        const auto& [kind, content, isReliable] = packet;
        // Waiting and Paired count once each, and Message only with an opponent; a packet that
        // does not fit is dropped.
        if (kind == RoomPacket::Waiting && !isAdmitted_) {
            isAdmitted_ = true;
            listener->OnRoomSetupProgress(50);
        } else if (kind == RoomPacket::Paired && !self && !content.empty()) {
            // The first character is the seat and the rest is the name: "1Bluebird" gives this
            // player the first seat against Bluebird.
            pair(content[0] == '1', content.substr(1));
        } else if (kind == RoomPacket::Message && opponent) {
            listener->OnRealTimeMessageReceived(
                isReliable, opponent->id,
                {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
        } else if (kind == RoomPacket::PeerLeft) {
            loseOpponent();
        }
    }

    void pair(bool hasFirstSeat, std::string opponentName) {
        self = {hasFirstSeat ? "1" : "2", services_.displayName()};
        opponent = {hasFirstSeat ? "2" : "1", std::move(opponentName)};
        listener->OnRoomConnected(true);
        if (isHeard()) listener->OnPeersConnected({opponent->id});
    }

    void loseOpponent() {
        if (!opponent) return;
        // Cleared before the callbacks, so that sendToAll and connectedParticipants already leave
        // the opponent out while they run.
        const Participant lost = *std::exchange(opponent, std::nullopt);
        listener->OnParticipantLeft(lost);
        if (isHeard()) listener->OnPeersDisconnected({lost.id});
    }

    void loseServer() {
        // Closed first, so that the listener can ask for a new room from within the callback.
        // WhileOpen keeps this one alive until the step ends.
        services_.closeRoom();
        self ? listener->OnRoomLost() : listener->OnRoomConnected(false);
    }

    GameServices& services_;
    std::shared_ptr<const void> realTime_;
    bool isAdmitted_ = false;
    std::optional<RoomLink> link_;
};

void GameServices::createQuickGame(RoomListener& listener) {
    if (room_) closeRoom();
    // Stored before open(), because steps run only for the room in room_.
    room_ = std::make_shared<Room>(*this, listener);
    room_->open();
}

void GameServices::leaveRoom() {
    if (!room_) return;
    engine().mailbox()->post([listener = room_->listener] {
        if (listener) listener->OnLeftRoom();
    });
    closeRoom();
}

void GameServices::closeRoom() {
    room_->close();
    closingRoom_ = std::move(room_);
}

void GameServices::sendToAll(bool isReliable, std::span<const std::uint8_t> data) {
    if (room_) room_->send(isReliable, data);
}

bool GameServices::isWaitingForOpponent() const {
    // Tests self, which stays when the opponent leaves, so a match that has ended does not count
    // as waiting.
    return room_ && !room_->self;
}

std::optional<Participant> GameServices::self() const {
    return room_ ? room_->self : std::nullopt;
}

std::vector<Participant> GameServices::connectedParticipants() const {
    std::vector<Participant> participants;
    if (room_ && room_->self) participants.push_back(*room_->self);
    if (room_ && room_->opponent) participants.push_back(*room_->opponent);
    return participants;
}

}  // namespace vantor
