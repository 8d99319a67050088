#pragma once
// Stand-in for the platform's games-service sign-in (the local player's account of the phone's game
// centre). A desktop has none, so the account comes from settings:
//   games_service.user_id, games_service.user_name  an account on this device (both needed);
//   games_service.signed_in                         whether it is signed in at start (default true).
// Without an account the local user is not authenticated, reports empty id and name, and every
// authentication fails. Completions arrive on a later frame, as from a real service.
#include <functional>
#include <string>

namespace engine {

class GamesService {
public:
    static bool IsAuthenticated();
    // Empty while no account is configured.
    static std::string LocalUserId();
    static std::string LocalUserName();

    // Signs the configured account in; onDone(true) on a later frame, or onDone(false) without an
    // account. A completion whose world has gone is dropped.
    static void Authenticate(std::function<void(bool)> onDone);

    // Forgets a sign-in made during this run (settings are read again): for tests.
    static void Reset();
};

}  // namespace engine
