/*
 * Runs HTTP transfers through the engine against a local web host and checks bodies, failure
 * reasons, stall limits and cancellation. The fixture registers the routes, and its fetch() builds
 * a request and waits until the engine no longer needs real time, by when the request has to be
 * done. The /stall route keeps its handler blocked until the fixture is torn down. The last test
 * compares URLs alone, without a transfer.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Url.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

struct HttpTest : testing::Test {
    HttpTest() {
        host.Get("/echo/(.*)", [](const Request& in, Response& out) { out.body = in.matches[1]; });
        host.Post("/form", [](const Request& in, Response& out) {
            out.body = in.get_header_value("X-Extra") + "|" + in.get_param_value("a b") + "|" +
                       in.get_param_value("c");
        });
        host.Get("/to",
                 [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("url")); });
        host.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        host.Get("/stall", [this](const Request&, Response&) {
            isStalling = true;
            released.wait();
        });
    }
    // The body of the destructor runs before the members are destroyed, so handlers that still
    // wait in /stall can return before the host goes down.
    ~HttpTest() override { release.set_value(); }

    HttpRequest fetch(HttpRequestDef def) {
        HttpRequest request(engine, std::move(def));
        while (engine.needsRealTime()) std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(request.isDone());
        return request;
    }

    std::promise<void> release;
    // Must stay below the promise, as members are initialized in the order of their declaration. A
    // shared future stays ready, so one release frees several waiting handlers.
    std::shared_future<void> released = release.get_future();
    std::atomic<bool> isStalling = false;
    WebHost host;
    Engine engine;
};

TEST_F(HttpTest, CarriesAnyTextInAPathAndInAForm) {
    const std::string text = "한 a+b&c=d?#%41/..";
    const HttpRequest get = fetch({host.url("/echo/" + percentEncode(text))});
    EXPECT_FALSE(get.failed());
    EXPECT_EQ(get.status(), 200);
    EXPECT_EQ(get.body(), text);

    const HttpForm form = {{"a b", text}, {"c", "2"}};
    EXPECT_EQ(fetch({host.url("/form"), form, {"X-Extra: 1"}}).body(), "1|" + text + "|2");
    EXPECT_EQ(fetch({host.url("/to?url=/echo/moved")}).body(), "moved");
}

TEST_F(HttpTest, SaysWhyThereIsNoGoodReply) {
    const std::pair<HttpRequestDef, std::string> cases[] = {
        {{""}, "not an http"},
        {{"file:///etc/passwd"}, "not an http"},
        {{host.url("/to?url=file:///etc/passwd")}, "Unsupported protocol"},
        {{host.url("/to?url=ftp://127.0.0.1:1/")}, "Unsupported protocol"},
        {{host.url("/loop")}, "redirects"},
        {{host.url("/missing")}, "404"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{.url = host.url("/stall"), .timeout = 30ms}, "Timeout"},
        {{.url = host.url("/stall"), .timeout = {}, .stallTimeout = 30ms}, "Timeout"},
        {{.url = host.url("/echo/12345"), .maxBodyBytes = 4}, "too long"},
    };
    for (const auto& [def, reason] : cases) {
        const HttpRequest request = fetch(def);
        EXPECT_THAT(request.error(), HasSubstr(reason)) << def.url;
        // A failure leaves no partial body: "12345" has five bytes against a limit of four, and
        // not even the first four may show.
        EXPECT_EQ(request.body(), "") << def.url;
    }
}

TEST_F(HttpTest, OnlyATransferThatStopsMovingHasStalled) {
    host.Get("/trickle", [](const Request&, Response& out) {
        out.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            // The offset counts the bytes sent so far. Eight chunks at 40 ms take at least 320 ms,
            // more than twice the stall limit of 150 ms, but each gap stays well below it.
            if (offset == 8) {
                sink.done();
            } else {
                std::this_thread::sleep_for(40ms);
                sink.write("x", 1);
            }
            return true;
        });
    });
    const HttpRequest request = fetch({.url = host.url("/trickle"), .timeout = {}, .stallTimeout = 150ms});
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.body(), "xxxxxxxx");
}

TEST_F(HttpTest, DroppingARequestCancelsIt) {
    {
        // The timeout of an hour cannot end the request during the test, so only the end of the
        // scope can.
        const HttpRequest request(engine, {.url = host.url("/stall"), .timeout = 1h});
        while (!isStalling) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(request.isDone());
        EXPECT_TRUE(engine.needsRealTime());
    }
    EXPECT_FALSE(engine.needsRealTime());
}

TEST(Url, KnowsThisMachineFromItsLookalikes) {
    for (const char* url : {"http://127.0.0.1:80/a", "https://LOCALHOST", "http://[::1]:5"}) {
        EXPECT_TRUE(isLoopbackUrl(url)) << url;
    }
    // In turn: a longer host name that begins like the loopback address, "localhost" as the user
    // name before the real host, and a private address of another machine.
    for (const char* url : {"http://127.0.0.1.a.test", "http://localhost@a.test", "http://10.0.0.1"}) {
        EXPECT_FALSE(isLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace vantor::test
