// How a normal client fares while others hold connections: idle ones (connected, silent) and slow
// ones (a request head sent a byte a second, never finished). The holders reconnect whenever the
// service closes them, so the pressure stays on. The normal client paces its requests like a game
// (one every few milliseconds, on one keep-alive connection) and the figures are its latencies,
// first without pressure, then with it.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Connect(const std::string& host, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &to.sin_addr);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);  // completes in the background
    return fd;
}

// True when the service closed it (a read answers 0 or a hard error).
bool Closed(int fd) {
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS);
}

struct Holders {
    std::vector<int> idle, slow;
    std::vector<std::size_t> slowSent;
    std::atomic<long> reconnects{0};
};

void HoldConnections(const std::string& host, int port, Holders& h, const std::atomic<bool>& stop) {
    static const std::string head =
        "POST /CL_SynsCoin HTTP/1.1\r\nHost: bench\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nX-Padding: ";
    while (!stop) {
        for (int& fd : h.idle)
            if (Closed(fd)) {
                ::close(fd);
                fd = Connect(host, port);
                ++h.reconnects;
            }
        for (std::size_t i = 0; i < h.slow.size(); ++i) {
            if (Closed(h.slow[i])) {
                ::close(h.slow[i]);
                h.slow[i] = Connect(host, port);
                h.slowSent[i] = 0;
                ++h.reconnects;
                continue;
            }
            const char byte = h.slowSent[i] < head.size() ? head[h.slowSent[i]] : 'x';
            if (::send(h.slow[i], &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++h.slowSent[i];
        }
        for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

struct Figures {
    double p50, p99, max;
    long failed;
};

Figures Measure(httplib::Client& http, const std::vector<std::string>& uuids, int requests, int paceMs) {
    std::vector<double> ms;
    long failed = 0;
    for (int i = 0; i < requests; ++i) {
        const auto start = Clock::now();
        auto res = http.Post("/CL_GetDataPlayerByUUID", "uuid=" + uuids[i % uuids.size()],
                             "application/x-www-form-urlencoded");
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200 || res->body.find("\"respond\":1") == std::string::npos) ++failed;
        std::this_thread::sleep_until(start + std::chrono::milliseconds(paceMs));
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    };
    return {at(0.5), at(0.99), ms.back(), failed};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marblix-service-pressure: a normal client's latency while idle and slow clients hold connections"};
    std::string host = "127.0.0.1";
    int port = 8737, idle = 2000, slow = 200, requests = 2000, paceMs = 5, players = 50;
    cli.add_option("--host", host, "Service address (IPv4)");
    cli.add_option("--port", port, "Service port")->required();
    cli.add_option("--idle", idle, "Connections held open and silent")->check(CLI::Range(0, 100000));
    cli.add_option("--slow", slow, "Connections sending a request head a byte a second")->check(CLI::Range(0, 100000));
    cli.add_option("--requests", requests, "Requests of the normal client per measurement")
        ->check(CLI::Range(10, 1000000));
    cli.add_option("--pace", paceMs, "Milliseconds between the normal client's requests")->check(CLI::Range(0, 1000));
    cli.add_option("--players", players, "Players the normal client reads in turn")->check(CLI::Range(1, 10000));
    CLI11_PARSE(cli, argc, argv);

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    httplib::Client http(host, port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(30, 0);
    std::vector<std::string> uuids;
    for (int i = 0; i < players; ++i) {
        auto res = http.Post("/CL_CheckIdentify",
                             "id=pressure-" + std::to_string(::getpid()) + "-" + std::to_string(i) +
                                 "&platform=DEVICE&name=Player1000&deviceModel=bench",
                             "application/x-www-form-urlencoded");
        auto answer = res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
        if (!answer.is_object() || !answer.contains("playerData")) {
            std::fprintf(stderr, "cannot make players: is the service on %s:%d?\n", host.c_str(), port);
            return 1;
        }
        uuids.push_back(std::to_string(answer["playerData"]["uuid"].get<long long>()));
    }

    const Figures quiet = Measure(http, uuids, requests, paceMs);
    std::printf("no pressure: %d requests, p50 %.2f ms, p99 %.2f ms, max %.2f ms, %ld failed\n", requests, quiet.p50,
                quiet.p99, quiet.max, quiet.failed);

    Holders holders;
    for (int i = 0; i < idle; ++i) holders.idle.push_back(Connect(host, port));
    for (int i = 0; i < slow; ++i) holders.slow.push_back(Connect(host, port));
    holders.slowSent.assign(holders.slow.size(), 0);
    std::atomic<bool> stop{false};
    std::thread holder([&] { HoldConnections(host, port, holders, stop); });
    std::this_thread::sleep_for(std::chrono::seconds(2));  // all connected and accepted

    const Figures pressed = Measure(http, uuids, requests, paceMs);
    stop = true;
    holder.join();
    std::printf(
        "with %d idle and %d slow connections held: %d requests, p50 %.2f ms, p99 %.2f ms, max %.2f ms, "
        "%ld failed; the holders reconnected %ld times\n",
        idle, slow, requests, pressed.p50, pressed.p99, pressed.max, pressed.failed, holders.reconnects.load());
    for (int fd : holders.idle) ::close(fd);
    for (int fd : holders.slow) ::close(fd);
    return pressed.failed || quiet.failed ? 1 : 0;
}
