#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vantor::server {

struct Request {
    /// What follows the route's path, percent-decoded.
    std::string_view rest;
    std::multimap<std::string, std::string> form;

    /// A field of the form; empty when it is missing.
    std::string_view field(const std::string& name) const;
};

struct Reply {
    std::string body;
    std::string type = "application/json";
    int status = 200;

    static Reply badRequest(std::string reason) { return {std::move(reason), "text/plain", 400}; }
    static Reply forbidden() { return {"Not signed in", "text/plain", 403}; }
    static Reply notFound() { return {"Not found", "text/plain", 404}; }
};

/// `Put` is a POST with the header "X-HTTP-Method-Override: PUT".
enum class Method { Get, Post, Put };

/// HTTP with routes and forms. Handlers run on several threads at once; one that throws answers with 500.
/// A connection carries one request, and a client that takes more than a few seconds to send it, or to read
/// the reply, is dropped. A request line and headers above a few tens of kilobytes are refused with 431.
class WebServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    WebServer();
    /// Waits a moment for the requests that have begun, then cuts off those that are left.
    ~WebServer();

    /// A path that ends in "/" takes everything below it. All routes are added before `start`.
    void route(Method method, std::string path, Handler handler);

    /// Returns the port, a free one for 0. Throws `std::runtime_error` when it is taken.
    int bind(const std::string& address, int port);
    void start();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::server
