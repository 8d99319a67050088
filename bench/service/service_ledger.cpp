// Purchases under load through a balancer while one service process behind it is killed with
// SIGKILL: every purchase answered with respond 1 must be in the player's record afterwards, and
// none that was never sent; the other processes must keep answering. Prints the ledger's figures
// and fails when a balance is off.
#include <httplib.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Player {
    std::string uuid;
    std::atomic<long> sent{0}, acknowledged{0};
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marblix-service-ledger: no acknowledged purchase lost when a process behind the balancer dies"};
    std::string host = "127.0.0.1";
    int port = 0, clients = 32, seconds = 10, players = 200, killAfter = 4;
    std::vector<int> killPids;
    cli.add_option("--host", host, "Balancer address");
    cli.add_option("--port", port, "Balancer port")->required();
    cli.add_option("--clients", clients, "Concurrent clients")->check(CLI::Range(1, 1000));
    cli.add_option("--seconds", seconds, "Time under load")->check(CLI::Range(2, 600));
    cli.add_option("--players", players, "Players bought for")->check(CLI::Range(1, 100000));
    cli.add_option("--kill", killPids, "Process to kill with SIGKILL (repeatable)");
    cli.add_option("--kill-after", killAfter, "Seconds into the load when they are killed")->check(CLI::Range(1, 600));
    CLI11_PARSE(cli, argc, argv);

    auto client = [&] {
        auto http = std::make_unique<httplib::Client>(host, port);
        http->set_keep_alive(true);
        http->set_tcp_nodelay(true);
        http->set_read_timeout(30, 0);
        return http;
    };
    std::vector<Player> pool(static_cast<std::size_t>(players));
    {
        auto http = client();
        for (int i = 0; i < players; ++i) {
            auto res = http->Post("/CL_CheckIdentify",
                                  "id=ledger-" + std::to_string(std::random_device{}()) + "-" + std::to_string(i) +
                                      "&platform=DEVICE&name=Player1000&deviceModel=bench",
                                  "application/x-www-form-urlencoded");
            auto answer = res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
            if (!answer.is_object() || !answer.contains("playerData")) {
                std::fprintf(stderr, "cannot make players through %s:%d\n", host.c_str(), port);
                return 1;
            }
            pool[i].uuid = std::to_string(answer["playerData"]["uuid"].get<long long>());
        }
    }

    std::atomic<bool> stop{false}, killed{false};
    std::atomic<long> before{0}, after{0}, failedBefore{0}, failedAfter{0};
    std::mutex faultsMutex;
    std::map<std::string, long> faults;  // what the unacknowledged ones were answered
    const auto begin = Clock::now();
    std::vector<std::atomic<long>> perSecond(static_cast<std::size_t>(seconds) + 2);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            auto http = client();
            std::mt19937 rng(static_cast<unsigned>(c) * 7919u + 1u);
            std::uniform_int_distribution<int> any(0, players - 1);
            while (!stop) {
                Player& p = pool[static_cast<std::size_t>(any(rng))];
                const bool late = killed;
                ++p.sent;
                auto res = http->Post("/CL_BuyItem", "uuid=" + p.uuid + "&itemID=2&count=1",
                                      "application/x-www-form-urlencoded");
                const bool ok = res && res->status == 200 && res->body.find("\"respond\":1") != std::string::npos;
                if (ok) {
                    ++p.acknowledged;
                    const auto second = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - begin).count();
                    ++perSecond[std::min(perSecond.size() - 1, static_cast<std::size_t>(second))];
                }
                if (!ok) {
                    std::lock_guard<std::mutex> lock(faultsMutex);
                    ++faults[res ? std::to_string(res->status) + " " + res->body.substr(0, 60)
                                 : "no answer (" + httplib::to_string(res.error()) + ")"];
                }
                (ok ? (late ? after : before) : (late ? failedAfter : failedBefore))++;
                if (!res) http = client();  // the balancer closed it: a new connection, as the game would
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(killAfter));
    for (int pid : killPids) ::kill(pid, SIGKILL);
    killed = true;
    const auto killedAt = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(std::max(1, seconds - killAfter)));
    stop = true;
    for (auto& t : threads) t.join();
    const double afterSeconds = std::chrono::duration<double>(Clock::now() - killedAt).count();

    long lost = 0, phantom = 0, unconfirmed = 0, acknowledged = 0;
    auto http = client();
    for (Player& p : pool) {
        auto res = http->Post("/CL_GetDataPlayerByUUID", "uuid=" + p.uuid, "application/x-www-form-urlencoded");
        auto answer = res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
        if (!answer.is_object() || !answer.contains("playerData")) {
            std::fprintf(stderr, "cannot read player %s afterwards\n", p.uuid.c_str());
            return 1;
        }
        const long count = answer["playerData"].value("bombCount", 0L);
        acknowledged += p.acknowledged;
        if (count < p.acknowledged) lost += p.acknowledged - count;
        if (count > p.sent) phantom += count - p.sent;
        if (count > p.acknowledged) unconfirmed += count - p.acknowledged;
    }
    std::printf(
        "%d clients, %d players, %zu process(es) killed after %d s: %ld purchases acknowledged (%ld before the kill, "
        "%ld in the %.1f s after it, %.0f/s), %ld not acknowledged (%ld before, %ld after); records checked: %ld "
        "acknowledged purchases lost, %ld applied that were never sent, %ld applied without an answer (cut off by "
        "the kill)\n",
        clients, players, killPids.size(), killAfter, acknowledged, before.load(), after.load(), afterSeconds,
        static_cast<double>(after.load()) / afterSeconds, failedBefore + failedAfter, failedBefore.load(),
        failedAfter.load(), lost, phantom, unconfirmed);
    std::printf("  acknowledged per second:");
    for (int second = 0; second < seconds; ++second)
        std::printf(" %s%ld", second == killAfter ? "| " : "", perSecond[static_cast<std::size_t>(second)].load());
    std::printf("  (| the kill)\n");
    for (const auto& [what, n] : faults) std::printf("  not acknowledged: %ld x %s\n", n, what.c_str());
    return lost || phantom || after == 0 ? 1 : 0;
}
