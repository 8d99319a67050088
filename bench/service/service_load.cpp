// Load generator for marblix-service: clients on keep-alive connections play a realistic mix of
// the game's operations against one or more service addresses (spread evenly, as a balancer would)
// for a fixed time, then the figures: requests per second and latency percentiles.
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    std::string host;
    int port;
};

bool ParseTarget(const std::string& text, Target& out) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    out.host = text.substr(0, colon);
    if (out.host.rfind("http://", 0) == 0) out.host = out.host.substr(7);
    try {
        // Throws when no number follows the colon or it is too big for an int; both end as a plain
        // false.
        out.port = std::stoi(text.substr(colon + 1));
    } catch (...) {
        return false;
    }
    return out.port > 0;
}

struct Player {
    std::string device, uuid, token;
};

// 32 hexadecimal digits, as the game chooses its request ids.
std::string RequestId(std::mt19937_64& rng) {
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(rng()));
    return out;
}

// The values index the names, the weights and the per-operation counts, so a new operation needs
// its entry at the same place in each, before OpCount.
enum Op { Identify, GetRecord, PostScore, UseItem, BuyItem, Ranking, OpCount };
const char* kOpNames[] = {"identify", "get record", "post score", "use item", "buy item", "ranking"};
// Share of each operation in the mix, in percent: a start-up, a game's end, the ranking dialog.
const int kWeights[] = {10, 25, 25, 15, 10, 15};

// Each client thread writes only its own, and they are added up after the threads have ended.
struct ClientResult {
    std::vector<double> latencyMs;
    long failures = 0;
    long perOp[OpCount] = {};
};

// Builds a form body: uuid 5 and count 1 become "uuid=5&count=1". Keys go in as they are, so they
// must need no escaping.
std::string Form(std::initializer_list<std::pair<const char*, std::string>> params) {
    std::string out;
    for (const auto& [k, v] : params) {
        if (!out.empty()) out += '&';
        out += k;
        out += '=';
        // Escaping keeps an '&' or '=' inside a value, or the quotes of the friends list, from
        // breaking up the form.
        out += httplib::detail::encode_query_param(v);
    }
    return out;
}

