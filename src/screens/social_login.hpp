#pragma once
// Signing in to the social network from a screen: the Home busy indicator goes on, the social
// client signs in, and the account is linked to the game service ("Facebook Sync ---> DONE!" or
// "Facebook Sync ---> FAILED!"). However it goes the sign-in ends, once: linked, cancelled, failed,
// offline, or out of time (NetworkWait's bound for the name query, counted from the player's answer
// on the sheet, then again for the link), and the indicator goes off. A sign-in that did not end linked leaves the
// player signed out, so CONNECT asks again.
#include <string>
#include <string_view>

#include "ui/action.hpp"

namespace marblix {

struct RankingJSON;

enum class SignInEnd { Linked, Cancelled, Failed, Offline, TimedOut, AlreadyConnecting };

// What the player is told of each end (empty: nothing to tell, the player chose it). The screens
// show it in their one place for messages.
std::string SignInMessage(SignInEnd end_);

// onSignedIn runs when the social sign-in has succeeded, before the link is asked for; onEnd once
// the whole sign-in has ended (at once when offline or while another one is under way).
void LoginAndLinkAccount(Action<> onSignedIn = {}, Action<SignInEnd> onEnd = {});
// A sign-in is under way (from the sheet to the link's answer).
bool SigningIn();
// Signed in to the social network and linked to this player's record.
bool SignedInAndLinked();

// Asks the rankings with the social client's friends once its friends query has answered, so a
// ranking asked for right after a sign-in has the friends in it. onFailed runs for every end but
// a list.
void AskRankingWithFriends(Action<const RankingJSON&> onRanking, Action<> onFailed = {});

// The Home screen's busy indicator, when a Home screen is up.
void SetHomeBusy(bool on);

}  // namespace marblix
