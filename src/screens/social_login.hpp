#pragma once
// Signing in to the social network from a screen: the Home busy indicator goes on, the social
// client signs in, and the account is linked to the game service ("Facebook Sync ---> DONE!" or
// "Facebook Sync ---> FAILED!"), after which the indicator goes off. A cancelled or failed sign-in
// is the social client's to report; it switches the indicator off itself.
#include "ui/action.hpp"

namespace marblix {

struct RankingJSON;

// onSignedIn runs when the sign-in has succeeded, before the link is asked for.
void LoginAndLinkAccount(Action<> onSignedIn = {});

// Asks the rankings with the social client's friends once its friends query has answered, so a
// ranking asked for right after a sign-in has the friends in it.
void AskRankingWithFriends(Action<const RankingJSON&> onRanking);

// The Home screen's busy indicator, when a Home screen is up.
void SetHomeBusy(bool on);

}  // namespace marblix
