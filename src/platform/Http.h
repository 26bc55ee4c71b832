#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace vantor {

class Engine;

/// Names and values, which are encoded on the way.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestDef {
    /// Only http and https are followed, on redirects too. See `percentEncode`.
    std::string url;
    /// Makes it a POST.
    std::optional<HttpForm> form;
    /// Whole lines, such as "X-HTTP-Method-Override: PUT".
    std::vector<std::string> headers;
    /// For the whole transfer, in real time; zero for none.
    std::chrono::milliseconds timeout = 30s;
    /// For the connection alone; zero for none but `timeout`.
    std::chrono::milliseconds connectTimeout{};
    /// How long the transfer may go on without a byte moving either way; zero for no such limit.
    std::chrono::milliseconds stallTimeout{};
    /// A longer body is an error.
    std::size_t maxBodyBytes = 4 << 20;
};

/// A transfer on a thread of its own, which starts at once and is cancelled when the object goes:
///
///     HttpRequest request(engine(), {.url = url, .timeout = 10s});
///     co_await request.completion();
///     if (!request.failed()) use(request.body());
class HttpRequest {
public:
    HttpRequest(Engine& engine, HttpRequestDef def);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    const std::string& url() const;
    bool isDone() const;
    /// Ends on a later frame, once the request is done.
    Routine completion() const;

    // Until the request is done these are empty.

    bool failed() const { return !error().empty(); }
    /// Why there is no good reply; any status but 2xx is a reason.
    const std::string& error() const;
    /// 0 without a reply.
    int status() const;
    const std::string& body() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace vantor
