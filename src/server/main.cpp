/*
 * Reads the command line, then either records one reward in the database and exits, or hosts the
 * server until SIGTERM or SIGINT arrives. Both ways use the folder given with --data. An exception
 * from either ends in the handler of `main`, which prints its message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

#include "server/Database.h"
#include "server/Rewards.h"
#include "server/Server.h"

namespace {

using namespace vantor::server;

constexpr int defaultPort = 7420;

void serveUntilSignal(const ServerOptions& options) {
    // Blocked before any thread starts, the signals can only arrive at the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The server opens its database on first use, but whoever starts it should hear of a bad folder now.
    Database(options.dataFolder).write([](Connection&) {});

    const Server server(options);
    fmt::print("Ready on {}\n", server.url());
    // Stdout into a pipe or file is buffered in blocks, so the line could otherwise stay unseen
    // until exit.
    std::fflush(stdout);
    int received = 0;
    // Taking the signal here replaces its default action of killing the process, so `server` is
    // destroyed normally on return.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    ServerOptions options{.port = defaultPort};
    std::string supportId;
    int coins = 0;

    CLI::App app("Hosts Vantor's shared maps, rewards, leaderboards and matches.", "vantor-server");
    app.add_option("--data", options.dataFolder,
                   "The folder of the database, and of promotion files in moregame/")
        ->type_name("DIR")
        ->required();
    app.add_option("--port", options.port,
                   "The TCP port for HTTP and the UDP port for matches; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--listen", options.address, "The IPv4 address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS")
        ->capture_default_str();

    // With `fallthrough`, the main options may also follow the subcommand, as in `grant ID 50
    // --data DIR`.
    CLI::App* grant =
        app.add_subcommand("grant", "Records a reward that a player can claim once")->fallthrough();
    grant->add_option("ID", supportId, "The user id shown in the player's options")->required();
    grant->add_option("COINS", coins, "How many coins")->required()->check(CLI::Range(1, maxUnclaimedCoins));
    // The macro returns from `main` itself on --help or bad arguments, so the code below sees only
    // checked values.
    CLI11_PARSE(app, argc, argv);

    if (grant->parsed()) {
        Database database(options.dataFolder);
        grantReward(database, supportId, coins);
        fmt::print("Granted {} coins\n", coins);
    } else {
        serveUntilSignal(options);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vantor-server: {}\n", error.what());
    return 1;
}
