// The request pipeline against a real HTTP server on 127.0.0.1: what goes on the wire, what is
// logged, and which callback runs for each kind of outcome.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/data_manager.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "service/base_json.hpp"
#include "service/fake_game_service.hpp"
#include "service/game_request.hpp"
#include "service/network_api_manager.hpp"
#include "service/respond_checker.hpp"
#include "service/service_test_support.hpp"
#include "service/service_utils.hpp"
#include "service/url_request.hpp"
#include "support/test_world.hpp"

namespace marblix {
namespace {

using clienttest::FakeGameService;
using clienttest::Reply;
using clienttest::StepFor;
using clienttest::StepUntil;
using testsupport::TestWorld;

// Copies what a callback saw, since the request is only passed by reference. Counters instead of
// flags show a callback that runs twice, and both at zero means that neither ran.
struct Seen {
    int successes = 0;
    int failures = 0;
    int respondCode = 0;
    int attempt = 0;
    std::string text, error, fullURL;
};

class RequestPipelineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::Shared().Set("service.base_url", service.BaseUrl()); }

    void Send(const std::string& path, HttpParams params) {
        // Success here means that the transfer worked, whatever code the answer holds. The text is
        // filled in only by success and the error only by failure, so the other stays empty.
        GameRequest::Request(
            path, HttpMehod::POST, std::move(params),
            [this](URLRequest& r) {
                ++seen.successes;
                seen.respondCode = r.respondCode;
                seen.text = r.respondText;
                seen.attempt = r.attempt;
                seen.fullURL = r.fullURL;
            },
            [this](URLRequest& r) {
                ++seen.failures;
                seen.respondCode = r.respondCode;
                seen.error = r.errorMessage;
            },
            GameRequest::Mode::Normal);
    }
    bool Ended() {
        // Either callback ends the wait, so a test must still check which one ran. A request
        // dropped offline runs neither and cannot be awaited this way.
        return StepUntil(tw, [this] { return seen.successes + seen.failures > 0; });
    }

    TestWorld tw;
    FakeGameService service;
    Seen seen;
};

TEST_F(RequestPipelineTest, PostSendsTheFormInOrderAndLogsItEnciphered) {
    const HttpParams params{{"uuid", std::int64_t{42}}, {"mode", std::int64_t{1}}};
    Send("CL_PostScore", params);
    // Set by the time Send returns, before the world has taken a step. The base address already
    // ends in a slash, so the path is simply appended.
    EXPECT_EQ(GameRequest::lastRequestURL, service.BaseUrl() + "CL_PostScore");
    EXPECT_EQ(tw.CountObjects("[HTTPRequest]"), 1);  // one object per transfer while it runs
    ASSERT_TRUE(Ended());

    ASSERT_EQ(service.Count("CL_PostScore"), 1);
    const auto call = service.Calls("CL_PostScore")[0];
    EXPECT_EQ(call.method, "POST");
    EXPECT_EQ(call.body, "uuid=42&mode=1");
    EXPECT_EQ(call.contentType, "application/x-www-form-urlencoded");
    // The expected line is built with the same Serialize call on the same parameters, so the test
    // does not fix the form of the logged text. The count requires one such line per request.
    EXPECT_EQ(engine::Log::Count(service.BaseUrl() + "CL_PostScore - param : " + ServiceUtils::Serialize(params)), 1);

    EXPECT_EQ(seen.successes, 1);
    // On success this is the HTTP status, 200, not the 1 inside the answer's body.
    EXPECT_EQ(seen.respondCode, 200);
    EXPECT_EQ(seen.text, R"({"respond":1})");
    EXPECT_EQ(seen.attempt, 1);
    EXPECT_EQ(seen.fullURL, service.BaseUrl() + "CL_PostScore");
    // The transfer object's removal is checked only after one further step, not at the moment the
    // callback has run.
    tw.Step(1);
    EXPECT_EQ(tw.CountObjects("[HTTPRequest]"), 0);
}

