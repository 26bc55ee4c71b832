#include "server/WebServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "common/MapProtocol.h"

namespace vantor::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Threads start as connections need them. Beyond this many at once, connections wait for a free one.
constexpr std::size_t mostWorkers = 64;
/// From the moment a worker takes the connection to the end of its request, and from the reply's first byte
/// to its last. A slow, idle or stalled client is dropped when either has passed, so it holds a worker for no
/// longer.
constexpr Clock::duration requestTimeLimit = 5s;
constexpr Clock::duration replyTimeLimit = 5s;
/// On a stop, for the replies that have begun. Then every connection is cut, whatever its client does.
constexpr Clock::duration stopTimeLimit = 2s;
constexpr std::size_t maxPathBytes = 1024;
/// The request line and the headers. The game's largest request needs a few hundred bytes; the library would
/// otherwise keep every header line that arrives.
constexpr std::size_t maxHeadBytes = 32 * 1024;
constexpr std::string_view headTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Type: text/plain\r\n"
    "Content-Length: 24\r\n\r\nThe request is too large";
/// Room for the largest map with every byte percent-encoded.
constexpr std::size_t maxFormBytes = 3 * protocol::maxMapBytes + 4096;

struct Route {
    Method method;
    std::string path;
    WebServer::Handler handler;

    bool takes(const std::string& requested) const {
        return path.ends_with('/') ? requested.starts_with(path) : requested == path;
    }
};

void send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.type);
}

/// One connection, whose reads and writes each fail once their time is up.
class TimedStream : public httplib::Stream {
public:
    TimedStream(int socket, Clock::time_point requestDeadline)
        : socket_(socket), deadline_(requestDeadline) {}

    bool is_readable() const override { return buffered() > 0 || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, std::size_t count) override {
        if (!isHeadRead_) {
            if (headLeft_ == 0) {
                isHeadTooLarge_ = true;
                return -1;
            }
            count = std::min(count, headLeft_);
        }
        const ssize_t taken = take(bytes, count);
        if (!isHeadRead_ && taken > 0) headLeft_ -= static_cast<std::size_t>(taken);
        return taken;
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        // Left to itself the library would answer 400 to a head that `read` cut short; 431 says why.
        if (isHeadTooLarge_) return -1;
        if (!isReplying_) {
            isReplying_ = true;
            deadline_ = Clock::now() + replyTimeLimit;
        }
        while (true) {
            if (!waitFor(POLLOUT)) return -1;
            // Without waiting: a client that stops reading would otherwise hold the worker for as long as it
            // likes, once the socket's buffer is full.
            const ssize_t sent = ::send(socket_, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0) return sent;
            if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        }
    }

    /// The library has read the request line and the headers; what follows is the body.
    void endHead() { isHeadRead_ = true; }
    /// Replies 431 to a request that `read` cut short for its size.
    void refuseLargeHead() {
        if (!isHeadTooLarge_) return;
        isHeadTooLarge_ = false;
        for (std::string_view left = headTooLarge; !left.empty();) {
            const ssize_t sent = write(left.data(), left.size());
            if (sent <= 0) return;
            left.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getsockname, ip, port);
    }
    int socket() const override { return socket_; }

private:
    std::size_t buffered() const { return end_ - begin_; }

