#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vantor::server {

struct ServerOptions {
    std::filesystem::path
        dataFolder;  ///< Holds the database and the promotion files; made when first needed.
    std::string address = "127.0.0.1";
    int port = 0;  ///< For HTTP over TCP and for match rooms over UDP; 0 takes any free one.
};

/// Shared maps, rewards, accounts and match rooms, served on threads of its own for as long as it lives.
class Server {
public:
    /// Accepts connections on return. Throws `std::runtime_error` when it cannot listen.
    explicit Server(const ServerOptions& options);
    /// Finishes the requests that have begun.
    ~Server();

    int port() const;
    /// Scheme, host and port, without a slash at the end.
    std::string url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::server
