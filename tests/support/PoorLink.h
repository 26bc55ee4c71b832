#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantor::test {

/// Stands between one game and a server on loopback, as a poor mobile link would. The game is given `url()`
/// in place of the server's address: its HTTP connections pass on untouched, while the datagrams of its match
/// rooms, both ways, are dropped, delayed and blacked out as the test says.
class PoorLink {
public:
    using Milliseconds = std::chrono::milliseconds;

    struct Harm {
        double loss = 0;  ///< The share of datagrams dropped, each on its own.
        Milliseconds delay{};
        Milliseconds
            jitter{};  ///< Up to this much more delay, at random, so that datagrams overtake each other.
    };

    /// Listens on `address`, a loopback address that the server does not use, at the server's port, and
    /// relays to the server at `serverAddress`. The server's rooms must be on the same port as its HTTP.
    PoorLink(std::string address, std::string serverAddress, int port);
    ~PoorLink();
    PoorLink(const PoorLink&) = delete;
    PoorLink& operator=(const PoorLink&) = delete;

    std::string url() const;
    void harm(Harm harm);
    /// Passes no datagram either way for this long, from now.
    void blackOut(Milliseconds length);
    void blackOutForGood();
    /// Datagrams passed and dropped so far, both ways.
    int passed() const { return passed_; }
    int dropped() const { return dropped_; }

private:
    void relayDatagrams();
    void relayConnections();
    void pipe(int client) const;

    std::string address_;
    std::string serverAddress_;
    int port_;
    int datagrams_ = -1;    ///< Faces the game.
    int upstream_ = -1;     ///< Faces the server.
    int connections_ = -1;  ///< Listens for the game's HTTP connections.

    std::mutex mutex_;
    Harm harm_;
    std::chrono::steady_clock::time_point darkUntil_{};
    std::atomic<int> passed_ = 0;
    std::atomic<int> dropped_ = 0;
    std::atomic<bool> isStopping_ = false;
    std::vector<std::jthread> pipes_;  ///< Guarded by `mutex_`.
    std::jthread datagramThread_;
    std::jthread connectionThread_;
};

}  // namespace vantor::test
