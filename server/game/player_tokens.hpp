#pragma once
// The secrets that prove a caller is a player, kept as hashes only. Each identification or social
// link issues a fresh one; a player keeps the newest few, so several devices of one player all work.
#include <cstdint>
#include <string>

#include "db/connection.hpp"

namespace marblix_service {

class PlayerTokens {
public:
    static constexpr int kKeptPerPlayer = 8;

    explicit PlayerTokens(Connection& db) : db_(db) {}

    // A new secret for the player (answered to the caller once, never stored as it is); the oldest
    // beyond kKeptPerPlayer stop working.
    std::string Issue(std::int64_t uuid, std::int64_t now);
    bool Valid(std::int64_t uuid, const std::string& token);

private:
    Connection& db_;
};

}  // namespace marblix_service
