#pragma once
// A scripted game service on 127.0.0.1 for the client's tests (cpp-httplib on its own thread): it
// records every request and answers each path as told; a path can be held, so its requests stay in
// flight until released.
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace clienttest {

struct ReceivedCall {
    std::string method;
    std::string path;  // without the leading "/"
    std::string body;  // the bytes as sent
    std::string contentType;
    std::string query;                                        // raw query string of a GET
    std::vector<std::pair<std::string, std::string>> params;  // decoded, in order

    std::string Param(const std::string& key) const;
};

struct Reply {
    int status = 200;
    std::string body = R"({"respond":1})";
};

class FakeGameService {
public:
    FakeGameService();
    ~FakeGameService();
    FakeGameService(const FakeGameService&) = delete;
    FakeGameService& operator=(const FakeGameService&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

    // How requests on `path` are answered (default: status 200 with {"respond":1}).
    void Answer(const std::string& path, Reply reply);
    void Answer(const std::string& path, std::function<Reply(const ReceivedCall&)> fn);

    // Requests on `path` wait until Release (or the service stops) before they are answered.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    std::vector<ReceivedCall> Calls() const;
    std::vector<ReceivedCall> Calls(const std::string& path) const;
    int Count(const std::string& path) const;
    // The Retry-After header every 429 answer carries (none while empty).
    void RetryAfter(std::string seconds) { retryAfter_ = std::move(seconds); }
    // Requests that have reached a held path and wait there.
    int Waiting(const std::string& path) const;

private:
    std::string retryAfter_;
    void Handle(const httplib::Request& req, httplib::Response& res);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, std::function<Reply(const ReceivedCall&)>> answers_;
    std::set<std::string> held_;
    std::map<std::string, int> waiting_;
    std::vector<ReceivedCall> calls_;
    bool stopping_ = false;
};

}  // namespace clienttest
