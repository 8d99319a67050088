#pragma once
// The game service in this process on a free loopback port, over SQLite (a temporary file) or
// PostgreSQL (a schema of its own in the server named by MARBLIX_TEST_POSTGRES_URL), and a client
// that posts forms the way the game does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "http/http_service.hpp"
#include "support/recorded_games.hpp"
#include "support/temp_folder.hpp"

namespace servicetest {

enum class Backend { SQLite, PostgreSQL };

std::string BackendName(const testing::TestParamInfo<Backend>& info);
inline void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::SQLite ? "SQLite" : "PostgreSQL"); }

using Form = std::vector<std::pair<std::string, std::string>>;

struct Reply {
    int status = 0;
    nlohmann::json body;  // discarded when the body is not JSON
    std::string failure;  // why no answer came, for test messages
    int respond() const { return body.is_object() ? body.value("respond", -1) : -1; }
};

// CL_PostScore's parameters for a recorded game: its score and mode (0 Normal, 1 Arcade) and its replay.
inline Form PostedGame(const marblix::testing_support::RecordedGame& game, int mode) {
    return {{"bestScore", std::to_string(game.score)}, {"mode", std::to_string(mode)}, {"replay", game.replay}};
}
inline const std::vector<marblix::testing_support::RecordedGame>& NormalGames() {
    return marblix::testing_support::RecordedGames(marblix::GameMode::Normal);
}
inline const std::vector<marblix::testing_support::RecordedGame>& ArcadeGames() {
    return marblix::testing_support::RecordedGames(marblix::GameMode::Arcade);
}

class ServiceFixture : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The service's options before it starts; a suite may change them (caps, limits).
    virtual void Configure(marblix_service::HttpOptions&) {}
    // The service's clock (microseconds since 1970); none: the system's.
    virtual marblix_service::GameService::MicrosClock Clock() { return {}; }

    // Stops the service and opens the same database again, as after a restart.
    void Restart();

    Reply Post(const std::string& path, const Form& form);
    Reply PostBody(const std::string& path, const std::string& body,
                   const std::string& contentType = "application/x-www-form-urlencoded");
    Reply Get(const std::string& path);

    // A new player through the game's first start; answers its uuid. The token it got is kept for
    // Signed (a later identification or link of the player replaces it).
    std::int64_t NewPlayer(const std::string& deviceId, const std::string& name = "Player1000");
    // "uuid" and the player's kept "token", then `rest`: a request the player itself sends.
    Form Signed(std::int64_t uuid, const Form& rest = {});
    // The same with a "requestId" of its own: a change the service applies once.
    Form SignedChange(std::int64_t uuid, const Form& rest);
    std::string TokenOf(std::int64_t uuid);
    // Keeps the token an answer carries (of CL_CheckIdentify, CL_FaceBookConnect) for its player.
    void KeepToken(const Reply& r);
    void KeepToken(std::int64_t uuid, const std::string& token);
    static std::string NewRequestId();
    // CL_FaceBookConnect as the game sends it after signing in to the development graph, whose
    // access token is the social id; keeps the token answered.
    Reply Link(std::int64_t uuid, const std::string& socialId, const std::string& name);
    // playerData, or null when refused. Without the two login times: reading the record is itself a
    // login, so they move with every read and would make equal records differ.
    nlohmann::json Record(std::int64_t uuid);

    std::string databaseUrl() const { return url_; }
    int port() const { return port_; }
    marblix_service::Storage& storage() { return *storage_; }
    // The application_name the service's PostgreSQL sessions carry (the schema's name), to find them.
    const std::string& sessionName() const { return schema_; }

    // For the next start (Restart): a shorter timeout, say.
    marblix_service::StorageOptions storageOptions_;

private:
    void StartService();
    void StopService();

    testsupport::TempFolder folder_;
    std::string url_;
    std::string schema_;
    std::unique_ptr<marblix_service::Storage> storage_;
    std::unique_ptr<marblix_service::GameService> game_;
    std::unique_ptr<marblix_service::HttpService> http_;
    int port_ = 0;
    std::mutex tokensMutex_;
    std::map<std::int64_t, std::string> tokens_;
};

#define SERVICE_TEST_BACKENDS(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Storage, Suite,                                                                  \
                             testing::Values(servicetest::Backend::SQLite, servicetest::Backend::PostgreSQL), \
                             servicetest::BackendName)

}  // namespace servicetest
