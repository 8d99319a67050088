// marblix-service: answers the game's operations over HTTP, keeping players in SQLite or PostgreSQL.
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "db/storage.hpp"
#include "game/game_service.hpp"
#include "http/dev_graph.hpp"
#include "http/game_routes.hpp"
#include "http/http_service.hpp"
#include "log.hpp"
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

}  // namespace

int main(int argc, char** argv) {
    using namespace marblix_service;
    ServiceOptions options;
    if (int code = ParseServiceOptions(argc, argv, options); code >= 0) return code;

    // Signals are taken by one thread that stops the server; the pool threads never see them.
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

    std::unique_ptr<Storage> storage;
    try {
        MakeParentFolder(options.db);
        storage = OpenStorage(options.db, options.storage);
    } catch (const std::exception& e) {
        std::cerr << "marblix-service: " << e.what() << "\n";
        return 1;
    }
    std::shared_ptr<SocialGraph> graph;
    if (!options.socialGraph.empty())
        graph = HttpSocialGraph(options.socialGraph);
    else if (options.devGraph)
        graph = DevSocialGraph();
    GameService game(*storage, graph);
    HttpService http(options.http);
    AddGameRoutes(http.server(), game);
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
    int port = 0;
    try {
        port = http.Bind();
    } catch (const std::exception& e) {
        std::cerr << "marblix-service: " << e.what() << "\n";
        return 1;
    }
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
        std::cerr << "marblix-service: cannot write " << options.portFile << "\n";
        return 1;
    }
    LogLine("marblix-service listening on http://" + options.http.host + ":" + std::to_string(port) + "/ with " +
            storage->Describe() + (options.devGraph ? " and the development social graph" : ""));

    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        LogLine(std::string("stopping (") + (sig == SIGINT ? "SIGINT" : "SIGTERM") + ")");
        http.Stop();
    });
    http.Run();
    // Run can also end without a signal (the socket failed): wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    const std::string stats = storage->Stats();
    LogLine(stats.empty() ? "stopped" : "stopped after " + stats);
    FlushLog();
    return 0;
}
