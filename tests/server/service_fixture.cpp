#include "server/service_fixture.hpp"

#include <httplib.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "http/game_routes.hpp"
#include "http/operator_routes.hpp"

namespace servicetest {

namespace {

// Runs one statement on the test server; fails the test with the server's words when it cannot.
void AdminExec(const std::string& url, const std::string& sql) {
    PGconn* conn = PQconnectdb(url.c_str());
    // PQconnectdb returns an object even when it could not connect, so the status has to be asked
    // for.
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
    PGresult* r = PQexec(conn, sql.c_str());
    // This is the result of a statement that returns no rows, such as CREATE SCHEMA; a SELECT
    // would not pass.
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(conn);
}

// The option must already be percent-encoded. It becomes the first parameter after "?" or a
// further one after "&".
std::string WithOption(const std::string& url, const std::string& option) {
    return url + (url.find('?') == std::string::npos ? "?" : "&") + option;
}

}  // namespace

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void ServiceFixture::SetUp() {
    if (GetParam() == Backend::SQLite) {
        url_ = "sqlite:" + (folder_.path() / "service.sqlite").string();
    } else {
        const char* base = std::getenv("MARBLIX_TEST_POSTGRES_URL");
        if (!base || !*base) {
            if (std::getenv("MARBLIX_REQUIRE_POSTGRES")) FAIL() << "MARBLIX_TEST_POSTGRES_URL is not set";
            GTEST_SKIP() << "no PostgreSQL server: set MARBLIX_TEST_POSTGRES_URL (scripts/test starts one)";
        }
        static std::atomic<int> serial{0};
        schema_ = "t" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
        AdminExec(base, "CREATE SCHEMA " + schema_);
        url_ = WithOption(WithOption(base, "options=-csearch_path%3D" + schema_), "application_name=" + schema_);
    }
    StartService();
}

void ServiceFixture::TearDown() {
    // The service goes first, so that it no longer uses the schema when that is dropped.
    StopService();
    if (!schema_.empty())
        AdminExec(WithOption(std::getenv("MARBLIX_TEST_POSTGRES_URL"), "options=-cclient_min_messages%3Dwarning"),
                  "DROP SCHEMA " + schema_ + " CASCADE");
}

void ServiceFixture::StartService() {
    storage_ = marblix_service::OpenStorage(url_, storageOptions_);
    // The development graph's rule: an access token is the social id it signs in.
    game_ = std::make_unique<marblix_service::GameService>(*storage_, marblix_service::DevSocialGraph(), Clock());
    marblix_service::HttpOptions options;
    options.port = 0;
    options.threads = 16;
    options.logRequests = false;
    Configure(options);
    http_ = std::make_unique<marblix_service::HttpService>(options);
    marblix_service::AddGameRoutes(http_->server(), *game_);
    marblix_service::AddOperatorRoutes(http_->server(), *storage_, http_->metrics());
    port_ = http_->Bind();
    http_->Start();
}

void ServiceFixture::StopService() {
    // Taken down in the reverse order, so no layer outlives the one it refers to.
    http_.reset();
    game_.reset();
    storage_.reset();
}

void ServiceFixture::Restart() {
    StopService();
    StartService();
}

namespace {
// A client like the game's, patient enough for a machine busy with other tests: the concurrency tests
// count every answer, and a 5 s read limit (httplib's default) turned a slow answer into a lost one.
void LikeTheGame(httplib::Client& cli) {
    cli.set_tcp_nodelay(true);
    cli.set_read_timeout(60, 0);
    cli.set_write_timeout(60, 0);
}
}  // namespace

Reply ServiceFixture::PostBody(const std::string& path, const std::string& body, const std::string& contentType) {
    httplib::Client cli("127.0.0.1", port_);
    LikeTheGame(cli);
    auto res = cli.Post(path.c_str(), body, contentType.c_str());
    Reply out;
    if (!res) {
        out.failure = httplib::to_string(res.error());
        return out;
    }
    out.status = res->status;
    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing.
    out.body = nlohmann::json::parse(res->body, nullptr, false);
    return out;
}

Reply ServiceFixture::Post(const std::string& path, const Form& form) {
    std::string body;
    for (const auto& [k, v] : form) {
        if (!body.empty()) body += '&';
        // Encoding both parts lets "&", "+", spaces and raw bytes in a test value reach the
        // service as they are.
        body += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
    }
    return PostBody(path, body);
}

Reply ServiceFixture::Get(const std::string& path) {
    httplib::Client cli("127.0.0.1", port_);
    LikeTheGame(cli);
    auto res = cli.Get(path.c_str());
    Reply out;
    if (!res) return out;
    out.status = res->status;
    out.body = nlohmann::json::parse(res->body, nullptr, false);
    return out;
}

std::int64_t ServiceFixture::NewPlayer(const std::string& deviceId, const std::string& name) {
    auto r =
        Post("/CL_CheckIdentify", {{"id", deviceId}, {"platform", "DEVICE"}, {"name", name}, {"deviceModel", "Test"}});
    EXPECT_EQ(r.respond(), 1);
    KeepToken(r);
    return r.respond() == 1 ? r.body["playerData"].value("uuid", std::int64_t{0}) : 0;
}

void ServiceFixture::KeepToken(const Reply& r) {
    if (r.respond() != 1 || !r.body.contains("token")) return;
    std::lock_guard<std::mutex> lock(tokensMutex_);
    tokens_[r.body["playerData"].value("uuid", std::int64_t{0})] = r.body["token"].get<std::string>();
}

void ServiceFixture::KeepToken(std::int64_t uuid, const std::string& token) {
    std::lock_guard<std::mutex> lock(tokensMutex_);
    tokens_[uuid] = token;
}

std::string ServiceFixture::TokenOf(std::int64_t uuid) {
    std::lock_guard<std::mutex> lock(tokensMutex_);
    auto it = tokens_.find(uuid);
    return it == tokens_.end() ? std::string() : it->second;
}

Form ServiceFixture::Signed(std::int64_t uuid, const Form& rest) {
    Form form = {{"uuid", std::to_string(uuid)}, {"token", TokenOf(uuid)}};
    form.insert(form.end(), rest.begin(), rest.end());
    return form;
}

Form ServiceFixture::SignedChange(std::int64_t uuid, const Form& rest) {
    Form form = Signed(uuid, rest);
    form.emplace_back("requestId", NewRequestId());
    return form;
}

std::string ServiceFixture::NewRequestId() {
    static std::atomic<std::uint64_t> serial{0};
    static const std::string run = std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr));
    return "t" + run + "-" + std::to_string(serial++);
}

Reply ServiceFixture::Link(std::int64_t uuid, const std::string& socialId, const std::string& name) {
    auto r = Post("/CL_FaceBookConnect",
                  Signed(uuid, {{"facebookID", socialId}, {"name", name}, {"accessToken", socialId}}));
    KeepToken(r);
    return r;
}

nlohmann::json ServiceFixture::Record(std::int64_t uuid) {
    auto r = Post("/CL_GetDataPlayerByUUID", Signed(uuid));
    if (r.respond() != 1) return nlohmann::json();
    nlohmann::json record = r.body["playerData"];
    record.erase("timeLastLogin");
    record.erase("timeFirstLoginNewDate");
    return record;
}

}  // namespace servicetest
