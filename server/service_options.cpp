#include "service_options.hpp"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace marblix_service {

// Splits at the last colon, so that an IPv6 host may hold colons of its own: "[::1]:8737" gives
// host "::1" and port 8737. Host and port may already be changed when it returns false, so they
// are of use only on true.
bool ParseListen(const std::string& text, std::string& host, int& port) {
    auto colon = text.rfind(':');
    // Refuses text without a colon, with no host (":80") or with no port ("localhost:").
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 3) return false;
        host = host.substr(1, host.size() - 2);
    }
    const std::string digits = text.substr(colon + 1);
    // Five digits always fit an int, so stoi cannot overflow; 99999 passes here and fails the
    // comparison with 65535.
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(digits);
    return port <= 65535;
}

// A variable that is set but empty counts as unset. With only HOME=/srv/app the result is
// "sqlite:/srv/app/.local/share/marblix/service.sqlite"; with neither variable the path starts in
// the working directory.
std::string DefaultDatabase() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return "sqlite:" + base + "/marblix/service.sqlite";
}

int ParseServiceOptions(int argc, char** argv, ServiceOptions& out) {
    CLI::App cli{"marblix-service: the game service of Prismora: Marblix (players, records, rankings)"};
    std::string listen = "127.0.0.1:8737";
    bool quiet = false;
    out.db = DefaultDatabase();
    cli.add_option("--db", out.db,
                   "Where players are kept: sqlite:PATH (one file) or postgresql://... (shared by any number of "
                   "service processes)")
        ->envname("MARBLIX_SERVICE_DB")
        ->default_str(out.db);
    cli.add_option("--listen", listen, "Address to answer on, HOST:PORT (port 0: any free port)")->default_str(listen);
    out.http.threads = 64;
    out.http.perAddress.perSecond = 2000;
    out.http.perPlayer.perSecond = 50;
    cli.add_option("--threads", out.http.threads,
                   "Request threads: each serves its share of the open connections (epoll), and a request holds "
                   "its thread while the database answers it, so this is also how many are answered at once")
        ->check(CLI::Range(1, 1024))
        ->default_str(std::to_string(out.http.threads));
    cli.add_option("--max-body", out.http.maxBodyBytes, "Largest request body in bytes")
        ->check(CLI::Range(1024, 16 * 1024 * 1024))
        ->default_str(std::to_string(out.http.maxBodyBytes));
    cli.add_option("--max-connections", out.http.maxConnections,
                   "Most connections open at once (bounded further by the process's descriptor limit)")
        ->check(CLI::Range(16, 1000000))
        ->default_str(std::to_string(out.http.maxConnections));
    cli.add_option("--max-connections-per-address", out.http.maxConnectionsPerAddress,
                   "Most connections open at once from one address (a balancer in front counts as one address)")
        ->check(CLI::Range(1, 1000000))
        ->default_str(std::to_string(out.http.maxConnectionsPerAddress));
    cli.add_option("--idle-timeout", out.http.idleSeconds, "Seconds a silent keep-alive connection stays open")
        ->check(CLI::Range(1, 3600))
        ->default_str(std::to_string(out.http.idleSeconds));
    cli.add_option("--request-timeout", out.http.requestSeconds,
                   "Seconds a begun request (head and body) has to arrive whole; a slower one is cut off")
        ->check(CLI::Range(1, 3600))
        ->default_str(std::to_string(out.http.requestSeconds));
    cli.add_option("--rate-per-address", out.http.perAddress.perSecond,
                   "Requests per second from one address (bursts of twice that); more are answered 429. 0: no "
                   "limit (behind a balancer, which limits per address itself)")
        ->check(CLI::Range(0.0, 1e7))
        ->default_str(std::to_string(static_cast<int>(out.http.perAddress.perSecond)));
    cli.add_option("--rate-per-player", out.http.perPlayer.perSecond,
                   "Requests per second naming one player (uuid), bursts of twice that; more are answered 429. 0: "
                   "no limit")
        ->check(CLI::Range(0.0, 1e7))
        ->default_str(std::to_string(static_cast<int>(out.http.perPlayer.perSecond)));
    cli.add_option("--stop-timeout", out.http.stopSeconds,
                   "Seconds SIGTERM waits for the requests being answered before closing every connection")
        ->check(CLI::Range(0, 600))
        ->default_str(std::to_string(out.http.stopSeconds));
    cli.add_option("--allow-origin", out.http.allowedOrigins,
                   "A web page origin allowed to call the service from a browser, e.g. http://127.0.0.1:8080 "
                   "(repeatable; none by default)");
    cli.add_option("--db-connections", out.storage.connections,
                   "Most PostgreSQL connections this process opens (all processes together must stay under the "
                   "server's max_connections)")
        ->check(CLI::Range(1, 1000))
        ->default_str(std::to_string(out.storage.connections));
    double dbTimeout = static_cast<double>(out.storage.timeout.count()) / 1000.0;
    cli.add_option("--db-timeout", dbTimeout,
                   "Seconds a request may spend on the database (waiting for a free connection, connecting, its "
                   "statements, SQLite's write lock) before it is answered with an error; also the bound on "
                   "connecting at start")
        ->check(CLI::Range(0.1, 3600.0))
        ->capture_default_str();
    cli.add_option("--port-file", out.portFile, "Write the port to this file once listening");
    cli.add_flag("--exit-with-parent", out.exitWithParent,
                 "Stop when the process that started this one ends (the game's run script)");
    cli.add_flag("--dev-graph", out.devGraph,
                 "Also answer as a development social graph (/me, /me/friends, /{id}/picture) with generated "
                 "friends who have records and scores; for development machines only");
    cli.add_option("--dev-graph-player", out.graph.playerId, "The development graph's signed-in player id")
        ->default_str(out.graph.playerId);
    cli.add_option("--dev-graph-name", out.graph.playerName, "The development graph's signed-in player name")
        ->default_str(out.graph.playerName);
    cli.add_option("--social-graph", out.socialGraph,
                   "The social network's graph address (http(s)://.../) that checks the access token of a social "
                   "link; without it, links are checked by the development graph when --dev-graph is on, else refused");
    cli.add_flag("--quiet", quiet, "No line per request (errors are still logged)");
    cli.footer(
        "Examples:\n"
        "  marblix-service --db sqlite:/var/lib/marblix/service.sqlite --listen 127.0.0.1:8737\n"
        "  MARBLIX_SERVICE_DB=postgresql://marblix@db.example/marblix marblix-service --listen 0.0.0.0:8737\n"
        "GET /health answers 200 while the database answers (503 otherwise); GET /metrics the figures in the "
        "Prometheus text format.\n"
        "SIGINT or SIGTERM stop it: requests being answered finish, and every answered change is already on disk.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!ParseListen(listen, out.http.host, out.http.port)) {
        std::cerr << "marblix-service: --listen wants HOST:PORT, got '" << listen << "'\n";
        return 2;
    }
    out.http.logRequests = !quiet;
    out.storage.timeout = std::chrono::milliseconds(std::llround(dbTimeout * 1000.0));
    return -1;
}

}  // namespace marblix_service
