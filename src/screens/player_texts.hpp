#pragma once
// Every text of the player's own pages (the statistics and what leads to them), in one place for a
// later catalogue of the game's texts.
#include <array>
#include <string_view>

namespace marblix::player_texts {

inline constexpr std::string_view kStatsTitle = "STATS";
inline constexpr std::string_view kStatsButton = "STATS";
inline constexpr std::string_view kNormalTab = "NORMAL";
inline constexpr std::string_view kArcadeTab = "ARCADE";
// The rows of the statistics page, top to bottom.
inline constexpr std::array<std::string_view, 7> kStatsRows{
    "Games played", "Best score", "Average of last 20", "Longest line", "Lines made", "Coins earned", "Time played"};
inline constexpr std::string_view kChartCaption = "LAST 20 SCORES";
inline constexpr std::string_view kChartEmpty = "Finish a game to see your scores here.";

}  // namespace marblix::player_texts
