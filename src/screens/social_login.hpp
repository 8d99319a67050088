#pragma once
// Signing in to the social network from a screen: the Home busy indicator goes on, the social
// client signs in, and the account is linked to the game service ("Facebook Sync ---> DONE!" or
// "Facebook Sync ---> FAILED!"), after which the indicator goes off. A cancelled or failed sign-in
// is the social client's to report; it switches the indicator off itself.
namespace marblix {

enum class FriendsRanking { Leave, Ask };

// Ask: the rankings are requested with the new friends list too, before the link.
void LoginAndLinkAccount(FriendsRanking ranking);

// The Home screen's busy indicator, when a Home screen is up.
void SetHomeBusy(bool on);

}  // namespace marblix