    ssize_t take(char* bytes, std::size_t count) {
        if (buffered() == 0) {
            if (!waitFor(POLLIN)) return -1;
            // Lines are read a byte at a time, so a buffer saves a call for each.
            if (count >= buffer_.size()) return receive(bytes, count);
            const ssize_t filled = receive(buffer_.data(), buffer_.size());
            if (filled <= 0) return filled;
            begin_ = 0;
            end_ = static_cast<std::size_t>(filled);
        }
        const std::size_t taken = std::min(count, buffered());
        std::copy_n(buffer_.data() + begin_, taken, bytes);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    /// Until the socket is ready or the deadline has passed.
    bool waitFor(short events) const {
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
            if (left <= 0ms) return false;
            pollfd polled{socket_, events, 0};
            const int ready = poll(&polled, 1, static_cast<int>(left.count()));
            if (ready > 0) return (polled.revents & (events | POLLHUP | POLLERR)) != 0;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    ssize_t receive(char* bytes, std::size_t count) const {
        ssize_t received = 0;
        do received = recv(socket_, bytes, count, 0);
        while (received < 0 && errno == EINTR);
        return received;
    }

    template <typename Query>
    void addressOf(Query query, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            address.sin_family != AF_INET ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int socket_;
    Clock::time_point deadline_;
    bool isReplying_ = false;
    bool isHeadRead_ = false;
    bool isHeadTooLarge_ = false;
    std::size_t headLeft_ = maxHeadBytes;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

/// The library's parsing and routing, on connections that this file accepts and times.
class Http : public httplib::Server {
public:
    /// Answers one request, then closes the connection.
    void answer(int socket, Clock::time_point deadline) {
        TimedStream stream(socket, deadline);
        bool isClosed = false;
        // Called once the headers are in, before the body is read.
        process_request(stream, true, isClosed, [&](httplib::Request&) { stream.endHead(); });
        stream.refuseLargeHead();
    }
};

/// Threads that are started as jobs wait, up to a number, and then kept.
class Workers {
public:
    explicit Workers(std::size_t most) : most_(most) {}
    ~Workers() { stop(); }

    void add(std::function<void()> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < most_) threads_.emplace_back([this] { work(); });
        wake_.notify_one();
    }

    /// Finishes the jobs that are waiting.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    bool isStopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace

struct WebServer::Impl {
    Reply answer(Method method, const std::string& path, Request request = {}) const;
    Reply answerForm(const httplib::Request& request, const httplib::ContentReader& readBody) const;
    void acceptAll();
    void serve(int client, Clock::time_point deadline);

    std::vector<Route> routes;
    Http http;
    int socket = -1;
    std::atomic<bool> isStopping = false;
    std::mutex openMutex;
    /// The connections that are open, so that a stop can end their wait for a request.
    std::set<int> open;
    /// Told each time a connection leaves `open`.
    std::condition_variable closed;
    Workers workers{mostWorkers};
    std::thread listener;
};

std::string_view Request::field(const std::string& name) const {
    const auto found = form.find(name);
    return found == form.end() ? std::string_view() : found->second;
}

Reply WebServer::Impl::answer(Method method, const std::string& path, Request request) const {
    for (const Route& route : routes) {
        if (route.method != method || !route.takes(path)) continue;
        request.rest = std::string_view(path).substr(route.path.size());
        try {
            return route.handler(request);
        } catch (const std::exception& error) {
            // The route's path, not the request's, which may hold a player's id.
            fmt::print(stderr, "{} failed: {}\n", route.path, error.what());
            return {"The server failed", "text/plain", 500};
        }
    }
    return Reply::notFound();
}

/// Left to itself the library refuses a form above 8 KiB, yet reads a chunked or compressed one without
/// limit.
Reply WebServer::Impl::answerForm(const httplib::Request& request,
                                  const httplib::ContentReader& readBody) const {
    if (request.is_multipart_form_data()) return Reply::badRequest("The form must be URL-encoded");
    std::string body;
    const bool isWhole = readBody([&](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= maxFormBytes;
    });
    if (!isWhole) return Reply::badRequest("The form is too large or was cut short");

    Request parsed;
    httplib::detail::parse_query_text(body, parsed.form);
    const bool isPut = request.get_header_value("X-HTTP-Method-Override") == "PUT";
    return answer(isPut ? Method::Put : Method::Post, request.path, std::move(parsed));
}

void WebServer::Impl::acceptAll() {
    while (true) {
        const int client = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (isStopping) {
            if (client >= 0) close(client);
            return;
        }
        if (client < 0) {
            // Out of descriptors, most likely: those open will close within their time limits.
            if (errno != EINTR && errno != ECONNABORTED) std::this_thread::sleep_for(10ms);
            continue;
        }
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        {
            const std::lock_guard lock(openMutex);
            open.insert(client);
        }
        workers.add([this, client] { serve(client, Clock::now() + requestTimeLimit); });
    }
}

void WebServer::Impl::serve(int client, Clock::time_point deadline) {
    http.answer(client, deadline);
    {
        // Before the number can be reused, so that a stop never touches another connection.
        const std::lock_guard lock(openMutex);
        open.erase(client);
    }
    closed.notify_all();
    shutdown(client, SHUT_RDWR);
    close(client);
}

WebServer::WebServer() : impl_(std::make_unique<Impl>()) {
    using enum httplib::Server::HandlerResponse;
    httplib::Server& http = impl_->http;

    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // One short header can ask for the same file thousands of times over, all built in memory.
        const bool fits = request.path.size() <= maxPathBytes && request.ranges.size() <= 1;
        if (fits && request.method == "POST") return Unhandled;
        const bool isGet = request.method == "GET" || request.method == "HEAD";
        send(fits && isGet ? impl_->answer(Method::Get, request.path) : Reply::notFound(), response);
        return Handled;
    });
    http.Post("[^]*", [this](const auto& request, auto& response, const httplib::ContentReader& readBody) {
        send(impl_->answerForm(request, readBody), response);
    });
}

WebServer::~WebServer() {
    if (impl_->listener.joinable()) {
        impl_->isStopping = true;
        // Wakes the listener, which then takes no more connections.
        shutdown(impl_->socket, SHUT_RDWR);
        impl_->listener.join();
        std::unique_lock lock(impl_->openMutex);
        // A request that is still on its way will not arrive; one that has arrived is answered, for a while.
        for (const int client : impl_->open) shutdown(client, SHUT_RD);
        impl_->closed.wait_for(lock, stopTimeLimit, [&] { return impl_->open.empty(); });
        for (const int client : impl_->open) shutdown(client, SHUT_RDWR);
        lock.unlock();
        impl_->workers.stop();
    }
    if (impl_->socket >= 0) close(impl_->socket);
}

void WebServer::route(Method method, std::string path, Handler handler) {
    impl_->routes.push_back({method, std::move(path), std::move(handler)});
}

int WebServer::bind(const std::string& address, int port) {
    const auto refuse = [&] {
        if (impl_->socket >= 0) close(impl_->socket);
        impl_->socket = -1;
        return std::runtime_error(fmt::format("cannot listen on {}, TCP port {}", address, port));
    };
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) throw refuse();
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);

    impl_->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Not SO_REUSEPORT, with which a second server would silently share the port.
    const int on = 1;
    setsockopt(impl_->socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    if (impl_->socket < 0 || ::bind(impl_->socket, found->ai_addr, found->ai_addrlen) != 0 ||
        listen(impl_->socket, SOMAXCONN) != 0 ||
        getsockname(impl_->socket, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        throw refuse();
    }
    return ntohs(bound.sin_port);
}

void WebServer::start() {
    impl_->listener = std::thread([this] { impl_->acceptAll(); });
}

}  // namespace vantor::server
