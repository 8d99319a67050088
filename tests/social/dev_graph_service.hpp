#pragma once
// The reference service with its development graph, in this process on a free loopback port over a
// temporary SQLite file, as scripts/run starts it.
#include <memory>
#include <string>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "http/dev_graph.hpp"
#include "http/game_routes.hpp"
#include "http/http_service.hpp"
#include "service/service_test_support.hpp"
#include "support/temp_folder.hpp"

namespace socialtest {

class DevGraphService {
public:
    DevGraphService() {
        storage_ = marblix_service::OpenStorage("sqlite:" + (folder_.path() / "service.sqlite").string());
        game_ = std::make_unique<marblix_service::GameService>(*storage_, marblix_service::DevSocialGraph());
        marblix_service::HttpOptions options;
        options.port = 0;
        options.threads = 8;
        options.logRequests = false;
        http_ = std::make_unique<marblix_service::HttpService>(options);
        marblix_service::AddGameRoutes(http_->server(), *game_);
        marblix_service::SeedDevGraphFriends(*game_);
        marblix_service::AddDevGraphRoutes(http_->server(), marblix_service::DevGraphOptions{});
        port_ = http_->Bind();
        http_->Start();
    }
    ~DevGraphService() {
        clienttest::LetGoOfTheService();
        http_.reset();
        game_.reset();
        storage_.reset();
    }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    marblix_service::GameService& game() { return *game_; }

private:
    // Declared first and so destroyed last, after the database in it has been closed.
    testsupport::TempFolder folder_;
    std::unique_ptr<marblix_service::Storage> storage_;
    std::unique_ptr<marblix_service::GameService> game_;
    std::unique_ptr<marblix_service::HttpService> http_;
    int port_ = 0;
};

}  // namespace socialtest
