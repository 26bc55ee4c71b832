#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace vantor::test {

/// An HTTP server on loopback that answers as the test tells it to. Set the routes before the first `url`.
class WebHost : public httplib::Server {
public:
    ~WebHost() override { stop(); }

    std::string url(const std::string& path = {}) {
        if (!thread_.joinable()) {
            port_ = bind_to_any_port("127.0.0.1");
            thread_ = std::jthread([this] { listen_after_bind(); });
            while (!is_running()) std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::jthread thread_;
};

/// A host on loopback that takes every connection and never sends a byte, nor closes one while it lives.
class SilentHost {
public:
    SilentHost() {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        const bool isListening =
            listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(listener_, 64) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (isListening) port_ = ntohs(address.sin_port);
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    ~SilentHost() {
        for (const int connection : connections_) ::close(connection);
        if (listener_ >= 0) ::close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// How many connections it has taken so far; each is one more open file of this process.
    std::size_t connections() {
        for (int connection; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            connections_.push_back(connection);
        return connections_.size();
    }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int port_ = 0;
    std::vector<int> connections_;
};

}  // namespace vantor::test
