#pragma once
// What an invitation to the game says, and the store page it points to.
#include <string>

namespace marblix {

inline constexpr const char* kDefaultAppUrl = "https://play.google.com/store/apps/details?id=io.prismora.marblix";

// The game's store page (setting "app.store_url").
std::string AppUrl();

// The score the player is proud of, then the store page on a line of its own.
std::string InviteText(int normalBestScore, const std::string& appUrl);

}  // namespace marblix
