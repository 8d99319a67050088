#pragma once
// Signing in to the social network from a screen: the Home busy indicator goes on, the social
// client signs in, and the account is linked to the game service ("Facebook Sync ---> DONE!" or
// "Facebook Sync ---> FAILED!"). However it goes the sign-in ends, once: linked, cancelled, failed,
// offline, or out of time (NetworkWait's bound for the name query, counted from the player's answer
// on the sheet, then again for the link), and the indicator goes off. A sign-in that did not end linked leaves the
// player signed out, so CONNECT asks again.
//
// The screen that starts it hands its context: the sign-in holds the social client, the player
// record and the service client from it as handles, so an answer that comes after the screen has
// gone reaches them while they live, and ends as a failure without them. The busy indicator is
// the one of the social client's screen (Home), when it is up.
#include <string>
#include <string_view>

#include "ui/action.hpp"
#include "ui/game_services.hpp"

namespace marblix {

struct RankingJSON;

enum class SignInEnd { Linked, Cancelled, Failed, Offline, TimedOut, AlreadyConnecting };

// What the player is told of each end (empty: nothing to tell, the player chose it). The screens
// show it in their one place for messages; linked, it names the context's signed-in player.
std::string SignInMessage(SignInEnd end_, const GameServices& services_ = {});

// onSignedIn runs when the social sign-in has succeeded, before the link is asked for; onEnd once
// the whole sign-in has ended (at once when offline or while another one is under way).
void LoginAndLinkAccount(const GameServices& services_, Action<> onSignedIn = {}, Action<SignInEnd> onEnd = {});
// A sign-in is under way (from the sheet to the link's answer) on a social client that lives.
bool SigningIn();
// Signed in to the context's social network and linked to its player record.
bool SignedInAndLinked(const GameServices& services_);

// Asks the rankings with the social client's friends once its friends query has answered, so a
// ranking asked for right after a sign-in has the friends in it. onFailed runs for every end but
// a list (and so does a context without its social or service client, then or when they answer).
void AskRankingWithFriends(const GameServices& services_, Action<const RankingJSON&> onRanking, Action<> onFailed = {});

}  // namespace marblix
