#pragma once
// A change on its way to the service, kept in the preference store beside its counter until the
// service has answered it: the request id the game chose, the delta sent and, for coins, the balance
// sent. A resend (the answer was lost, the request failed, or the game restarted meanwhile) sends
// exactly this again under the same id, and the service, which remembers ids, applies it once.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace marblix {

struct PendingChange {
    std::int64_t uuid = 0;  // the player it was sent for; another player's change is started afresh
    std::string requestId;
    std::int32_t delta = 0;
    std::int32_t target = 0;  // the balance sent (coins); 0 for items

    // Stored under counterKey + ".pending"; none when nothing is on its way (or the text is damaged).
    static std::optional<PendingChange> Load(engine::PreferenceStore& store, const std::string& counterKey);
    void Store(engine::PreferenceStore& store, const std::string& counterKey) const;
    static void Clear(engine::PreferenceStore& store, const std::string& counterKey);
};

// 32 hexadecimal digits from the system's cryptographic source.
std::string NewRequestId();

}  // namespace marblix
