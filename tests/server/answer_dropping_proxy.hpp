#pragma once
// A loopback proxy in front of a service that can lose answers: it forwards each request whole,
// waits for the service's whole answer (so the change is made) and then, while asked to, closes the
// caller's connection instead of passing the answer on, as a network that fails at the worst moment.
// One request per connection; the proxy closes every connection after its answer.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace servicetest {

class AnswerDroppingProxy {
public:
    explicit AnswerDroppingProxy(int servicePort);
    ~AnswerDroppingProxy();
    AnswerDroppingProxy(const AnswerDroppingProxy&) = delete;
    AnswerDroppingProxy& operator=(const AnswerDroppingProxy&) = delete;

    int port() const { return port_; }
    // The next `count` answers are lost after the service gave them.
    void DropAnswers(int count) { toDrop_ = count; }
    int dropped() const { return dropped_; }
    int forwarded() const { return forwarded_; }

private:
    void AcceptLoop();
    void Serve(int client);

    int servicePort_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> toDrop_{0}, dropped_{0}, forwarded_{0};
    std::thread acceptor_;
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

}  // namespace servicetest
