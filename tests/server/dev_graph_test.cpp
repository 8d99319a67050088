// The development graph: who signed in, the generated friends (who also have records and scores),
// and generated pictures that are real PNGs of the size asked for.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "http/avatar_png.hpp"
#include "server/big_endian.hpp"
#include "social/dev_graph_service.hpp"

namespace {

using marblix_service::DevGraphFriends;

// Starts the development graph as a live local service and reads it over HTTP, as a client would.
// Get turns a response into an Answer, whose body is then parsed as JSON or read as PNG bytes with
// the help of BE32. The expected friends come from DevGraphFriends, the same list the ranking is
// checked against through the service's own game object.
struct Answer {
    int status = 0;
    std::string type;
    std::string body;
};

Answer Get(int port, const std::string& path) {
    httplib::Client cli("127.0.0.1", port);
    auto res = cli.Get(path.c_str());
    // A request that got no response leaves status 0, which matches none of the statuses expected
    // below.
    if (!res) return {};
    return {res->status, res->get_header_value("Content-Type"), res->body};
}

using servicetest::BE32;

TEST(DevGraph, AnswersWhoIsSignedInAndTheirFriends) {
    socialtest::DevGraphService service;
    Answer me = Get(service.port(), "/me?fields=name&access_token=1000000001");
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(nlohmann::json::parse(me.body), (nlohmann::json{{"id", "1000000001"}, {"name", "Alex Rivera"}}));

    Answer friends = Get(service.port(), "/me/friends?fields=id&access_token=1000000001");
    ASSERT_EQ(friends.status, 200);
    const auto data = nlohmann::json::parse(friends.body).at("data");
    ASSERT_EQ(data.size(), DevGraphFriends().size());
    EXPECT_EQ(data[0].at("id"), DevGraphFriends()[0].id);

    // The first two paths carry no token at all; the third carries one that decodes to "a b", with
    // a space in it.
    for (const char* path : {"/me?fields=name", "/me/friends?fields=id", "/me?fields=name&access_token=a%20b"}) {
        Answer refused = Get(service.port(), path);
        EXPECT_EQ(refused.status, 400) << path;
        EXPECT_TRUE(nlohmann::json::parse(refused.body).contains("error")) << path;
    }
}

TEST(DevGraph, FriendsHaveRecordsWithScoresInTheRanking) {
    socialtest::DevGraphService service;
    std::vector<std::string> ids;
    for (const auto& f : DevGraphFriends()) ids.push_back(f.id);
    const nlohmann::json ranking = service.game().GetRanking(ids);
    ASSERT_EQ(ranking.value("respond", -1), 1) << ranking.dump();
    const std::string text = ranking.dump();
    for (const auto& f : DevGraphFriends()) {
        // The quotes make the id match a whole JSON string and not a part of a longer one; the
        // score is a bare number in the dump.
        EXPECT_NE(text.find("\"" + f.id + "\""), std::string::npos) << f.id;
        EXPECT_NE(text.find(std::to_string(f.normalBest)), std::string::npos) << f.name;
    }
    // Seeding again (a restart of the service) makes no second record.
    marblix_service::SeedDevGraphFriends(service.game());
    EXPECT_EQ(service.game().GetRanking(ids).dump(), text);
}

TEST(DevGraph, PicturesArePngsOfTheAskedSize) {
    socialtest::DevGraphService service;
    struct Case {
        std::string path;
        int status;
        std::uint32_t side;
    };
    // A picture asked for without a size is 50 pixels wide and high. The side of 0 in the refused
    // cases is never compared, as the loop moves on after the status.
    const Case cases[] = {
        {"/1000000101/picture?width=150&height=150", 200, 150},
        {"/someone/picture?width=64&height=64", 200, 64},
        {"/1000000101/picture", 200, 50},
        {"/me/picture?width=40&height=40&access_token=1000000001", 200, 40},
        {"/1000000101/picture?width=8&height=8", 400, 0},
        {"/1000000101/picture?width=9000&height=9000", 400, 0},
        {"/1000000101/picture?width=-1", 400, 0},
    };
    for (const Case& c : cases) {
        Answer a = Get(service.port(), c.path);
        EXPECT_EQ(a.status, c.status) << c.path;
        if (c.status != 200) continue;
        EXPECT_EQ(a.type, "image/png") << c.path;
        // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
        // type, then the width at 16 and the height at 20.
        ASSERT_GE(a.body.size(), 24u) << c.path;
        EXPECT_EQ(a.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << c.path;
        EXPECT_EQ(BE32(a.body, 16), c.side) << c.path;
        EXPECT_EQ(BE32(a.body, 20), c.side) << c.path;
    }
    // One id, one picture; another id, another colour.
    EXPECT_EQ(marblix_service::AvatarPng("a", 32), marblix_service::AvatarPng("a", 32));
    EXPECT_NE(marblix_service::AvatarPng("a", 32), marblix_service::AvatarPng("b", 32));
}

}  // namespace
