#pragma once
// The service's HTTP front: a thread pool answering on one address, a cap on bodies, JSON answers
// for every fault, and one log line per request that names the path but never a parameter value.
// Routes are added by functions such as AddGameRoutes before Start.
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace marblix_service {

struct HttpOptions {
    std::string host = "127.0.0.1";
    int port = 8737;   // 0: any free port
    int threads = 64;  // an open keep-alive connection holds a thread while it waits
    std::size_t maxBodyBytes = 64 * 1024;
    bool logRequests = true;
    // Pages on these origins ("http://127.0.0.1:8080", exactly as the browser sends it) may call the
    // service from a browser; no other page may. Empty: none.
    std::vector<std::string> allowedOrigins;
};

class HttpService {
public:
    explicit HttpService(HttpOptions options);
    ~HttpService();

    httplib::Server& server() { return *server_; }

    // Binds the address; answers the port bound. Throws std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop (from any thread). Bind first.
    void Run();
    // Serves on a thread of its own (tests).
    void Start();
    void Stop();

private:
    HttpOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

// What a handler tells the request log: the result code and, for a refused request, which parameter.
void NoteOutcome(int respond, const std::string& fault = {});

}  // namespace marblix_service
