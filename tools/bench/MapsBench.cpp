#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "editor/ToolData.h"

namespace vantor {
namespace {

/// A list reply as large as the game takes, made of the smallest entries, so of as many as can be.
std::string largestListReply() {
    constexpr std::size_t bytes = 4'000'000;
    std::string reply = R"({"status":0,"result":[)";
    for (int id = 1; reply.size() < bytes - 20; ++id) reply += fmt::format(R"({{"id":{}}},)", id);
    reply.back() = ']';
    return reply + '}';
}

/// From the arrival of that reply to the end of storing it in the cache.
void storingTheLargestListReply(benchmark::State& state) {
    const std::string reply = largestListReply();
    httplib::Server host;
    host.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "application/json");
    });
    const int port = host.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { host.listen_after_bind(); });
    while (!host.is_running()) std::this_thread::yield();

    const ScratchFolder folder;
    Driver game({.settings = {.folder = folder.path(), .server = fmt::format("http://127.0.0.1:{}", port)}});
    game.lobby();
    ToolData& tools = game.engine().get<ToolData>();
    for (auto _ : state) {
        tools.clearMapList();
        tools.sendLoadMapListByIndex(1, {});
        game.settle();
    }
    state.counters["maps"] = static_cast<double>(tools.listMapData.size());
    host.stop();
}
BENCHMARK(storingTheLargestListReply)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor
