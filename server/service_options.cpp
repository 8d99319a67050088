#include "service_options.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "marblix_version.hpp"

namespace marblix_service {

bool ParseListen(const std::string& text, std::string& host, int& port) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 3) return false;
        host = host.substr(1, host.size() - 2);
    }
    const std::string digits = text.substr(colon + 1);
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(digits);
    return port <= 65535;
}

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
    cli.add_option("--threads", out.http.threads, "Request threads (each open connection holds one while it waits)")
        ->check(CLI::Range(1, 4096))
        ->default_str(std::to_string(out.http.threads));
    cli.add_option("--max-body", out.http.maxBodyBytes, "Largest request body in bytes")
        ->check(CLI::Range(1024, 16 * 1024 * 1024))
        ->default_str(std::to_string(out.http.maxBodyBytes));
    cli.add_option("--allow-origin", out.http.allowedOrigins,
                   "A web page origin allowed to call the service from a browser, e.g. http://127.0.0.1:8080 "
                   "(repeatable; none by default)");
    cli.add_option("--db-connections", out.dbConnections,
                   "Most PostgreSQL connections this process opens (all processes together must stay under the "
                   "server's max_connections)")
        ->check(CLI::Range(1, 1000))
        ->default_str(std::to_string(out.dbConnections));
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
    cli.add_flag("--quiet", quiet, "No line per request (errors are still logged)");
    cli.set_version_flag("--version", std::string("marblix-service ") + MARBLIX_VERSION_TEXT,
                         "Print the version and stop");
    cli.footer(
        "Examples:\n"
        "  marblix-service --db sqlite:/var/lib/marblix/service.sqlite --listen 127.0.0.1:8737\n"
        "  MARBLIX_SERVICE_DB=postgresql://marblix@db.example/marblix marblix-service --listen 0.0.0.0:8737\n"
        "SIGINT or SIGTERM stop it; every answered change is already on disk.");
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
    return -1;
}

}  // namespace marblix_service
