#pragma once
// The social SDK stand-in's sign-in sheet: the network's blue card over everything, asking whether
// to continue as the account on this device. Its buttons answer through SocialSdk::AnswerSignIn.
#include <string>

namespace engine {

// Above the game's dialogs and the advert placeholders.
constexpr int kSocialSheetSortingOrder = 30100;

void OpenSocialSignInSheet(const std::string& userName);
// Removes the sheet when it is up; nothing otherwise.
void CloseSocialSignInSheet();
// Whether the sheet is on screen (it then takes the keys: Confirm is its Continue).
bool SocialSignInSheetShown();

}  // namespace engine
