#include "server/answer_dropping_proxy.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace servicetest {

namespace {

// Reads one HTTP message (head and a Content-Length body); empty when the peer closed first.
std::string ReadMessage(int fd) {
    std::string data;
    char buf[8192];
    std::size_t need = std::string::npos;
    for (;;) {
        if (need == std::string::npos) {
            const auto headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                std::size_t length = 0;
                std::string head = data.substr(0, headEnd);
                for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                const auto at = head.find("content-length:");
                if (at != std::string::npos) length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
                need = headEnd + 4 + length;
            }
        }
        if (need != std::string::npos && data.size() >= need) return data;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) return {};
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return {};
        data.append(buf, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int ConnectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

AnswerDroppingProxy::AnswerDroppingProxy(int servicePort) : servicePort_(servicePort) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("the proxy cannot listen");
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

AnswerDroppingProxy::~AnswerDroppingProxy() {
    stopping_ = true;
    acceptor_.join();
    ::close(listener_);
    std::lock_guard<std::mutex> lock(workersMutex_);
    for (auto& w : workers_) w.join();
}

void AnswerDroppingProxy::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard<std::mutex> lock(workersMutex_);
        workers_.emplace_back([this, client] { Serve(client); });
    }
}

void AnswerDroppingProxy::Serve(int client) {
    const std::string request = ReadMessage(client);
    const int service = request.empty() ? -1 : ConnectLoopback(servicePort_);
    if (service >= 0) {
        std::string answer;
        if (WriteAll(service, request)) answer = ReadMessage(service);
        ::close(service);
        if (!answer.empty()) {
            int left = toDrop_.load();
            while (left > 0 && !toDrop_.compare_exchange_weak(left, left - 1)) {}
            if (left > 0)
                ++dropped_;
            else if (WriteAll(client, answer))
                ++forwarded_;
        }
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
}

}  // namespace servicetest