// A request that got no answer has no status to read, so that is tested first.
bool Ok(const httplib::Result& res) {
    if (!res || res->status != 200) return false;
    // Cheaper than a parse, and enough: the answers start their JSON with members in name order.
    return res->body.find("\"respond\":1") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marblix-service-bench: requests per second and latency of marblix-service"};
    std::vector<std::string> targetTexts{"127.0.0.1:8737"};
    int clients = 50, seconds = 10, players = 2000, friends = 20;
    std::string label;
    cli.add_option("--target", targetTexts, "Service address HOST:PORT (repeat to spread over several)");
    cli.add_option("--clients", clients, "Concurrent clients")->check(CLI::Range(1, 1000));
    cli.add_option("--seconds", seconds, "Measured time")->check(CLI::Range(1, 600));
    cli.add_option("--players", players, "Players made before measuring")->check(CLI::Range(1, 1000000));
    cli.add_option("--friends", friends, "Social ids sent with each ranking request")->check(CLI::Range(0, 5000));
    cli.add_option("--label", label, "Name printed with the figures");
    CLI11_PARSE(cli, argc, argv);

    std::vector<Target> targets;
    for (const auto& t : targetTexts) {
        Target parsed;
        if (!ParseTarget(t, parsed)) {
            std::fprintf(stderr, "bad --target '%s'\n", t.c_str());
            return 2;
        }
        targets.push_back(parsed);
    }

    // Players first: identified, linked to social ids, some items, a first score.
    std::vector<Player> pool(players);
    {
        std::atomic<int> next{0}, failed{0};
        std::vector<std::thread> makers;
        const std::string run = std::to_string(std::random_device{}());
        for (int c = 0; c < std::min(clients, 16); ++c)
            makers.emplace_back([&, c] {
                const Target& t = targets[c % targets.size()];
                httplib::Client http(t.host, t.port);
                http.set_keep_alive(true);
                http.set_tcp_nodelay(true);
                http.set_tcp_nodelay(true);
                for (int i; (i = next++) < players;) {
                    Player& p = pool[i];
                    p.device = "bench-" + run + "-" + std::to_string(i);
                    auto res = http.Post("/CL_CheckIdentify",
                                         Form({{"id", p.device},
                                               {"platform", "DEVICE"},
                                               {"name", "Player" + std::to_string(1000 + i % 9000)},
                                               {"deviceModel", "bench"}}),
                                         "application/x-www-form-urlencoded");
                    auto answer = res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
                    if (!answer.is_object() || !answer.contains("playerData")) {
                        ++failed;
                        continue;
                    }
                    p.uuid = std::to_string(answer["playerData"]["uuid"].get<long long>());
                    p.token = answer.value("token", "");
                    // The social link is checked by the development graph (--dev-graph), whose token is the id.
                    http.Post("/CL_FaceBookConnect",
                              Form({{"uuid", p.uuid},
                                    {"token", p.token},
                                    {"facebookID", p.device},
                                    {"name", "B"},
                                    {"accessToken", p.device}}),
                              "application/x-www-form-urlencoded");
                    http.Post("/CL_BuyItem",
                              Form({{"uuid", p.uuid},
                                    {"token", p.token},
                                    {"itemID", "0"},
                                    {"count", "1000000"},
                                    {"requestId", "stock-" + p.device}}),
                              "application/x-www-form-urlencoded");
                    http.Post("/CL_PostScore",
                              Form({{"uuid", p.uuid},
                                    {"token", p.token},
                                    {"bestScore", std::to_string(i * 7 % 5000)},
                                    {"mode", std::to_string(i % 2)}}),
                              "application/x-www-form-urlencoded");
                }
            });
        for (auto& m : makers) m.join();
        if (failed) {
            std::fprintf(stderr, "%d players could not be made: is the service running?\n", failed.load());
            return 1;
        }
    }

    std::atomic<bool> go{false}, measuring{false}, stop{false};
    std::vector<ClientResult> results(clients);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            const Target& t = targets[c % targets.size()];
            httplib::Client http(t.host, t.port);
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            std::mt19937 rng(c * 7919 + 1);
            std::mt19937_64 ids(std::random_device{}());
            // Identifying issues a fresh token and the service keeps a player's newest few, so each
            // client identifies a device of its own rather than the players the others act as.
            const std::string ownDevice = "bench-client-" + std::to_string(ids()) + "-" + std::to_string(c);
            std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
            std::uniform_int_distribution<int> anyPlayer(0, players - 1);
            ClientResult& out = results[c];
            out.latencyMs.reserve(200000);
            while (!go) std::this_thread::yield();
            while (!stop) {
                const Op op = static_cast<Op>(pick(rng));
                const Player& p = pool[anyPlayer(rng)];
                std::string path, body;
                switch (op) {
                    case Identify:
                        path = "/CL_CheckIdentify";
                        body = Form({{"id", ownDevice},
                                     {"platform", "DEVICE"},
                                     {"name", "Player1234"},
                                     {"deviceModel", "bench"}});
                        break;
                    case GetRecord:
                        path = "/CL_GetDataPlayerByUUID";
                        body = Form({{"uuid", p.uuid}, {"token", p.token}});
                        break;
                    case PostScore:
                        path = "/CL_PostScore";
                        body = Form({{"uuid", p.uuid},
                                     {"token", p.token},
                                     {"bestScore", std::to_string(rng() % 20000)},
                                     {"mode", std::to_string(rng() % 2)}});
                        break;
                    case UseItem:
                        path = "/CL_UseItem";
                        body = Form({{"uuid", p.uuid},
                                     {"token", p.token},
                                     {"itemID", "0"},
                                     {"count", "1"},
                                     {"requestId", RequestId(ids)}});
                        break;
                    case BuyItem:
                        path = "/CL_BuyItem";
                        body = Form({{"uuid", p.uuid},
                                     {"token", p.token},
                                     {"itemID", std::to_string(1 + rng() % 3)},
                                     {"count", "1"},
                                     {"requestId", RequestId(ids)}});
                        break;
                    case Ranking: {
                        std::string list = "[";
                        for (int f = 0; f < friends; ++f) {
                            if (f) list += ',';
                            list += '"';
                            list += pool[anyPlayer(rng)].device;
                            list += '"';
                        }
                        list += ']';
                        path = "/CL_GetRanking";
                        body = Form({{"listFriends", list}});
                        break;
                    }
                    case OpCount: break;
                }
                const bool counted = measuring;
                const auto start = Clock::now();
                auto res = http.Post(path.c_str(), body, "application/x-www-form-urlencoded");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                // Requests of the warm-up and those that outlast the measured time are not counted.
                if (stop) break;
                if (!counted) continue;
                out.latencyMs.push_back(ms);
                ++out.perOp[op];
                if (!Ok(res)) ++out.failures;
            }
        });
    // A second of warm-up (connections, statement caches), then the measured time.
    go = true;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    measuring = true;
    const auto begin = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    for (auto& t : threads) t.join();

    std::vector<double> all;
    long failures = 0, perOp[OpCount] = {};
    for (auto& r : results) {
        all.insert(all.end(), r.latencyMs.begin(), r.latencyMs.end());
        failures += r.failures;
        for (int o = 0; o < OpCount; ++o) perOp[o] += r.perOp[o];
    }
    std::sort(all.begin(), all.end());
    const double count = static_cast<double>(all.size());
    auto pct = [&](double q) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(q * count))];
    };
    std::printf(
        "%s%s%d clients, %zu service address(es), %d players: %zu requests in %.1f s = %.0f req/s; "
        "latency p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms; %ld not answered with respond 1\n",
        label.c_str(), label.empty() ? "" : ": ", clients, targets.size(), players, all.size(), elapsed,
        count / elapsed, pct(0.50), pct(0.90), pct(0.99), all.empty() ? 0.0 : all.back(), failures);
    std::printf("  mix:");
    for (int o = 0; o < OpCount; ++o) std::printf(" %s %ld%s", kOpNames[o], perOp[o], o + 1 < OpCount ? "," : "\n");
    return failures ? 1 : 0;
}
