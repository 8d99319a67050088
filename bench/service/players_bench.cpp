// The service's reads on a big database: a million players (a third of them with a social id, most
// ranked in Normal, half in Arcade), then the rankings (alone and among a friend list) and record reads
// one after another, timed each, with the percentiles printed. Used by scripts/bench-service-players
// on SQLite and PostgreSQL.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "game/player_repository.hpp"

namespace {

using namespace marblix_service;
using Clock = std::chrono::steady_clock;

// One statement per table, so that a million rows go in at database speed rather than request speed.
void Fill(Storage& storage, long players) {
    storage.Write([&](Connection& db) {
        ScopedTimeout patient(db, std::chrono::minutes(30));
        const bool sqlite = db.dialect() == Dialect::SQLite;
        const std::string n = std::to_string(players);
        const std::string series = sqlite ? "WITH RECURSIVE seq(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM seq "
                                            "WHERE i < " +
                                                n + ") "
                                          : "";
        const std::string from = sqlite ? " FROM seq" : " FROM generate_series(1, " + n + ") AS seq(i)";
        const std::string random = sqlite ? "abs(random() % 2000000)" : "CAST(random() * 2000000 AS INTEGER)";
        db.Exec(series +
                "INSERT INTO players (uuid, user_name, fb_id, normal_best, normal_best_at, arcade_best, "
                "arcade_best_at, created_at) SELECT i, 'Player' || (i % 10000), "
                "CASE WHEN i % 3 = 0 THEN 'fb' || i END, "
                "CASE WHEN i % 5 <> 0 THEN " +
                random + " ELSE 0 END, i, CASE WHEN i % 2 = 0 THEN " + random +
                " / 4 ELSE 0 END, i, '2027-01-01 00:00:00'" + from);
        db.Exec(
            "INSERT INTO identities (platform, platform_id, uuid) SELECT 'DEVICE', 'dev' || uuid, uuid FROM players");
    });
}

struct Figures {
    double p50, p99, max;
};

Figures Time(int iterations, const std::function<void(int)>& once) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(iterations));
    for (int i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        once(i);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    return {at(0.50), at(0.99), ms.back()};
}

void Measure(const std::string& url, const std::string& label, long players, int iterations) {
    auto storage = OpenStorage(url);
    const auto fillStart = Clock::now();
    Fill(*storage, players);
    if (url.rfind("sqlite:", 0) != 0)  // as autovacuum would soon after the load
        storage->Write([](Connection& db) { db.Exec("ANALYZE"); });
    std::printf("%s: %ld players made in %.1f s\n", label.c_str(), players,
                std::chrono::duration<double>(Clock::now() - fillStart).count());

    GameService game(*storage);
    std::mt19937_64 random(7);
    auto anyone = [&] { return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(players)) + 1; };
    auto friends = [&](std::size_t count) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count; ++i) ids.push_back("fb" + std::to_string(anyone() / 3 * 3 + 3));
        return ids;
    };
    const std::vector<std::string> none;
    std::vector<std::vector<std::string>> lists300, lists5000;
    for (int i = 0; i < 50; ++i) {
        lists300.push_back(friends(300));
        lists5000.push_back(friends(5000));
    }

    // The game reads a record with the token its identification gave: identify a sample first.
    std::vector<Caller> callers;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t uuid = anyone();
        const auto answer = game.CheckIdentify("dev" + std::to_string(uuid), "DEVICE", "", "bench");
        callers.push_back({uuid, answer.value("token", std::string())});
    }

    struct Row {
        const char* what;
        int calls;
        std::function<void(int)> once;
    };
    const Row rows[] = {
        {"ranking (Normal and Arcade top 100)", iterations, [&](int) { game.GetRanking(none).dump(); }},
        {"ranking with 300 friends", iterations, [&](int i) { game.GetRanking(lists300[i % 50]).dump(); }},
        {"ranking with 5,000 friends", std::max(10, iterations / 10),
         [&](int i) { game.GetRanking(lists5000[i % 50]).dump(); }},
        {"record read (read-only load)", iterations,
         [&](int) { storage->Read([&](Connection& db) { PlayerRepository(db).Load(anyone()); }); }},
        {"record read by the game (a login: one commit)", iterations,
         [&](int i) { game.GetDataPlayerByUUID(callers[static_cast<std::size_t>(i) % callers.size()]).dump(); }},
    };
    std::printf("%-48s %8s %9s %9s %9s\n", "", "calls", "p50 ms", "p99 ms", "max ms");
    for (const auto& row : rows) {
        const Figures f = Time(row.calls, row.once);
        std::printf("%-48s %8d %9.3f %9.3f %9.3f\n", row.what, row.calls, f.p50, f.p99, f.max);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string url, label;
    long players = 1000000;
    int iterations = 2000;
    CLI::App cli{"marblix-service-players-bench: rankings and record reads over many players"};
    cli.add_option("--db", url, "sqlite:PATH or postgresql://... (an empty database: it is filled)")->required();
    cli.add_option("--players", players, "Players to make")->check(CLI::Range(1000L, 100000000L));
    cli.add_option("--iterations", iterations, "Timed calls of each kind")->check(CLI::Range(10, 1000000));
    cli.add_option("--label", label, "Name of this run in the figures");
    CLI11_PARSE(cli, argc, argv);
    try {
        Measure(url, label, players, iterations);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marblix-service-players-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
