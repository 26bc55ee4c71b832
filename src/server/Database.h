#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/Sqlite.h"

namespace vantor::server {

/// The server's one database, for any number of threads. The file is opened, or made, on first use: a game
/// that carries the server starts without waiting for the disk, and starts even when the disk is full.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    explicit Database(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    /// Readers wait neither for each other nor for a writer.
    void read(const Work& work);
    /// One transaction, which is on the disk when this returns.
    void write(const Work& work);

private:
    std::unique_ptr<Connection> takeConnection();

    std::filesystem::path folder_;
    std::mutex writeMutex_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    bool hasSchema_ = false;
};

}  // namespace vantor::server
