#include "http/connection_watch.hpp"

#include <sys/socket.h>

namespace marblix_service {

std::int64_t ConnectionWatch::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

ConnectionWatch::ConnectionWatch(std::chrono::milliseconds bound, std::atomic<std::int64_t>& cut)
    : bound_(bound), cut_(cut), thread_([this] { Loop(); }) {}

ConnectionWatch::~ConnectionWatch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

ConnectionWatch::Entry* ConnectionWatch::Opened(int fd) {
    auto* entry = new Entry(fd, NowMs());
    std::lock_guard<std::mutex> lock(mutex_);
    open_.insert(entry);
    return entry;
}

void ConnectionWatch::Closed(Entry* entry) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(entry);
    }
    delete entry;
}

void ConnectionWatch::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, std::chrono::milliseconds(250));
        const std::int64_t late = NowMs() - bound_.count();
        // The descriptor is still open: the server tells Closed before it closes one, under this lock.
        for (Entry* e : open_) {
            const std::int64_t since = e->waitingSinceMs;
            if (since < 0 || since > late) continue;
            ::shutdown(e->fd, SHUT_RDWR);
            e->waitingSinceMs = -1;  // once is enough; the server closes it on its next look
            ++cut_;
        }
    }
}

}  // namespace marblix_service
