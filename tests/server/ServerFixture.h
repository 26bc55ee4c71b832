#pragma once

#include <gmock/gmock.h>

#include "Client.h"
#include "server/Server.h"
#include "support/Paths.h"

namespace vantor::test {

struct ServerFixture : testing::Test {
    TempFolder folder;
    server::Server server{{.dataFolder = folder.path()}};
    Client client{server.url()};

    /// All that the server has written to its database.
    std::string storedBytes() const { return folder.read("server.db") + folder.read("server.db-wal"); }
};

}  // namespace vantor::test
