/*
 * Pairs players and passes their packets on over ENet, all on one thread. The constructor opens
 * the host and then starts run(); from there on only that thread touches the peers, the two maps
 * and waiting_, so they need no lock. A peer begins in strangers_, moves to members_ once enter()
 * has redeemed its ticket, and waits there or is seated with the one who waits. Whichever way it
 * goes while the relay runs, forget() removes its traces.
 */
#include "server/Rooms.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include "common/ServicesProtocol.h"
#include "common/Wakeup.h"
#include "server/Tickets.h"

namespace vantor::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::RoomPacket;
using protocol::roomPacket;

// Connections that have not shown a ticket yet take up places as well.
constexpr std::size_t maxPlayers = 1024;
constexpr auto timeToShowTicket = 5s;
/// A match needs about ten. The limit bounds what one player can pile up here for an opponent who is slow to
/// take it.
constexpr int maxReliableMessages = 4096;
/// Resending and pings need the clock even when nothing arrives.
constexpr auto busyTick = 20ms;
constexpr auto idleTick = 1000ms;
constexpr auto pingInterval = std::chrono::milliseconds(protocol::roomPingMilliseconds);

struct Member {
    std::string name;
    // Mutual: seat() is called for both sides, and forget() clears the other side's pointer.
    ENetPeer* opponent = nullptr;
    // Counted over the whole connection and never reset.
    int reliableMessages = 0;
};

void send(ENetPeer* peer, std::string_view bytes, bool isReliable = true) {
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), isReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once it is queued. When queueing fails it is still ours to destroy.
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace

