/*
 * Answers who the local player is from settings, with one flag kept in memory for this run. Each
 * query first requires both account entries, so a half-filled account counts as none. After that,
 * a successful Authenticate outranks the configured start state until Reset.
 */
#include "platform/sdk/games_service.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/sdk/next_frame_answer.hpp"
#include "platform/sys/settings.hpp"

namespace engine {

namespace {

std::optional<bool> signedInThisRun;  // set by a successful Authenticate

bool HasAccount() {
    const Settings& s = Settings::Shared();
    return !s.Get("games_service.user_id").empty() && !s.Get("games_service.user_name").empty();
}

}  // namespace

bool GamesService::IsAuthenticated() {
    if (!HasAccount()) return false;
    if (signedInThisRun) return *signedInThisRun;
    return Settings::Shared().GetBool("games_service.signed_in", true);
}

std::string GamesService::LocalUserId() { return HasAccount() ? Settings::Shared().Get("games_service.user_id") : ""; }

std::string GamesService::LocalUserName() {
    return HasAccount() ? Settings::Shared().Get("games_service.user_name") : "";
}

void GamesService::Authenticate(std::function<void(bool)> onDone) {
    // The outcome is fixed at the time of the call: IsAuthenticated may already be true before
    // onDone runs.
    const bool ok = HasAccount();
    if (ok) signedInThisRun = true;
    AnswerNextFrame("[GamesService]", [onDone = std::move(onDone), ok] {
        if (onDone) onDone(ok);
    });
}

void GamesService::Reset() { signedInThisRun.reset(); }

}  // namespace engine
