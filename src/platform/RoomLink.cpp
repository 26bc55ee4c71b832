/*
 * Runs an ENet client on a thread of its own, so that the game's frames and the connection do not
 * wait for each other. Calls from outside fill an outbox under a mutex, set atomic values and
 * signal the thread. The thread connects, then loops: it sends the outbox once the server has
 * accepted, lets ENet work, and passes arrived packets to the owner's callback. Closing is a
 * request that the loop notices on its next round, and the destructor adds a deadline and joins
 * the thread.
 */
#include "platform/RoomLink.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "common/Wakeup.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::RoomPacket;

/// Resending and pings need the clock even when nothing arrives.
constexpr auto tick = 20ms;
/// How long the destructor may hold up the game for a server that does not answer.
constexpr auto lastWait = 500ms;
constexpr auto pingInterval = std::chrono::milliseconds(protocol::roomPingMilliseconds);

}  // namespace

class RoomLink::Worker {
public:
    // The ticket is queued before the thread starts and before anyone can call `send`, so it is
    // the first packet out.
    explicit Worker(Def def) : def_(std::move(def)) {
        queue(RoomPacket::Enter, def_.ticket, true);
        thread_ = std::thread([this] {
            if (connect()) run();
            // A failed connect and a connection that ended both come here. After `close` the owner
            // expects the end and is not told.
            if (!isClosing_) def_.onLost();
        });
    }

    ~Worker() {
        // Set before `close`, to bound the loop in `run`. A plain `close` leaves the deadline at
        // its maximum and lets ENet finish in its own time.
        deadline_ = Clock::now() + lastWait;
        close();
        thread_.join();
    }

    void queue(RoomPacket kind, std::string_view content, bool isReliable) {
        const std::scoped_lock lock(mutex_);
        outbox_.push_back({kind, std::string(content), isReliable});
        wakeup_.signal();
    }

    void close() {
        isClosing_ = true;
        wakeup_.signal();
    }

private:
    bool connect() {
        ENetAddress address{.port = static_cast<enet_uint16>(def_.port)};
        if (enet_initialize() != 0 || enet_address_set_host(&address, def_.host.c_str()) != 0) return false;
        // No address makes this a client host, with one peer, one channel and no bandwidth limits.
        host_.reset(enet_host_create(nullptr, 1, 1, 0, 0));
        if (!host_) return false;
        // Keeps the socket out of programs that the game starts.
        fcntl(host_->socket, F_SETFD, FD_CLOEXEC);
        host_->maximumPacketSize = protocol::maxRoomPacketBytes;
        // Only begins the handshake. Its end shows in `service`, as a connect event.
        server_ = enet_host_connect(host_.get(), &address, 1, 0);
        if (!server_) return false;
        enet_peer_timeout(server_, 0, protocol::roomTimeoutMilliseconds,
                          protocol::roomLongestTimeoutMilliseconds);
        return true;
    }

    void run() {
        while (Clock::now() < deadline_.load()) {
            // Read before the outbox is emptied, so that whatever was sent before `close` goes out first.
            const bool isClosing = isClosing_;
            if (server_->state == ENET_PEER_STATE_CONNECTED) {
                sendQueued();
                // ENet first delivers what is queued, then disconnects. The peer leaves the
                // connected state here, so this block does not run again.
                if (isClosing) enet_peer_disconnect_later(server_, 0);
                // A question still open would hold up the end.
                if (const auto now = Clock::now(); !isClosing && now >= nextPing_) {
                    enet_peer_ping(server_);
                    nextPing_ = now + pingInterval;
                }
            }
            if (!service()) return;
            // Nothing has been sent yet, and waiting for a silent server would only end with the
            // timeout.
            if (isClosing && server_->state == ENET_PEER_STATE_CONNECTING) break;
            wakeup_.wait(host_->socket, tick);
        }
        // Sends one notice and resets the peer without waiting for an answer.
        enet_peer_disconnect_now(server_, 0);
    }

    void sendQueued() {
        const std::scoped_lock lock(mutex_);
        for (const auto& [kind, content, isReliable] : outbox_) {
            const std::string bytes = protocol::roomPacket(kind, content);
            ENetPacket* packet =
                enet_packet_create(bytes.data(), bytes.size(), isReliable ? ENET_PACKET_FLAG_RELIABLE : 0);
            // ENet owns the packet only if the send succeeds; otherwise it has to be freed here.
            if (packet && enet_peer_send(server_, 0, packet) != 0) enet_packet_destroy(packet);
        }
        outbox_.clear();
    }

    /// False once the connection has ended.
    bool service() {
        // The zero timeout keeps this from blocking. The same call also sends what is queued and
        // handles resends.
        for (ENetEvent event; enet_host_service(host_.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return false;
            if (event.type == ENET_EVENT_TYPE_CONNECT) wakeup_.signal();  // The ticket can go now.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                deliver(*event.packet);
                enet_packet_destroy(event.packet);
            }
        }
        return true;
    }

    void deliver(const ENetPacket& packet) const {
        const std::string_view bytes(reinterpret_cast<const char*>(packet.data), packet.dataLength);
        // An empty packet has not even the byte for its kind. One of 5 bytes gives a kind and 4
        // bytes of content.
        if (bytes.empty() || isClosing_) return;
        def_.onPacket({static_cast<RoomPacket>(bytes[0]), std::string(bytes.substr(1)),
                       (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0});
    }

    Def def_;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{nullptr, enet_host_destroy};
    ENetPeer* server_ = nullptr;
    std::mutex mutex_;
    std::vector<Packet> outbox_;
    std::atomic<bool> isClosing_ = false;
    std::atomic<Clock::time_point> deadline_ = Clock::time_point::max();
    Clock::time_point nextPing_{};
    Wakeup wakeup_;
    std::thread thread_;
};

RoomLink::RoomLink(Def def) : worker_(std::make_unique<Worker>(std::move(def))) {}

// Defined here because `Worker` is an incomplete type in the header, and the pointer needs the
// whole type to delete it.
RoomLink::~RoomLink() = default;

void RoomLink::send(std::string_view bytes, bool isReliable) {
    // The kind takes one byte of the packet, hence `>=`: with a limit of 100, a message may have
    // 99 bytes.
    if (bytes.size() >= protocol::maxRoomPacketBytes) throw std::length_error("a room message is too long");
    worker_->queue(RoomPacket::Message, bytes, isReliable);
}

void RoomLink::close() {
    worker_->close();
}

}  // namespace vantor
