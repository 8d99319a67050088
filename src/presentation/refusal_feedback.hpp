#pragma once
// Saying no so the player notices: the wrong-move sound and a short hint on the play screen, and
// for a move that cannot be made, the ball shaking its head.
#include <string_view>

#include "ui/game_services.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

inline constexpr std::string_view kNoRouteHint = "No way through";
inline constexpr std::string_view kNothingToUndoHint = "Nothing to undo yet";
inline constexpr std::string_view kConnectToShareHint = "Connect on the Home screen to share your score";
inline constexpr std::string_view kNotEnoughCoinHint = "You don't have enough coins to buy this item!";

// The sound and the hint (when the scene has a hint line).
void Refuse(std::string_view hint_);
// A refusal the shop can mend: the hint carries a button to it.
void RefuseForCoins(const GameServices& services_);
// The ball's picture shakes sideways for a moment; the ball itself stays where it is.
void ShakeBall(engine::GameObject& ball_);

}  // namespace marblix
