#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/ServicesProtocol.h"

namespace vantor {

/// A connection to the server's match rooms. It has a thread of its own, so a long frame does not look like a
/// lost player.
class RoomLink {
public:
    struct Packet {
        protocol::RoomPacket kind;
        std::string content;
        bool isReliable;
    };

    struct Def {
        std::string host;
        int port = 0;
        std::string ticket;
        /// Both are called on the link's thread, in order. `onLost` is last, and tells that the server
        /// refused the ticket, did not answer or has gone.
        std::function<void(Packet)> onPacket;
        std::function<void()> onLost;
    };

    explicit RoomLink(Def def);
    /// Closes the link, and gives the server a moment to take what is still on its way.
    ~RoomLink();

    /// Copies the bytes for the opponent. Throws `std::length_error` when they do not fit in a packet.
    void send(std::string_view bytes, bool isReliable);
    /// Returns at once; the link ends when the server has all that was sent reliably.
    void close();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace vantor
