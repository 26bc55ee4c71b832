/*
 * Measures how long a server takes to start and stop, and how much processor time the rooms need
 * to relay messages. For the relay, 400 ENet clients are driven by the benchmark's own thread:
 * each connects, hands in its ticket and is paired, and only then do the timed messages begin. As
 * the clients share that one thread, its processor time can be subtracted from that of the
 * process, which leaves the relay's.
 */
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

#include "common/ServicesProtocol.h"
#include "server/Rooms.h"
#include "server/Server.h"
#include "server/Tickets.h"

namespace vantor {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::RoomPacket;

/// Every game without a server's address pays this.
void serverStartAndStop(benchmark::State& state) {
    // The server is the whole body of the loop, so each iteration both constructs and destroys it.
    for (auto _ : state) const server::Server server({.dataFolder = "/nonexistent"});
}
BENCHMARK(serverStartAndStop)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A player with a socket of its own but no thread, so that one thread can stand in for hundreds.
class Racer {
public:
    Racer(int port, std::string ticket) : ticket_(std::move(ticket)) {
        const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), static_cast<enet_uint16>(port)};
        // This only begins the connection; it is completed by later calls of `service`.
        server_ = enet_host_connect(host_.get(), &address, 1, 0);
    }

    void send(RoomPacket kind, std::string_view content, enet_uint32 flags) {
        const std::string bytes = protocol::roomPacket(kind, content);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        // ENet takes over the packet only if the call succeeds; otherwise it is still ours to
        // destroy.
        if (enet_peer_send(server_, 0, packet) != 0) enet_packet_destroy(packet);
    }

    void service() {
        // A timeout of zero handles what is there and returns, so that no racer holds up the
        // others. The call also sends what is queued.
        for (ENetEvent event; enet_host_service(host_.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                send(RoomPacket::Enter, ticket_, ENET_PACKET_FLAG_RELIABLE);
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto kind = static_cast<RoomPacket>(event.packet->data[0]);
            if (kind == RoomPacket::Paired) isPaired = true;
            if (kind == RoomPacket::Message) ++received;
            enet_packet_destroy(event.packet);
        }
    }

    bool isPaired = false;
    int received = 0;

private:
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{enet_host_create(nullptr, 1, 1, 0, 0),
                                                         enet_host_destroy};
    // Belongs to `host_` and goes with it. It stays valid when the vector moves a racer, because
    // the host itself stays where it is on the heap.
    ENetPeer* server_;
    std::string ticket_;
};

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The processor time of all threads but this one.
double relaySeconds() {
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID) - secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

/// 200 rooms at 50 positions a second each way, spread evenly over time, which is the worst case for the
/// relay.
void serverRelays200Rooms(benchmark::State& state) {
    constexpr int racerCount = 400;
    constexpr int positionsPerSecond = 50;
    // One second over 400 * 50 messages is 50 microseconds.
    constexpr auto gap = std::chrono::nanoseconds(1s) / (racerCount * positionsPerSecond);

    server::Tickets tickets;
    const server::Rooms rooms(tickets, "127.0.0.1", 0);
    std::vector<Racer> racers;
    for (int i = 0; i < racerCount; ++i)
        racers.emplace_back(rooms.port(), tickets.issue("Racer", Clock::now()));
    const auto serviceAll = [&] { std::ranges::for_each(racers, &Racer::service); };
    for (const auto limit = Clock::now() + 20s; !std::ranges::all_of(racers, &Racer::isPaired);
         serviceAll()) {
        if (Clock::now() > limit) return state.SkipWithError("not every racer was paired");
    }

    // Read after the pairing, so that connecting does not count.
    const double relayBefore = relaySeconds();
    const auto start = Clock::now();
    int sent = 0;
    for (auto _ : state) {
        for (Racer& racer : racers) {
            // Each message has its own time from the start, so a late one does not push back the
            // rest: number 20000 is due after exactly one second.
            std::this_thread::sleep_until(start + gap * sent++);
            racer.send(RoomPacket::Message, "p12345678", 0);
            racer.service();
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Processor seconds over real seconds: 0.5 is half of one core.
    state.counters["cores"] = (relaySeconds() - relayBefore) / seconds;
    state.counters["sent/s"] = sent / seconds;

    // Gives the messages still under way time to arrive before they are counted.
    std::this_thread::sleep_for(200ms);
    serviceAll();
    // Each message should reach one racer, the sender's opponent, so whatever was not received is
    // lost.
    int lost = sent;
    for (const Racer& racer : racers) lost -= racer.received;
    state.counters["lost"] = lost;
}
BENCHMARK(serverRelays200Rooms)->Iterations(250)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor
