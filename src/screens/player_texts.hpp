#pragma once
// Every text of the player's own pages (the statistics, how to play and what leads to them), in one
// place for a later catalogue of the game's texts.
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

inline constexpr std::string_view kHowToPlayTitle = "HOW TO PLAY";
inline constexpr std::string_view kHowToPlayButton = "HOW TO PLAY";
struct LessonText {
    std::string_view heading;
    std::string_view body;
};
// The pages of how to play, in their order (the animated picture of each is built beside it).
inline constexpr std::array<LessonText, 3> kLessons{{
    {"MAKE LINES", "Move a ball to line up five or more of one colour: they vanish and score. Lines bring coins."},
    {"EVERY MOVE COUNTS",
     "A move without a line grows the small balls and brings three new ones. NEXT shows their colours."},
    {"KEEP A WAY FREE",
     "A ball needs a free route to where it goes. A full board ends the game: undo and the items help when stuck."},
}};
inline constexpr std::string_view kNext = "NEXT";
inline constexpr std::string_view kGotIt = "GOT IT";
inline constexpr std::string_view kSeeItPlay = "SEE IT PLAY";
inline constexpr std::string_view kSkip = "SKIP";

inline constexpr std::string_view kDailyRewardTitle = "DAILY REWARD";
inline constexpr std::string_view kDailyRewardFirstDay = "Your first game today. Come back tomorrow for more!";
inline constexpr std::string_view kDailyRewardStreak =
    "days in a row. Come back tomorrow for more!";  // after the count
inline constexpr std::string_view kCollect = "COLLECT";

}  // namespace marblix::player_texts
