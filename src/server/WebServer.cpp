#include "server/WebServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <latch>
#include <thread>
#include <vector>

#include "common/MapProtocol.h"

namespace vantor::server {
namespace {

constexpr std::size_t workerCount = 8;
constexpr std::size_t maxPathBytes = 1024;
/// Room for the largest map with every byte percent-encoded.
constexpr std::size_t maxFormBytes = 3 * protocol::maxMapBytes + 4096;
constexpr time_t secondsUntilFirstByte = 3;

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

}  // namespace

struct WebServer::Impl {
    Reply answer(Method method, const std::string& path, Request request = {}) const;
    Reply answerForm(const httplib::Request& request, const httplib::ContentReader& readBody) const;

    std::vector<Route> routes;
    httplib::Server http;
    int socket = -1;
    std::latch running{1};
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

WebServer::WebServer() : impl_(std::make_unique<Impl>()) {
    using enum httplib::Server::HandlerResponse;
    httplib::Server& http = impl_->http;

    // An open connection holds a worker, so a few idle players would lock out the rest and delay the stop.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(secondsUntilFirstByte);
    http.set_tcp_nodelay(true);
    http.set_socket_options([this](int socket) {
        // Not the library's SO_REUSEPORT, with which a second server would silently share the port.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        impl_->socket = socket;
    });
    http.new_task_queue = [this] {
        impl_->running.count_down();
        return std::make_unique<httplib::ThreadPool>(workerCount).release();
    };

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
        impl_->http.stop();
        impl_->listener.join();
    } else if (impl_->socket >= 0) {
        close(impl_->socket);
    }
}

void WebServer::route(Method method, std::string path, Handler handler) {
    impl_->routes.push_back({method, std::move(path), std::move(handler)});
}

int WebServer::bind(const std::string& address, int port) {
    httplib::Server& http = impl_->http;
    const int bound = port == 0                          ? http.bind_to_any_port(address)
                      : http.bind_to_port(address, port) ? port
                                                         : -1;
    if (bound < 0) {
        impl_->socket = -1;
        throw std::runtime_error(fmt::format("cannot listen on {}, TCP port {}", address, port));
    }
    // The library queues five connections; a sixth at the same moment would wait a second.
    listen(impl_->socket, SOMAXCONN);
    return bound;
}

void WebServer::start() {
    impl_->listener = std::thread([this] { impl_->http.listen_after_bind(); });
    impl_->running.wait();  // Until then the library would ignore a stop.
}

}  // namespace vantor::server
