/*
 * Stands between a game and its server and relays their traffic, losing and delaying datagrams on
 * the way. One thread queues datagrams from both sides by the time they are due and sends them on
 * then. Another accepts HTTP connections and gives each a thread of its own, which neither the
 * harm nor a blackout touches. The harm and the dark period may change while the threads run, so
 * mutex_ guards them; the loops notice isStopping_ between short polls.
 */
#include "support/PoorLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

namespace vantor::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The longest that a poll waits, and so about how long an idle thread takes to notice isStopping_.
constexpr auto stopCheck = 20ms;

sockaddr_in addressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("bad address " + host);
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_in& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

int boundSocket(int type, const sockaddr_in& address) {
    const int socket = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (socket < 0 || bind(socket, asSocketAddress(address), sizeof address) != 0) {
        if (socket >= 0) close(socket);
        throw std::runtime_error("cannot bind a socket for the poor link");
    }
    return socket;
}

// Rounds up, since poll takes whole milliseconds: 0.3 ms becomes 1, where rounding down would give
// 0 and make the loop spin until the datagram is due.
int milliseconds(Clock::duration duration) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(duration).count());
}

}  // namespace

PoorLink::PoorLink(std::string address, std::string serverAddress, int port)
    : address_(std::move(address)), serverAddress_(std::move(serverAddress)), port_(port) {
    // Tests whether the server holds this UDP port by trying to bind it. A failed bind means that
    // it is taken, and only then does the link open its own socket; after a successful one
    // datagrams_ stays unset and the check below throws. The link uses the same port number, so
    // its address must differ from the server's.
    try {
        close(boundSocket(SOCK_DGRAM, addressOf(serverAddress_, port_)));
    } catch (const std::runtime_error&) {
        datagrams_ = boundSocket(SOCK_DGRAM, addressOf(address_, port_));
    }
    if (datagrams_ < 0) throw std::runtime_error("the server's rooms are not on its HTTP port");
    upstream_ = boundSocket(SOCK_DGRAM, addressOf(address_, 0));
    const sockaddr_in server = addressOf(serverAddress_, port_);
    // Connecting a UDP socket sends nothing; it fixes the peer, so that send needs no address and
    // only the server's datagrams are received.
    connect(upstream_, asSocketAddress(server), sizeof server);
    connections_ = boundSocket(SOCK_STREAM, addressOf(address_, port_));
    listen(connections_, 16);
    datagramThread_ = std::jthread([this] { relayDatagrams(); });
    connectionThread_ = std::jthread([this] { relayConnections(); });
}

PoorLink::~PoorLink() {
    // The order matters: the flag ends the loops, joining the accepting thread means that no pipe
    // can be added while pipes_ is cleared, and the sockets close once no thread uses them.
    isStopping_ = true;
    datagramThread_.join();
    connectionThread_.join();
    pipes_.clear();
    for (const int socket : {datagrams_, upstream_, connections_}) close(socket);
}

std::string PoorLink::url() const {
    return "http://" + address_ + ":" + std::to_string(port_);
}

void PoorLink::harm(Harm harm) {
    const std::scoped_lock lock(mutex_);
    harm_ = harm;
}

void PoorLink::blackOut(Milliseconds length) {
    const std::scoped_lock lock(mutex_);
    // Replaces the earlier end instead of adding to it, so a later call can also shorten a
    // blackout.
    darkUntil_ = Clock::now() + length;
}

void PoorLink::blackOutForGood() {
    const std::scoped_lock lock(mutex_);
    darkUntil_ = Clock::time_point::max();
}

