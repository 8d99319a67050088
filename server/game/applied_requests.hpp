#pragma once
// The changes a player's devices asked for, by the request id each device chose, with the answer
// each got. A request sent again (its answer was lost, or came as an error after the commit) finds
// its first answer here and changes nothing. Written in the same transaction as the change, so
// either both are kept or neither; the newest kKeptPerPlayer ids of each player are remembered.
#include <cstdint>
#include <optional>
#include <string>

#include "db/connection.hpp"

namespace marblix_service {

class AppliedRequests {
public:
    static constexpr int kKeptPerPlayer = 1000;

    explicit AppliedRequests(Connection& db) : db_(db) {}

    // The answer (JSON text) given the first time, if this id was seen for this player.
    std::optional<std::string> Answered(std::int64_t uuid, const std::string& requestId);
    // Throws ConflictError when a concurrent request with the same id got there first: the unit of
    // work then runs again and finds its answer.
    void Remember(std::int64_t uuid, const std::string& requestId, const std::string& answer, std::int64_t now);

private:
    Connection& db_;
};

// [A-Za-z0-9_-]{1,64}
bool IsRequestId(const std::string& s);

}  // namespace marblix_service
