/*
 * Writes time-stamped lines to stderr through one Sink for the whole process. Request lines are
 * only appended to a buffer under a mutex, and a background thread, started by the first of them,
 * writes the buffer out about every 200 ms. LogLine writes out what is buffered and then its own
 * line before it returns.
 */
#include "log.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

namespace marblix_service {

namespace {

std::string Stamped(const std::string& text) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ ", &tm);
    return stamp + text + "\n";
}

class Sink {
public:
    // The thread is joined before the last Flush, so lines added while it was finishing are still
    // written.
    ~Sink() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (flusher_.joinable()) flusher_.join();
        Flush();
    }

    void Now(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        WriteLocked(pending_);
        pending_.clear();
        WriteLocked(line);
    }

    void Later(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Testing this under the mutex keeps two first callers from both starting a thread.
        if (!flusher_.joinable()) flusher_ = std::thread([this] { Loop(); });
        pending_ += line;
    }

    void Flush() {
        std::lock_guard<std::mutex> lock(mutex_);
        WriteLocked(pending_);
        pending_.clear();
    }

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            std::string out;
            // Taking the text by swap lets the lock go during the slow write, so request threads
            // can keep appending.
            out.swap(pending_);
            lock.unlock();
            WriteLocked(out);  // fwrite locks the stream: chunks never interleave
            lock.lock();
        }
    }
    static void WriteLocked(const std::string& text) {
        if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stderr);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    std::thread flusher_;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void LogLine(const std::string& text) { TheSink().Now(Stamped(text)); }
void LogRequestLine(const std::string& text) { TheSink().Later(Stamped(text)); }
void FlushLog() { TheSink().Flush(); }

}  // namespace marblix_service
