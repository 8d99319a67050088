#pragma once
// A plain TCP connection to a loopback port, for what an HTTP client library will not do: hold a
// connection open and silent, send a request a few bytes at a time, pipeline requests.
#include <chrono>
#include <string>

namespace servicetest {

class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool Send(const std::string& bytes);
    // Reads until `answers` complete HTTP answers (head and Content-Length body) are in, the peer
    // closes, or `patience` passes; answers what came.
    std::string ReadAnswers(int answers, std::chrono::milliseconds patience);
    // True when the peer closes (or resets) the connection within `patience`.
    bool ClosedByPeer(std::chrono::milliseconds patience);

private:
    int fd_ = -1;
};

// How many complete answers `bytes` holds, each "HTTP/1.1 ..." head with its Content-Length body.
int CountAnswers(const std::string& bytes);

}  // namespace servicetest
