/*
 * Checks which links the device hands to the browser, with a callback in place of the real one
 * that notes each address.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "platform/Device.h"

namespace vantor::test {
namespace {

using namespace std::string_view_literals;

TEST(Device, OpensWebPagesAndNothingElse) {
    Engine engine;
    Device& device = engine.get<Device>();
    std::vector<std::string> opened;
    device.browser = [&](const std::string& url) { opened.push_back(url); };

    // The sv suffix keeps the length of each literal, so the link with a null inside is tested
    // whole and not cut short there.
    for (const std::string_view link :
         {""sv, "/hc/ko"sv, "file:///etc/passwd"sv, "javascript:alert(1)"sv, "--help"sv, "http://"sv,
          " http://a.test"sv, "http://a.test/a b"sv, "http://a.test/\n"sv, "http://a.test\0/b"sv,
          "market://details?id=no.store.is.set"sv}) {
        EXPECT_FALSE(device.canOpen(link)) << link;
        device.open(link);
    }

    // With a store set, a market link, refused above, is turned into a page of that store. The
    // list also proves that none of the refused links was opened.
    engine.get<Settings>().store = "https://store.test";
    device.open("market://details?id=a.b");
    device.open("HTTP://a.test:81/$(x);y");
    EXPECT_THAT(opened, testing::ElementsAre("https://store.test/store/apps/details?id=a.b",
                                             "HTTP://a.test:81/$(x);y"));
}

}  // namespace
}  // namespace vantor::test
