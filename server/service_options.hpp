#pragma once
// The command line of marblix-service.
#include <string>

#include "db/storage.hpp"
#include "http/dev_graph.hpp"
#include "http/http_service.hpp"

namespace marblix_service {

struct ServiceOptions {
    std::string db;  // sqlite:PATH | postgresql://...
    HttpOptions http;
    std::string portFile;  // written once listening: the port, for scripts that asked for port 0
    bool exitWithParent = false;
    StorageOptions storage;
    bool devGraph = false;  // also serve the development social graph
    DevGraphOptions graph;
    std::string socialGraph;  // the graph social links are checked against; empty: the development one, if served
};

// Exit code to return, or -1 to go on. Prints help and errors itself.
int ParseServiceOptions(int argc, char** argv, ServiceOptions& out);

// "HOST:PORT" or "[V6]:PORT"; false on anything else.
bool ParseListen(const std::string& text, std::string& host, int& port);

// sqlite: in the folder the game keeps its data in (~/.local/share/marblix).
std::string DefaultDatabase();

}  // namespace marblix_service