TEST_F(RequestPipelineTest, TextsArriveIntactWhateverTheyHold) {
    // Holds the form's own separators, the escape character, a space and characters of two and
    // four bytes. The fake splits before it decodes, so an unescaped "&" would produce extra
    // parameters and break the count of three.
    const std::string awkward = "a b&c=d+e%f?g/h \xC3\xA9\xF0\x9F\x98\x80";
    Send("CL_ChangeUserName", {{"uuid", std::int64_t{7}}, {"userName", awkward}, {"empty", std::monostate{}}});
    ASSERT_TRUE(Ended());
    const auto call = service.Calls("CL_ChangeUserName").at(0);
    ASSERT_EQ(call.params.size(), 3u);
    EXPECT_EQ(call.Param("userName"), awkward);
    // A parameter without a value is still sent under its key, with empty text, and keeps its
    // place in the order.
    EXPECT_EQ(call.params[2], (std::pair<std::string, std::string>{"empty", ""}));
}

TEST_F(RequestPipelineTest, AnswerCodesDecideWhetherTheValidatorRuns) {
    struct Case {
        const char* body;
        std::optional<int> validated;  // the code the validator saw, if it ran
        const char* logged;
    };
    // Codes 0 and 1 are passed on to the caller. Code 2 is readable but withheld and logged under
    // its own number, while answers that cannot be read are logged as 404 even though the HTTP
    // status was 200.
    const Case cases[] = {
        {R"({"respond":1,"extra":[1,2]})", 1, nullptr},
        {R"({"respond":0})", 0, nullptr},
        {R"({"respond":2})", std::nullopt, "[Network] Errorcode = 2"},
        {"<html>Bad gateway</html>", std::nullopt, "[Network] Errorcode = 404"},
        {R"({"respond":"1"})", std::nullopt, "[Network] Errorcode = 404"},
        {R"([1])", std::nullopt, "[Network] Errorcode = 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Three cases expect the same 404 line exactly once, so lines left from an earlier case
        // would break the count.
        engine::Log::ClearCaptured();
        service.Answer("CL_GetRanking", Reply{200, c.body});
        std::optional<int> validated;
        bool answered = false;
        GameRequest::Request(
            "CL_GetRanking", HttpMehod::POST, {{"listFriends", std::string("[]")}},
            [&](URLRequest& r) {
                answered = true;
                // Checking the code is the callback's own step: the pipeline reports success for
                // all six bodies, and the validator decides whether the inner action runs.
                RespondChecker::Validate<BaseJSON>(r, [&](std::int32_t code, const BaseJSON&) { validated = code; });
            },
            nullptr, GameRequest::Mode::Normal);
        // Waits for the answer, not for the validator, which stays silent in four of the six
        // cases.
        ASSERT_TRUE(StepUntil(tw, [&] { return answered; }));
        // Comparing optionals keeps "never ran" apart from "ran with code 0".
        EXPECT_EQ(validated, c.validated);
        EXPECT_TRUE(engine::Log::Contains("Response ---> " + service.BaseUrl() + "CL_GetRanking : " + c.body));
        if (c.logged) {
            EXPECT_EQ(engine::Log::Count(c.logged), 1);
        }
        // Only an unreadable answer also logs an exception; code 2 was read without trouble and
        // logs just its number.
        const bool unreadable = c.logged && std::string(c.logged).ends_with("404");
        EXPECT_EQ(engine::Log::Contains("Exception = "), unreadable);
    }
}

TEST_F(RequestPipelineTest, ServerErrorIsAFailureThatLogsTheAddress) {
    service.Answer("CL_SynsCoin", Reply{500, "boom"});
    Send("CL_SynsCoin", {{"uuid", std::int64_t{7}}, {"gold", std::int64_t{120}}});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(seen.failures, 1);
    EXPECT_EQ(seen.successes, 0);
    // A failure leaves -1 here, not 500. The status can be found only in the error text, so code
    // that needs it cannot take it from respondCode.
    EXPECT_EQ(seen.respondCode, -1);
    EXPECT_NE(seen.error.find("500"), std::string::npos) << seen.error;
    EXPECT_TRUE(engine::Log::Contains("Error: " + seen.error));
    EXPECT_EQ(engine::Log::Count(service.BaseUrl() + "CL_SynsCoin"), 1);
}

TEST_F(RequestPipelineTest, RefusedConnectionIsAFailureWithItsText) {
    // Replaces the address from SetUp, so this request never reaches the fake. With no HTTP status
    // at all, the code is the same -1 as for a server error, and only the text tells them apart.
    engine::Settings::Shared().Set("service.base_url", TestWorld::kNoServiceUrl);
    Send("CL_UseItem", {{"uuid", std::int64_t{7}}});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(seen.failures, 1);
    EXPECT_EQ(seen.respondCode, -1);
    EXPECT_FALSE(seen.error.empty());
    EXPECT_TRUE(engine::Log::Contains("Error: " + seen.error));
}

TEST_F(RequestPipelineTest, OfflineRequestIsDroppedWithoutACallback) {
    tw.SetOffline(true);
    Send("CL_PostScore", {{"uuid", std::int64_t{42}}});
    EXPECT_EQ(tw.CountObjects("[HTTPRequest]"), 0);
    // There is no callback to wait for, so the world runs for a fixed time in which a late
    // callback or request would show up.
    StepFor(tw, 0.3);
    EXPECT_EQ(seen.successes + seen.failures, 0);
    EXPECT_EQ(service.Calls().size(), 0u);
}

TEST_F(RequestPipelineTest, TransferPastItsTimeLimitFailsWithAText) {
    // While the path is held no answer can come, so only the time limit can end the transfer.
    service.Hold("CL_GetDataPlayerByUUID");
    // Built directly because the fixture's Send has no way to pass a time limit.
    auto request = std::make_shared<URLRequest>(
        service.BaseUrl() + "CL_GetDataPlayerByUUID", [this](URLRequest&) { ++seen.successes; },
        [this](URLRequest& r) {
            ++seen.failures;
            seen.error = r.errorMessage;
        },
        nullptr);
    request->WithParam(HttpMehod::POST, {{"uuid", std::int64_t{9}}});
    EXPECT_EQ(request->timeoutTrigger, 60000);
    // The 300 replaces the default limit of 60000 for this transfer, while the waiting value is
    // passed on unchanged.
    request->Send(request->waitingTrigger, 300);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(seen.failures, 1);
    EXPECT_NE(seen.error.find("timed out"), std::string::npos) << seen.error;
    service.Release("CL_GetDataPlayerByUUID");
}

TEST_F(RequestPipelineTest, GetCarriesTheParametersInItsQuery) {
    auto request = std::make_shared<URLRequest>(
        service.BaseUrl() + "CL_GetRanking",
        [this](URLRequest& r) {
            ++seen.successes;
            seen.fullURL = r.fullURL;
        },
        nullptr, nullptr);
    request->WithParam(HttpMehod::GET, {{"name", std::string("a b&c")}, {"n", std::int64_t{3}}});
    request->Send();
    ASSERT_TRUE(StepUntil(tw, [this] { return seen.successes > 0; }));
    // For a GET the full address includes the query, unlike the POST above, where it is the bare
    // path. The space becomes "+" and "&" becomes "%26", so "a b&c" stays one value and "n"
    // follows as the second parameter.
    EXPECT_EQ(seen.fullURL, service.BaseUrl() + "CL_GetRanking?name=a+b%26c&n=3");
    const auto call = service.Calls("CL_GetRanking").at(0);
    EXPECT_EQ(call.method, "GET");
    EXPECT_EQ(call.Param("name"), "a b&c");
}

TEST_F(RequestPipelineTest, TransfersEndWithTheObjectTheyRunOn) {
    DataManager::Place(tw.world());
    auto host = NetworkApiManager::instance();  // the record placed its client, which runs the transfers
    ASSERT_NE(host, nullptr);
    tw.Step(1);  // start-up has asked the (refusing) default address nothing that matters here
    service.Hold("CL_UseItem");
    Send("CL_UseItem", {{"uuid", std::int64_t{7}}});
    ASSERT_TRUE(StepUntil(tw, [this] { return service.Waiting("CL_UseItem") == 1; }));
    tw.world().Destroy(&host->gameObject());
    tw.Step(2);
    service.Release("CL_UseItem");
    StepFor(tw, 0.3);
    EXPECT_EQ(seen.successes + seen.failures, 0);
}

}  // namespace
}  // namespace marblix
