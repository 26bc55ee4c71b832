#pragma once

#include <memory>
#include <string>

namespace vantor::server {

class Tickets;

/// Pairs the players who show a ticket, in the order in which they come, and relays messages within each
/// pair. It works on a thread of its own for as long as it lives.
class Rooms {
public:
    /// Listens on a UDP port, any free one for 0. Throws `std::runtime_error` when it cannot.
    Rooms(Tickets& tickets, const std::string& address, int port);
    ~Rooms();

    int port() const;

private:
    class Relay;
    std::unique_ptr<Relay> relay_;
};

}  // namespace vantor::server
