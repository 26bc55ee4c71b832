#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include "Client.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The real server program, on a free port of loopback.
struct RunningServer {
    TempFolder folder;
    Process process{"vantor-server", {"--data", folder.path(), "--port", "0"}};
    std::string url = urlOf(process);
    int port = std::stoi(url.substr(url.rfind(':') + 1));

    static std::string urlOf(const Process& server) {
        const std::string line = server.readLine();
        return line.substr(line.find("http://"));
    }

    /// A field of /proc/PID/status, such as "VmHWM" in kilobytes.
    long status(std::string_view field) const {
        std::ifstream file(fmt::format("/proc/{}/status", process.id()));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field) && line[field.size()] == ':')
                return std::stol(line.substr(field.size() + 1));
        }
        return -1;
    }

    long openFiles() const {
        const auto files = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process.id()));
        return std::distance(begin(files), end(files));
    }
};

/// A connection to a server on loopback, which sends and reads raw bytes.
class RawConnection {
public:
    /// A stalled reader takes a reply in small pieces into a small buffer, so that the server's buffers take
    /// only a little of a reply and the rest waits on the server.
    explicit RawConnection(int port, bool isStalled = false)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (isStalled) {
            const int buffer = 4096;
            const int segment = 536;
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
            setsockopt(socket_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawConnection& operator=(RawConnection&& other) noexcept {
        std::swap(socket_, other.socket_);
        return *this;
    }
    ~RawConnection() {
        if (socket_ >= 0) close(socket_);
    }

    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    struct Outcome {
        std::size_t sent = 0;
        std::string reply;
    };

    /// Sends these bytes as fast as the server takes them, and reads what it says, until it closes the
    /// connection.
    Outcome flood(std::string_view bytes) const {
        fcntl(socket_, F_SETFL, O_NONBLOCK);
        Outcome outcome;
        for (const auto end = Clock::now() + 15s; Clock::now() < end;) {
            const bool isSending = outcome.sent < bytes.size();
            pollfd polled{socket_, static_cast<short>(POLLIN | (isSending ? POLLOUT : 0)), 0};
            poll(&polled, 1, 100);
            if ((polled.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                std::array<char, 4096> received{};
                const ssize_t count = recv(socket_, received.data(), received.size(), 0);
                if (count <= 0) break;
                outcome.reply.append(received.data(), static_cast<std::size_t>(count));
            }
            if (isSending && (polled.revents & POLLOUT) != 0) {
                const ssize_t count =
                    ::send(socket_, bytes.data() + outcome.sent, bytes.size() - outcome.sent, MSG_NOSIGNAL);
                if (count > 0) outcome.sent += static_cast<std::size_t>(count);
            }
        }
        return outcome;
    }

private:
    int socket_;
};

/// Until `isDone` holds or the time is up.
bool eventually(Clock::duration limit, const std::function<bool()>& isDone) {
    for (const auto end = Clock::now() + limit; !isDone(); std::this_thread::sleep_for(50ms)) {
        if (Clock::now() > end) return false;
    }
    return true;
}

TEST(HostileClients, AnOversizedRequestHeadIsRefusedBeforeItIsReadAndCostsNoMemory) {
    const RunningServer server;
    Client client(server.url);
    ASSERT_EQ(client.get("all/1")["status"], 0);
    const long memory = server.status("VmHWM");

    const std::string list = "GET /www-vantor/v1/index.php/map/all/1 HTTP/1.1\r\n";
    const std::string upload = "POST /www-vantor/v1/index.php/map/user HTTP/1.1\r\n";
    constexpr std::size_t floodBytes = 16 << 20;
    for (const auto& [start, line] :
         {std::pair(list, "a:b\r\n"), {list + "Cookie: ", "b"}, {"GET /", "a"}, {upload, "a:b\n"}}) {
        std::string lines = line;
        while (lines.size() < floodBytes) lines += lines;
        const std::string flood = start + lines;
        std::vector<std::future<RawConnection::Outcome>> floods;
        for (int i = 0; i < 4; ++i) {
            floods.push_back(
                std::async(std::launch::async, [&] { return RawConnection(server.port).flood(flood); }));
        }
        for (auto& pending : floods) {
            const auto [sent, reply] = pending.get();
            EXPECT_THAT(reply, StartsWith("HTTP/1.1 431 ")) << start << line;
            EXPECT_LT(sent, flood.size() / 2) << "the server stopped reading; " << start << line;
        }
    }
    EXPECT_LT(server.status("VmHWM") - memory, 64 << 10) << "kilobytes at the most, over " << memory;

    // Headers as large as a request may have are read, and so is a body beyond them.
    std::string large = list;
    for (int i = 0; i < 4; ++i) large += fmt::format("X-{}: {}\r\n", i, std::string(7000, 'b'));
    large += "\r\n";
    EXPECT_THAT(RawConnection(server.port).flood(large).reply, StartsWith("HTTP/1.1 200 "));
    EXPECT_EQ(client.upload("Large", "1,2|3,3" + std::string(60'000, ' '))["status"], 0);
}

TEST(HostileClients, StalledReadersAreDroppedInTimeAndHoldUpNeitherAPlayerNorAStop) {
    RunningServer server;
    // Many times what the socket buffers of a stalled reader take.
    server.folder.write("moregame/large.png", std::string(256 << 10, 'x'));
    Client client(server.url);
    client.http.set_read_timeout(20);
    ASSERT_EQ(client.get("all/1")["status"], 0);
    const long files = server.openFiles();
    const std::string request = "GET /moregame/large.png HTTP/1.1\r\n";

    // More than the server has workers, and slow enough to send their requests that a player who asks now
    // waits for a worker for longer than a request may take.
    std::vector<RawConnection> stalled;
    for (int i = 0; i < 70; ++i) stalled.emplace_back(server.port, true).send(request);
    auto list = std::async(std::launch::async, [&] { return client.get("all/1"); });
    std::this_thread::sleep_for(1500ms);
    for (const RawConnection& reader : stalled) reader.send("\r\n");
    EXPECT_EQ(list.get()["status"], 0);
    EXPECT_TRUE(eventually(20s, [&] { return server.openFiles() <= files; }))
        << server.openFiles() << " files open, " << files << " before";

    // A stop, while as many stalled readers hold the server again.
    for (RawConnection& reader : stalled) {
        reader = RawConnection(server.port, true);
        reader.send(request + "\r\n");
    }
    ASSERT_TRUE(eventually(5s, [&] { return server.openFiles() >= files + 64; }));
    server.process.signal(SIGTERM);
    EXPECT_TRUE(server.process.endsWithin(5s));
    EXPECT_EQ(server.process.exitCode(), 0);
}

}  // namespace
}  // namespace vantor::test
