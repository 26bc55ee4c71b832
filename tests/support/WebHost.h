#pragma once

#include <httplib.h>

#include <string>
#include <thread>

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

}  // namespace vantor::test
