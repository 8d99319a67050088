// Requests the game would never send: each is answered with a fault, and nothing changes.
#include "server/service_fixture.hpp"

namespace servicetest {
namespace {

// Sends requests that must be turned down and checks both the form of the refusal and that the
// player is left as it was. A bad parameter to a known operation gives HTTP 200 with respond 2,
// while a wrong path, a wrong method or too long a body is refused by the HTTP status, with
// respond 2 in the JSON body as well. The tests run against a storage backend chosen by the test
// parameter.
class MalformedRequests : public ServiceFixture {};
SERVICE_TEST_BACKENDS(MalformedRequests);

TEST_P(MalformedRequests, AreAnsweredWithAFaultAndChangeNothing) {
    const auto uuid = NewPlayer("device-m", "Player5555");
    const auto u = std::to_string(uuid);
    const auto t = TokenOf(uuid);
    ASSERT_EQ(Post("/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", "50"}}).respond(), 1);
    const auto before = Record(uuid);
    const std::string huge(300, 'x');

    struct Case {
        const char* what;
        std::string path;
        Form form;
    };
    const Case cases[] = {
        {"missing uuid", "/CL_SynsCoin", {{"gold", "10"}}},
        {"missing gold", "/CL_SynsCoin", {{"uuid", u}, {"token", t}}},
        {"uuid not a number", "/CL_SynsCoin", {{"uuid", "abc"}, {"gold", "10"}}},
        {"uuid with a sign", "/CL_SynsCoin", {{"uuid", "+" + u}, {"gold", "10"}}},
        {"uuid with spaces", "/CL_SynsCoin", {{"uuid", " " + u}, {"gold", "10"}}},
        {"uuid beyond 64 bits", "/CL_SynsCoin", {{"uuid", "99999999999999999999"}, {"gold", "10"}}},
        {"negative uuid", "/CL_GetDataPlayerByUUID", {{"uuid", "-5"}}},
        {"negative balance", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", "-1"}}},
        {"balance beyond 32 bits", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", "2147483648"}}},
        {"fractional balance", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", "10.5"}}},
        {"empty balance", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", ""}}},
        {"uuid given twice", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"uuid", "1"}, {"gold", "10"}}},
        {"uuid given twice alike", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"uuid", u}, {"gold", "10"}}},
        {"balance given twice alike", "/CL_SynsCoin", {{"uuid", u}, {"token", t}, {"gold", "10"}, {"gold", "10"}}},
        {"negative count", "/CL_UseItem", {{"uuid", u}, {"token", t}, {"itemID", "0"}, {"count", "-3"}}},
        {"zero count", "/CL_BuyItem", {{"uuid", u}, {"token", t}, {"itemID", "0"}, {"count", "0"}}},
        {"request id with a space",
         "/CL_BuyItem",
         {{"uuid", u}, {"token", t}, {"itemID", "0"}, {"count", "1"}, {"requestId", "a b"}}},
        {"request id too long",
         "/CL_UseItem",
         {{"uuid", u}, {"token", t}, {"itemID", "0"}, {"count", "1"}, {"requestId", std::string(65, 'a')}}},
        {"unknown item", "/CL_BuyItem", {{"uuid", u}, {"token", t}, {"itemID", "4"}, {"count", "1"}}},
        {"negative item", "/CL_UseItem", {{"uuid", u}, {"token", t}, {"itemID", "-1"}, {"count", "1"}}},
        {"negative score", "/CL_PostScore", {{"uuid", u}, {"token", t}, {"bestScore", "-10"}, {"mode", "0"}}},
        {"unknown mode", "/CL_PostScore", {{"uuid", u}, {"token", t}, {"bestScore", "10"}, {"mode", "3"}}},
        {"empty name", "/CL_ChangeUserName", {{"uuid", u}, {"token", t}, {"userName", ""}}},
        {"huge name", "/CL_ChangeUserName", {{"uuid", u}, {"token", t}, {"userName", huge}}},
        {"name with a control character", "/CL_ChangeUserName", {{"uuid", u}, {"token", t}, {"userName", "A\nB"}}},
        {"name that is not UTF-8", "/CL_ChangeUserName", {{"uuid", u}, {"token", t}, {"userName", "\xC3\x28"}}},
        {"unknown platform",
         "/CL_CheckIdentify",
         {{"id", "d"}, {"platform", "WINDOWS"}, {"name", "n"}, {"deviceModel", "m"}}},
        {"empty device id",
         "/CL_CheckIdentify",
         {{"id", ""}, {"platform", "DEVICE"}, {"name", "n"}, {"deviceModel", "m"}}},
        {"social id with a quote",
         "/CL_FaceBookConnect",
         {{"uuid", u}, {"token", t}, {"facebookID", "1\"2"}, {"name", "n"}}},
        {"friends not JSON", "/CL_GetRanking", {{"listFriends", "[\"1\",\"2\""}}},
        {"friends not a list", "/CL_GetRanking", {{"listFriends", "{\"a\":1}"}}},
        {"friends holding numbers", "/CL_GetRanking", {{"listFriends", "[1,2]"}}},
        {"replay of an unknown mode", "/CL_GetReplay", {{"uuid", u}, {"mode", "3"}}},
        {"replay of a day before 1970", "/CL_GetReplay", {{"uuid", u}, {"mode", "2"}, {"day", "-4"}}},
        {"replay with a day that is no number", "/CL_GetReplay", {{"uuid", u}, {"mode", "2"}, {"day", "today"}}},
        {"a replay in two parts",
         "/CL_PostScore",
         {{"uuid", u}, {"token", t}, {"bestScore", "1"}, {"mode", "0"}, {"replay", "R1 N 1"}, {"replay", "u"}}},
        {"SQL in a social id",
         "/CL_FaceBookConnect",
         {{"uuid", u}, {"token", t}, {"facebookID", "x' OR '1'='1"}, {"name", "n"}}},
    };
    for (const auto& c : cases) {
        auto r = Post(c.path, c.form);
        EXPECT_EQ(r.status, 200) << c.what;
        EXPECT_EQ(r.respond(), 2) << c.what;
    }
    EXPECT_EQ(Record(uuid), before);
}

TEST_P(MalformedRequests, OutsideTheOperationsAreRefusedByHttpStatusWithAJsonBody) {
    struct Case {
        const char* what;
        Reply reply;
        int status;
    };
    const Case cases[] = {
        {"unknown path", Post("/CL_DeleteEverything", {{"uuid", "1"}}), 404},
        {"path without the slash form", Post("/cl_synscoin", {{"uuid", "1"}, {"gold", "1"}}), 404},
        {"GET of an operation", Get("/CL_GetRanking"), 405},
        {"body over the cap", PostBody("/CL_SynsCoin", "uuid=1&gold=" + std::string(1024 * 1024, '1')), 413},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reply.status, c.status) << c.what;
        EXPECT_EQ(c.reply.respond(), 2) << c.what;
    }
}

TEST_P(MalformedRequests, ABodyThatIsNotAFormCarriesNoParameters) {
    const auto uuid = NewPlayer("device-j");
    // Both values would be accepted in a form, so the fault shows that the JSON was not read for
    // parameters.
    auto r = PostBody("/CL_SynsCoin", "{\"uuid\":" + std::to_string(uuid) + ",\"gold\":5}", "application/json");
    EXPECT_EQ(r.respond(), 2);
    EXPECT_EQ(Record(uuid)["gold"], 0);
}

}  // namespace
}  // namespace servicetest
