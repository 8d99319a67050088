// marblix-service: answers the game's operations over HTTP, keeping players in SQLite or PostgreSQL.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <iostream>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "http/dev_graph.hpp"
#include "http/game_routes.hpp"
#include "http/http_service.hpp"
#include "http/operator_routes.hpp"
#include "log.hpp"
#include "metered_storage.hpp"
#include "service_options.hpp"

namespace {

// The port for whoever started us with port 0; written whole or not at all.
bool WritePortFile(const std::string& path, int port) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

void MakeParentFolder(const std::string& db) {
    if (db.rfind("sqlite:", 0) != 0) return;
    std::filesystem::path file(db.substr(7));
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
}

// Every open connection is a descriptor: take all the process may have, and keep the connection
// cap below it (with room for the database's connections and the files of the store).
void FitConnectionsToDescriptors(marblix_service::HttpOptions& http, int dbConnections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY) return;
    const long room = static_cast<long>(limit.rlim_cur) - 64 - 2L * dbConnections;
    if (room < http.maxConnections) {
        http.maxConnections = static_cast<int>(std::max(16L, room));
        marblix_service::LogLine("at most " + std::to_string(http.maxConnections) +
                                 " connections: the descriptor limit is " + std::to_string(limit.rlim_cur));
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace marblix_service;
    ServiceOptions options;
    if (int code = ParseServiceOptions(argc, argv, options); code >= 0) return code;

    // Stop signals are blocked in every thread (the server's inherit the mask): main waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    if (options.exitWithParent) {
        const pid_t parent = getppid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) return 0;  // the parent ended before we asked
    }

    // The address first: a port already in use is refused before the database is touched.
    FitConnectionsToDescriptors(options.http, options.storage.connections);
    HttpService http(options.http);
    int port = 0;
    try {
        port = http.Bind();
    } catch (const std::exception& e) {
        std::cerr << "marblix-service: " << e.what() << "\n";
        return 1;
    }

    std::unique_ptr<Storage> storage;
    try {
        MakeParentFolder(options.db);
        storage = OpenStorage(options.db, options.storage);
    } catch (const std::exception& e) {
        std::cerr << "marblix-service: cannot open the database: " << e.what() << "\n";
        return 1;
    }
    std::shared_ptr<SocialGraph> graph;
    if (!options.socialGraph.empty())
        graph = HttpSocialGraph(options.socialGraph);
    else if (options.devGraph)
        graph = DevSocialGraph();
    if (options.db.rfind("sqlite:", 0) != 0) http.metrics().databaseConnections = options.storage.connections;
    MeteredStorage metered(*storage, http.metrics());
    GameService game(metered, graph);
    AddGameRoutes(http.server(), game);
    AddOperatorRoutes(http.server(), metered, http.metrics());
    if (options.devGraph) {
        try {
            SeedDevGraphFriends(game);
        } catch (const std::exception& e) {
            std::cerr << "marblix-service: cannot give the development graph's friends their records: " << e.what()
                      << "\n";
            return 1;
        }
        AddDevGraphRoutes(http.server(), options.graph);
    }
    try {
        http.Start();
    } catch (const std::exception& e) {
        std::cerr << "marblix-service: " << e.what() << "\n";
        return 1;
    }
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::cerr << "marblix-service: cannot write " << options.portFile << "\n";
        return 1;
    }
    const std::string& host = options.http.host;
    LogLine("marblix-service listening on http://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host) +
            ":" + std::to_string(port) + "/ with " + storage->Describe() +
            (options.devGraph ? " and the development social graph" : ""));

    int sig = 0;
    sigwait(&stopSignals, &sig);
    LogLine(std::string("stopping (") + (sig == SIGINT ? "SIGINT" : "SIGTERM") + ")");
    // A request stuck in a database that no longer answers must not keep the process alive: past
    // the grace (and a little), it ends without waiting; every acknowledged change is on disk.
    std::promise<void> stopped;
    std::thread stopper([&] {
        http.Stop();
        stopped.set_value();
    });
    if (stopped.get_future().wait_for(std::chrono::seconds(options.http.stopSeconds + 2)) !=
        std::future_status::ready) {
        LogLine("stopped without waiting for the requests still in the database");
        FlushLog();
        std::_Exit(1);
    }
    stopper.join();
    const std::string stats = storage->Stats();
    LogLine(stats.empty() ? "stopped" : "stopped after " + stats);
    FlushLog();
    return 0;
}
