#include <enet/enet.h>

#include <condition_variable>
#include <deque>
#include <random>

#include "ServerFixture.h"
#include "platform/RoomLink.h"

namespace vantor::test {
namespace {

/// A link that keeps what it hears as lines: a packet's kind and content, or "lost".
class Player {
public:
    Player(int port, const std::string& ticket)
        : link({"127.0.0.1", port, ticket,
                [this](const RoomLink::Packet& packet) {
                    hear(protocol::roomPacket(packet.kind, packet.content));
                },
                [this] { hear("lost"); }}) {}

    std::string next() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::seconds(30), [&] { return !heard_.empty(); }))
            return "silence";
        std::string line = heard_.front();
        heard_.pop_front();
        return line;
    }

private:
    void hear(std::string line) {
        const std::scoped_lock lock(mutex_);
        heard_.push_back(std::move(line));
        changed_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> heard_;

public:
    RoomLink link;
};

struct ServerRooms : ServerFixture {
    std::string ticketFor(char name) {
        client.asPlayer(name, "sign-in", {{"name", {name}}});
        const auto reply = Client::parsed(client.asPlayer(name, "ticket"));
        roomPort = reply.at("port");
        return reply.at("ticket");
    }

    std::unique_ptr<Player> enter(char name) {
        lastTicket = ticketFor(name);
        auto player = std::make_unique<Player>(roomPort, lastTicket);
        EXPECT_EQ(player->next(), "W");
        return player;
    }

    ENetAddress roomAddress() const {
        return {ENET_HOST_TO_NET_32(0x7F000001), static_cast<enet_uint16>(roomPort)};
    }

    /// Connects without our link's manners, sends one packet and waits for the answer. It is never heard of
    /// again.
    ENetEventType sendAndVanish(const std::string& bytes) const {
        const std::unique_ptr<ENetHost, void (*)(ENetHost*)> host(enet_host_create(nullptr, 1, 1, 0, 0),
                                                                  enet_host_destroy);
        const ENetAddress address = roomAddress();
        ENetPeer* peer = enet_host_connect(host.get(), &address, 1, 0);
        ENetEvent event;
        enet_host_service(host.get(), &event, 30'000);
        EXPECT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_service(host.get(), &event, 30'000);
        enet_packet_destroy(event.packet);
        return event.type;
    }

    int roomPort = 0;
    std::string lastTicket;
};

TEST_F(ServerRooms, MessagesStayInTheirRoomAndAllArriveBeforeTheNewsThatTheSenderLeft) {
    const auto a = enter('a'), b = enter('b'), c = enter('c'), d = enter('d');
    EXPECT_EQ(a->next(), "P1b");
    EXPECT_EQ(b->next(), "P2a");
    EXPECT_EQ(c->next(), "P1d");
    EXPECT_EQ(d->next(), "P2c");

    for (int i = 0; i < 500; ++i) a->link.send(std::to_string(i), true);
    a->link.close();
    for (int i = 0; i < 500; ++i) ASSERT_EQ(b->next(), "M" + std::to_string(i));
    EXPECT_EQ(b->next(), "L");

    c->link.send("ping", false);
    EXPECT_EQ(d->next(), "Mping");
    d->link.send("pong", true);
    EXPECT_EQ(c->next(), "Mpong");
}

TEST_F(ServerRooms, NobodyIsPairedWithAPlayerWhoGaveUpOrWhoseMatchIsOver) {
    enter('a').reset();
    const auto b = enter('b');
    enter('c').reset();
    EXPECT_EQ(b->next(), "P1c");
    EXPECT_EQ(b->next(), "L");

    const auto d = enter('d'), e = enter('e');
    EXPECT_EQ(d->next(), "P1e");
}

TEST_F(ServerRooms, APlayerWhoFallsSilentHasLeft) {
    const auto a = enter('a');
    EXPECT_EQ(sendAndVanish("E" + ticketFor('b')), ENET_EVENT_TYPE_RECEIVE);
    EXPECT_EQ(a->next(), "P1b");
    EXPECT_EQ(a->next(), "L");
}

TEST_F(ServerRooms, APlayerWhoFloodsTheRoomIsDropped) {
    const auto a = enter('a'), b = enter('b');
    EXPECT_EQ(a->next(), "P1b");
    for (int i = 0; i < 5000; ++i) a->link.send("x", true);
    EXPECT_EQ(a->next(), "lost");
}

TEST_F(ServerRooms, JunkAndForgedTicketsGetNowhereAndDisturbNoRoom) {
    const auto a = enter('a'), b = enter('b'), waiting = enter('c');
    EXPECT_EQ(b->next(), "P2a");

    for (const std::string& ticket : {lastTicket, std::string(32, '0'), std::string()}) {
        EXPECT_EQ(Player(roomPort, ticket).next(), "lost") << ticket;
    }
    for (const char* packet : {"Mforged", "L", "P1x", ""}) {
        EXPECT_EQ(sendAndVanish(packet), ENET_EVENT_TYPE_DISCONNECT) << packet;
    }

    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    const ENetAddress address = roomAddress();
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::uint8_t> junk(2 + random() % (i % 100 == 0 ? 9000 : 60));
        for (auto& byte : junk) byte = random();
        // Half of it bears the numbers of the players' own connections.
        if (i % 2 == 0) std::tie(junk[0], junk[1]) = std::pair(junk[0] & 0xB0, junk[1] % 3);
        const ENetBuffer buffer{junk.data(), junk.size()};
        enet_socket_send(socket, &address, &buffer, 1);
    }
    enet_socket_destroy(socket);

    a->link.send("still here", true);
    EXPECT_EQ(b->next(), "Mstill here");
    const auto d = enter('d');
    EXPECT_EQ(waiting->next(), "P1d");
}

}  // namespace
}  // namespace vantor::test
