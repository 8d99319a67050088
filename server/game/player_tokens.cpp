#include "game/player_tokens.hpp"

#include "game/secrets.hpp"

namespace marblix_service {

namespace {

const Sql kAddToken{40, "INSERT INTO player_tokens (token_hash, uuid, issued_at) VALUES (?, ?, ?)"};
const Sql kDropOldTokens{41,
                         "DELETE FROM player_tokens WHERE uuid = ? AND token_hash NOT IN (SELECT token_hash FROM"
                         " player_tokens WHERE uuid = ? ORDER BY issued_at DESC, token_hash LIMIT ?)"};
const Sql kFindToken{42, "SELECT 1 FROM player_tokens WHERE token_hash = ? AND uuid = ?"};

}  // namespace

std::string PlayerTokens::Issue(std::int64_t uuid, std::int64_t now) {
    std::string secret = NewSecret();
    db_.Run(kAddToken, {SecretHash(secret), uuid, now});
    db_.Run(kDropOldTokens, {uuid, uuid, std::int64_t{kKeptPerPlayer}});
    return secret;
}

bool PlayerTokens::Valid(std::int64_t uuid, const std::string& token) {
    if (token.empty()) return false;
    return !db_.Run(kFindToken, {SecretHash(token), uuid}).rows.empty();
}

}  // namespace marblix_service
