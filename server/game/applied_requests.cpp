#include "game/applied_requests.hpp"

#include <cctype>

namespace marblix_service {

namespace {

const Sql kFindRequest{43, "SELECT answer FROM applied_requests WHERE uuid = ? AND request_id = ?"};
const Sql kAddRequest{44, "INSERT INTO applied_requests (uuid, request_id, answer, applied_at) VALUES (?, ?, ?, ?)"};
// Everything older than the player's newest kKeptPerPlayer (no row at that offset: nothing to drop).
const Sql kDropOldRequests{45,
                           "DELETE FROM applied_requests WHERE uuid = ? AND applied_at < (SELECT applied_at FROM"
                           " applied_requests WHERE uuid = ? ORDER BY applied_at DESC LIMIT 1 OFFSET ?)"};

}  // namespace

bool IsRequestId(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::optional<std::string> AppliedRequests::Answered(std::int64_t uuid, const std::string& requestId) {
    auto r = db_.Run(kFindRequest, {uuid, requestId});
    if (r.rows.empty()) return std::nullopt;
    return r.rows[0].Text(0);
}

void AppliedRequests::Remember(std::int64_t uuid, const std::string& requestId, const std::string& answer,
                               std::int64_t now) {
    db_.Run(kAddRequest, {uuid, requestId, answer, now});
    db_.Run(kDropOldRequests, {uuid, uuid, std::int64_t{kKeptPerPlayer - 1}});
}

}  // namespace marblix_service