class Rooms::Relay {
public:
    Relay(Tickets& tickets, const std::string& address, int port) : tickets_(tickets) {
        ENetAddress where{.port = static_cast<enet_uint16>(port)};
        if (enet_initialize() == 0 && enet_address_set_host(&where, address.c_str()) == 0) {
            host_.reset(enet_host_create(&where, maxPlayers, 1, 0, 0));
        }
        // Reached with no host when any of the three steps above failed.
        if (!host_) throw std::runtime_error(fmt::format("cannot listen on {}, UDP port {}", address, port));
        // A program started by this process would otherwise inherit the socket and could keep the
        // port taken.
        fcntl(host_->socket, F_SETFD, FD_CLOEXEC);
        host_->maximumPacketSize = protocol::maxRoomPacketBytes;
        host_->maximumWaitingData = maxReliableMessages * protocol::maxRoomPacketBytes;
        // Started last, since the thread uses the host as configured above.
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    int port() const { return host_->address.port; }

private:
    void run(const std::stop_token& stop) {
        // Without this a stop would go unnoticed until the wait below ends, up to a second when
        // idle.
        const std::stop_callback wakeOnStop(stop, [this] { wakeup_.signal(); });
        while (!stop.stop_requested()) {
            // A service call walks over every peer, so one call reads a batch and the rest is only dealt out.
            ENetEvent event;
            if (enet_host_service(host_.get(), &event, 0) > 0) handle(event);
            while (enet_host_check_events(host_.get(), &event) > 0) handle(event);
            // After the events, so a ticket that was just read still counts.
            dropLateStrangers();
            pingMembers();
            // Sends what was queued in this round now, not after the coming wait.
            enet_host_flush(host_.get());
            wakeup_.wait(host_->socket, host_->connectedPeers > 0 ? busyTick : idleTick);
        }
        // Nobody is told that an opponent left: it is the server that goes.
        for (const auto& [peer, member] : members_) enet_peer_disconnect_now(peer, 0);
    }

    void handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The 0 keeps ENet's own default for the first of the three limits.
            enet_peer_timeout(event.peer, 0, protocol::roomTimeoutMilliseconds,
                              protocol::roomLongestTimeoutMilliseconds);
            strangers_[event.peer] = Clock::now() + timeToShowTicket;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet reports a peer that timed out in this way too.
            forget(event.peer);
        } else {
            receive(event.peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength},
                    (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0);
            // Only now, because receive() works on a view into the packet. This holds even if it
            // dropped the peer.
            enet_packet_destroy(event.packet);
        }
    }

    void receive(ENetPeer* peer, std::string_view packet, bool isReliable) {
        const auto is = [packet](RoomPacket kind) { return packet.starts_with(static_cast<char>(kind)); };
        // The first byte is the kind. A stranger may only enter and a member may only send
        // messages; anything else, an empty packet included, ends the connection.
        if (strangers_.contains(peer) && is(RoomPacket::Enter))
            return enter(peer, std::string(packet.substr(1)));

        const auto found = members_.find(peer);
        if (found == members_.end() || !is(RoomPacket::Message)) return drop(peer);
        Member& member = found->second;
        if (isReliable && ++member.reliableMessages > maxReliableMessages) return drop(peer);
        // The bytes go on unchanged, kind included, and as reliably as they came. Without an
        // opponent they are discarded.
        if (member.opponent) send(member.opponent, packet, isReliable);
    }

    void enter(ENetPeer* peer, const std::string& ticket) {
        const auto name = tickets_.redeem(ticket, Clock::now());
        if (!name) return drop(peer);
        strangers_.erase(peer);
        members_[peer].name = *name;
        // Left on, the throttle takes a late acknowledgement for congestion and drops positions, at both
        // ends.
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                     ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        send(peer, roomPacket(RoomPacket::Waiting));

        // If A, B and C enter in turn, A waits, B's arrival seats A as 1 and B as 2, and C waits
        // again. B gets Waiting and then Paired, in that order, as both are reliable on one
        // channel.
        if (ENetPeer* first = std::exchange(waiting_, nullptr)) {
            seat(first, '1', peer);
            seat(peer, '2', first);
        } else {
            waiting_ = peer;
        }
    }

    void seat(ENetPeer* peer, char number, ENetPeer* opponent) {
        members_.at(peer).opponent = opponent;
        // The number comes straight before the opponent's name, as in "1Ann". Both names must be
        // in members_ by now.
        send(peer, roomPacket(RoomPacket::Paired, number + members_.at(opponent).name));
    }

    void dropLateStrangers() {
        const auto now = Clock::now();
        for (auto next = strangers_.begin(); next != strangers_.end();) {
            // Steps on before drop() erases the entry, which would leave an iterator to it
            // invalid.
            const auto [peer, deadline] = *next++;
            if (now > deadline) drop(peer);
        }
    }

    void pingMembers() {
        const auto now = Clock::now();
        if (now < nextPing_) return;
        nextPing_ = now + pingInterval;
        for (const auto& [peer, member] : members_) {
            if (peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_ping(peer);
        }
    }

    void drop(ENetPeer* peer) {
        // enet_peer_disconnect_now raises no event on this side, so the cleanup has to happen
        // here.
        forget(peer);
        enet_peer_disconnect_now(peer, 0);
    }

    /// ENet hands the same peer to a later connection, so nothing may point at it afterwards.
    void forget(ENetPeer* peer) {
        strangers_.erase(peer);
        // Otherwise the next player to enter would be paired with someone who has gone.
        if (waiting_ == peer) waiting_ = nullptr;
        const auto entry = members_.extract(peer);
        if (ENetPeer* opponent = entry ? entry.mapped().opponent : nullptr) {
            // The opponent stays connected but does not return to waiting_, so it is not paired
            // again on this connection.
            members_.at(opponent).opponent = nullptr;
            send(opponent, roomPacket(RoomPacket::PeerLeft));
        }
    }

    Tickets& tickets_;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{nullptr, enet_host_destroy};
    std::map<ENetPeer*, Clock::time_point>
        strangers_;  ///< Connected, with until when they may show a ticket.
    std::map<ENetPeer*, Member> members_;
    ENetPeer* waiting_ = nullptr;
    Clock::time_point nextPing_{};
    Wakeup wakeup_;
    // Declared last, so it is destroyed first: it stops and joins the thread while the members
    // that run() uses still exist.
    std::jthread thread_;
};

Rooms::Rooms(Tickets& tickets, const std::string& address, int port)
    : relay_(std::make_unique<Relay>(tickets, address, port)) {}

// Defined here because the unique_ptr needs the complete Relay to delete it.
Rooms::~Rooms() = default;

int Rooms::port() const {
    return relay_->port();
}

}  // namespace vantor::server
