// The service killed with SIGKILL in the middle of a stream of purchases: every purchase it
// acknowledged is still there afterwards, and none it never received.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/service_fixture.hpp"

extern char** environ;

namespace servicetest {
namespace {

class Crash : public ServiceFixture {
protected:
    // The real program on the fixture's database; answers its port once it listens.
    int Spawn() {
        portFile_ = (folder_.path() / "port").string();
        std::remove(portFile_.c_str());
        std::vector<std::string> args = {
            MARBLIX_SERVICE_BINARY, "--db",    databaseUrl(), "--listen",          "127.0.0.1:0",
            "--port-file",          portFile_, "--quiet",     "--rate-per-player", "0"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&child_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
        for (int i = 0; i < 1000; ++i) {
            std::ifstream in(portFile_);
            int port = 0;
            if (in >> port && port > 0) return port;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void KillHard() {
        ::kill(child_, SIGKILL);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }
    void TearDown() override {
        if (child_ > 0) KillHard();
        ServiceFixture::TearDown();
    }

    testsupport::TempFolder folder_;
    std::string portFile_;
    pid_t child_ = -1;
};
SERVICE_TEST_BACKENDS(Crash);

TEST_P(Crash, AcknowledgedPurchasesSurviveAKillUnderLoad) {
    const auto uuid = NewPlayer("device-k");
    const int port = Spawn();
    ASSERT_GT(port, 0) << "the service did not start";

    std::atomic<int> sent{0}, acknowledged{0}, running{8};
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&] {
            httplib::Client cli("127.0.0.1", port);
            cli.set_keep_alive(true);
            cli.set_tcp_nodelay(true);
            const std::string body = "uuid=" + std::to_string(uuid) + "&token=" + TokenOf(uuid) + "&itemID=2&count=1";
            while (!stop) {
                ++sent;
                auto res =
                    cli.Post("/CL_BuyItem", body + "&requestId=" + NewRequestId(), "application/x-www-form-urlencoded");
                if (!res) break;  // the service is gone
                auto answer = nlohmann::json::parse(res->body, nullptr, false);
                if (answer.is_object() && answer.value("respond", 0) == 1) ++acknowledged;
            }
            --running;
        });
    while (acknowledged < 400 && running > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    KillHard();
    stop = true;
    for (auto& t : clients) t.join();
    ASSERT_GE(acknowledged, 400) << "the service stopped answering before the kill";

    const int count = Record(uuid)["bombCount"];  // read through the fixture's own service
    EXPECT_GE(count, acknowledged.load());
    EXPECT_LE(count, sent.load());

    ASSERT_GT(Spawn(), 0) << "the service did not start again on the same database";
}

}  // namespace
}  // namespace servicetest
