#include "server/Server.h"

#include <fmt/core.h>

#include <optional>

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Maps.h"
#include "server/Pages.h"
#include "server/Rewards.h"
#include "server/Rooms.h"
#include "server/Tickets.h"
#include "server/WebServer.h"

namespace vantor::server {

struct Server::Impl {
    explicit Impl(const ServerOptions& options) : address(options.address), database(options.dataFolder) {}

    std::string address;
    int port = 0;
    Database database;
    Tickets tickets;
    std::optional<Rooms> rooms;
    WebServer web;  ///< Last, so that its requests end before what they use.
};

Server::Server(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {
    auto& [address, port, database, tickets, rooms, web] = *impl_;
    port = web.bind(address, options.port);
    try {
        rooms.emplace(tickets, address, port);
    } catch (const std::runtime_error&) {
        // A free TCP port may be taken for UDP. Any other will do, since a ticket says where the rooms are.
        if (options.port != 0) throw;
        rooms.emplace(tickets, address, 0);
    }

    serveMaps(web, database);
    serveRewards(web, database);
    serveAccounts(web, database, tickets, rooms->port());
    serveConsentPage(web);
    servePromotionFiles(web, options.dataFolder);
    web.start();
}

Server::~Server() = default;

int Server::port() const {
    return impl_->port;
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", impl_->address, impl_->port);
}

}  // namespace vantor::server
