#include "game/applied_requests.hpp"

#include <cctype>

namespace marblix_service {

namespace {

const Sql kFindRequest{43, "SELECT answer FROM applied_requests WHERE uuid = ? AND request_id = ?"};
const Sql kNextSerial{46,
                      "UPDATE players SET request_serial = request_serial + 1 WHERE uuid = ? RETURNING request_serial"};
const Sql kAddRequest{
    44, "INSERT INTO applied_requests (uuid, request_id, serial, answer, applied_at) VALUES (?, ?, ?, ?, ?)"};
// The player's requests numbered up to the given serial: those beyond the newest kKeptPerPlayer.
const Sql kDropOldRequests{45, "DELETE FROM applied_requests WHERE uuid = ? AND serial <= ?"};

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
    const auto next = db_.Run(kNextSerial, {uuid});
    if (next.rows.empty()) return;  // no such player: nothing to remember it by
    const std::int64_t serial = next.rows[0].Int(0);
    db_.Run(kAddRequest, {uuid, requestId, serial, answer, now});
    if (serial > kKeptPerPlayer) db_.Run(kDropOldRequests, {uuid, serial - kKeptPerPlayer});
}

}  // namespace marblix_service