void PoorLink::relayDatagrams() {
    struct Datagram {
        bool isToServer;
        std::string bytes;
    };
    // Sorted by due time, so jitter can let a later datagram overtake an earlier one.
    std::multimap<Clock::time_point, Datagram> onTheirWay;
    std::mt19937 random(7);
    sockaddr_in game{};
    bool knowsGame = false;

    const auto isDark = [this](Clock::time_point now) {
        const std::scoped_lock lock(mutex_);
        return now < darkUntil_;
    };
    const auto take = [&](int socket, bool isToServer) {
        char bytes[2048];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        for (ssize_t length; (length = recvfrom(socket, bytes, sizeof bytes, MSG_DONTWAIT,
                                                reinterpret_cast<sockaddr*>(&from), &fromLength)) >= 0;
             fromLength = sizeof from) {
            if (isToServer) {
                // Replies go to whoever sent last, so a game that comes back from another port is
                // still reached.
                game = from;
                knowsGame = true;
            }
            const auto now = Clock::now();
            Harm harm;
            {
                const std::scoped_lock lock(mutex_);
                harm = harm_;
            }
            // The draw lies from 0 up to 1, so a loss of 0 drops nothing and 0.25 about one in
            // four.
            if (isDark(now) || std::uniform_real_distribution(0.0, 1.0)(random) < harm.loss) {
                ++dropped_;
                continue;
            }
            const auto jitter = std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(
                0, std::chrono::microseconds(harm.jitter).count())(random));
            // With a delay of 50 ms and a jitter of 20 ms, it falls due 50 to 70 ms from now.
            onTheirWay.emplace(now + harm.delay + jitter,
                               Datagram{isToServer, std::string(bytes, static_cast<std::size_t>(length))});
        }
    };

    while (!isStopping_) {
        Clock::duration wait = stopCheck;
        if (!onTheirWay.empty())
            wait = std::clamp<Clock::duration>(onTheirWay.begin()->first - Clock::now(), 0ms, wait);
        pollfd sockets[] = {{.fd = datagrams_, .events = POLLIN}, {.fd = upstream_, .events = POLLIN}};
        poll(sockets, 2, milliseconds(wait));
        take(datagrams_, true);
        take(upstream_, false);
        const auto now = Clock::now();
        while (!onTheirWay.empty() && onTheirWay.begin()->first <= now) {
            // Moved out before the erase, which destroys the queue's entry.
            const auto [isToServer, bytes] = std::move(onTheirWay.begin()->second);
            onTheirWay.erase(onTheirWay.begin());
            // A datagram that is under way when the link goes dark is lost as well.
            if (isDark(now)) {
                ++dropped_;
            } else if (isToServer) {
                send(upstream_, bytes.data(), bytes.size(), MSG_DONTWAIT);
                ++passed_;
            } else if (knowsGame) {
                sendto(datagrams_, bytes.data(), bytes.size(), MSG_DONTWAIT, asSocketAddress(game),
                       sizeof game);
                ++passed_;
            }
        }
    }
}

void PoorLink::relayConnections() {
    while (!isStopping_) {
        pollfd listening{.fd = connections_, .events = POLLIN};
        if (poll(&listening, 1, milliseconds(stopCheck)) <= 0) continue;
        const int client = accept4(connections_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::scoped_lock lock(mutex_);
        pipes_.emplace_back([this, client] { pipe(client); });
    }
}

/// Passes the bytes of one HTTP connection on, both ways, until either end closes.
void PoorLink::pipe(int client) const {
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in serverAddress = addressOf(serverAddress_, port_);
    if (server >= 0 && connect(server, asSocketAddress(serverAddress), sizeof serverAddress) == 0) {
        for (bool isOpen = true; isOpen && !isStopping_;) {
            pollfd ends[] = {{.fd = client, .events = POLLIN}, {.fd = server, .events = POLLIN}};
            if (poll(ends, 2, milliseconds(stopCheck)) <= 0) continue;
            for (int end = 0; end < 2 && isOpen; ++end) {
                // recv blocks here, so reading an end that has nothing to say would hold up the
                // other direction.
                if (ends[end].revents == 0) continue;
                char bytes[16384];
                const ssize_t length = recv(ends[end].fd, bytes, sizeof bytes, 0);
                // A result of 0 means that this end has closed. MSG_NOSIGNAL turns a write to a
                // closed peer into an error, where SIGPIPE would by default end the whole test
                // program.
                isOpen = length > 0 && send(ends[1 - end].fd, bytes, static_cast<std::size_t>(length),
                                            MSG_NOSIGNAL) == length;
            }
        }
    }
    if (server >= 0) close(server);
    close(client);
}

}  // namespace vantor::test
