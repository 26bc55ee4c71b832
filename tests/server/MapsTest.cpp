#include <set>

#include "ServerFixture.h"
#include "common/GridMapData.h"
#include "common/MapProtocol.h"

namespace vantor::test {
namespace {

using nlohmann::json;
using namespace testing;

struct ServerMaps : ServerFixture {
    std::vector<int> ids(const std::string& endpoint) {
        const json reply = client.get(endpoint);
        EXPECT_EQ(reply.at("status"), 0) << endpoint;
        EXPECT_TRUE(reply.at("result").is_array()) << endpoint;
        std::vector<int> found;
        for (const json& entry : reply.at("result")) found.push_back(entry.at("id"));
        return found;
    }
};

TEST_F(ServerMaps, AnUploadIsListedAndLoadedWithoutGivingAwayItsAuthor) {
    const std::string author = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    EXPECT_EQ(client.upload("Ünter한글7", "1,17:2|3,2", author)["status"], 0);
    EXPECT_EQ(client.upload("Other")["status"], 0);
    EXPECT_EQ(client.upload("Other", "2,1")["status"], -1000);

    const json reply = client.get("user/" + author);
    EXPECT_NEAR(reply.at("time").get<double>(), static_cast<double>(std::time(nullptr)), 600);
    ASSERT_EQ(reply.at("result").size(), 1);
    const json entry = reply["result"][0];
    EXPECT_EQ(entry.at("title"), "Ünter한글7");
    EXPECT_THAT(entry.at("user_id").get<std::string>(), MatchesRegex("[0-9a-f]{12}"));
    EXPECT_THAT(entry.at("created_date").get<std::string>(), MatchesRegex("[-0-9]{10} [:0-9]{8}"));
    EXPECT_THAT(storedBytes(), AllOf(HasSubstr("Other"), Not(HasSubstr("70867728950E"))));
    EXPECT_THAT(ids("user/" + entry["user_id"].get<std::string>()), IsEmpty());

    EXPECT_EQ(client.get("selection/1")["result"]["data"], "1,17:2|3,2");
    EXPECT_EQ(client.get("selection/2")["result"]["data"], "1,2|3,3");
    EXPECT_EQ(client.get("selection/3")["status"], -204);
}

TEST_F(ServerMaps, BadUploadsAreRefusedAndTheLargestGoodOneIsTaken) {
    const StageCell flags[] = {{1, 0, 0, 0}, {2, 0, 1, 0}};
    const std::string largest = protocol::mapToWire(writeStageText(flags, 256, 128)) + ' ';
    ASSERT_EQ(largest.size(), 64 * 1024);
    std::string longestTitle;
    for (int i = 0; i < 30; ++i) longestTitle += "한";

    for (const std::string& title : std::vector<std::string>{"", longestTitle + "a", "two words", "a');--",
                                                             "<b>", "bad\xFF", std::string("a\0b", 3)}) {
        EXPECT_EQ(client.upload(title)["status"], -1000) << title;
    }
    for (const std::string& text :
         std::vector<std::string>{"", "1,2|", "1,2,x", "1,3", "2,3", "1,1,2", "1,2|2", largest + ' ',
                                  writeStageText(flags, 256, 1) + ",0"}) {
        EXPECT_EQ(client.upload("Good", text)["status"], -1000) << text.substr(0, 20);
    }
    EXPECT_EQ(client.upload("Good", "1,2", "")["status"], -1000);
    EXPECT_EQ(client.upload("Good", std::string(1'000'000, ',')), json());
    EXPECT_THAT(ids("all/1"), IsEmpty());

    EXPECT_EQ(client.upload(longestTitle, largest)["status"], 0);
    EXPECT_TRUE(client.get("selection/1")["result"]["data"] == largest);
}

TEST_F(ServerMaps, AnUploadSentAgainIsTakenOnceAndOnlyFromItsAuthor) {
    EXPECT_EQ(client.upload("Twin", "1,2|3,3", "AUTHOR")["status"], 0);
    for (const auto& [text, author, status] : {std::tuple("1,2|3,3", "AUTHOR", 0),
                                               {"1,2|3,3", "OTHER", -1000},
                                               {"1,2|3,3|0", "AUTHOR", -1000},
                                               {"1,2|3,3", "AUTHOR", 0}}) {
        EXPECT_EQ(client.upload("Twin", text, author)["status"], status) << text << ' ' << author;
    }
    EXPECT_THAT(ids("all/1"), ElementsAre(1));
    EXPECT_EQ(client.get("selection/1")["result"]["data"], "1,2|3,3");
}

TEST_F(ServerMaps, ListsComeInPagesOfTwenty) {
    EXPECT_THAT(ids("random/1"), IsEmpty());
    for (int i = 1; i <= 22; ++i) client.upload("Map" + std::to_string(i));

    for (const std::string list : {"all/", "new/", "rate/", "random/", "title/map/"}) {
        const auto first = ids(list + "1");
        EXPECT_THAT(std::set(first.begin(), first.end()), SizeIs(20)) << list;
        EXPECT_THAT(ids(list + "2"), SizeIs(2)) << list;
        EXPECT_THAT(ids(list + "3"), IsEmpty()) << list;
        EXPECT_THAT(ids(list + "2147483647"), IsEmpty()) << list;
        for (const char* page : {"", "0", "-1", "1;--"})
            EXPECT_EQ(client.get(list + page), json()) << list << page;
    }
    EXPECT_THAT(ids("all/2"), ElementsAre(2, 1));
    EXPECT_THAT(ids("user/AUTHOR"), SizeIs(22));
    EXPECT_NE(ids("random/1"), ids("random/1"));
}

TEST_F(ServerMaps, SearchFindsAPartOfATitleInAnyCaseAndHasNoWildcards) {
    for (const char* title : {"BigЖук", "Small", "жук2"}) client.upload(title);
    EXPECT_THAT(ids("title/%D0%96%D0%A3/1"), ElementsAre(3, 1));
    for (const std::string text : {"none", "%25", "_", "'%20OR%201--", "%FF"}) {
        EXPECT_EQ(client.get("title/" + text + "/1")["status"], -204) << text;
    }
}

TEST_F(ServerMaps, EachVoteCountsOnceWhateverTheFormSays) {
    for (const char* title : {"A", "B", "C"}) client.upload(title);
    for (const char* id : {"1", "2", "1"})
        client.put("recommend", {{"map_id", id}, {"recommend_count", "500"}});
    client.put("play", {{"map_id", "2"}, {"play_count", "-9"}});
    EXPECT_EQ(client.put("bad", {{"map_id", "2"}})["status"], 0);
    EXPECT_EQ(client.put("play", {{"map_id", "4"}})["status"], -204);

    const json second = client.get("rate/1")["result"][1];
    EXPECT_EQ(second.at("recommend_count"), 1);
    EXPECT_EQ(second.at("play_count"), 1);
    EXPECT_THAT(ids("rate/1"), ElementsAre(1, 2, 3));
    EXPECT_THAT(ids("daily/like/1"), ElementsAre(1, 2));
    EXPECT_THAT(ids("daily/play/1"), ElementsAre(2));
}

}  // namespace
}  // namespace vantor::test
