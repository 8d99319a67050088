#pragma once
// Open connections and how long each has been waiting for its next request to arrive whole. A
// client that keeps sending a byte now and then is never idle, so the server's idle timeout cannot
// end it; this closes (shuts down) any connection whose request is not in within the bound, counted
// from the connection's start or its previous answer, so slow senders hold a connection only
// briefly. Connections being answered are left alone.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace marblix_service {

class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Entry {
        int fd;
        std::atomic<std::int64_t> waitingSinceMs;  // steady clock; -1 while being answered
        explicit Entry(int fd_, std::int64_t now) : fd(fd_), waitingSinceMs(now) {}
    };

    // `cut` counts the connections it closes.
    ConnectionWatch(std::chrono::milliseconds bound, std::atomic<std::int64_t>& cut);
    ~ConnectionWatch();

    Entry* Opened(int fd);
    void Closed(Entry* entry);  // before the descriptor is closed
    static void Answering(Entry* entry) { entry->waitingSinceMs = -1; }
    static void Answered(Entry* entry) { entry->waitingSinceMs = NowMs(); }

    static std::int64_t NowMs();

private:
    void Loop();

    std::chrono::milliseconds bound_;
    std::atomic<std::int64_t>& cut_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::unordered_set<Entry*> open_;
    std::thread thread_;
};

}  // namespace marblix_service
