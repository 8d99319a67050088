#pragma once
// The outcome of one finished HTTP transfer.
#include <span>
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;              // an answer with a status below 400 arrived
    int status = 0;               // the final HTTP status; 0 when no answer arrived
    std::string body;             // the answer's raw bytes (UTF-8 text for service calls); kept for error statuses too
    std::string error;            // why it failed; empty when ok
    long retryAfterSeconds = -1;  // the answer's Retry-After (seconds from now); -1 when it had none

    std::span<const unsigned char> Bytes() const {
        return {reinterpret_cast<const unsigned char*>(body.data()), body.size()};
    }
};

}  // namespace engine
