#include "rules/statistics.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "rules/play_session.hpp"
#include "rules/saturating.hpp"
#include "rules/saved_game.hpp"

namespace marblix {

void Statistics::CountTurn(const TurnResult& result_, std::int32_t score_, std::int64_t seconds_) {
    if (seconds_ > 0) secondsPlayed = SaturatingAdd(secondsPlayed, seconds_);
    for (const VanishedGroup& line : result_.vanished) {
        linesMade = SaturatingAdd(linesMade, 1);
        longestLine = std::max(longestLine, static_cast<std::int32_t>(line.cells.size()));
    }
    if (result_.coins > 0) coinsEarned = SaturatingAdd(coinsEarned, result_.coins);
    // The best counts as it is reached, so a game cut short still shows it.
    bestScore = std::max(bestScore, score_);
}

void Statistics::CountGame(std::int32_t score_) {
    gamesPlayed = SaturatingAdd(gamesPlayed, 1);
    bestScore = std::max(bestScore, score_);
    if (recentScores.full()) recentScores.erase(0);
    recentScores.push_back(score_);
}

std::int32_t Statistics::AverageScore() const {
    if (recentScores.empty()) return 0;
    std::int64_t sum = 0;
    for (const std::int32_t score : recentScores) sum += score;
    return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(recentScores.size()));
}

namespace {

constexpr std::string_view kVersion = "1";

// The next field up to sep_ (or the end), moved past.
std::string_view NextField(std::string_view& text_, char sep_) {
    const std::size_t end = text_.find(sep_);
    const std::string_view field = text_.substr(0, end);
    text_ = end == std::string_view::npos ? std::string_view{} : text_.substr(end + 1);
    return field;
}

bool ReadCount(std::string_view field_, std::int32_t& value_) {
    const char* last = field_.data() + field_.size();
    const auto [ptr, ec] = std::from_chars(field_.data(), last, value_);
    return ec == std::errc{} && ptr == last && !field_.empty() && value_ >= 0;
}

}  // namespace

std::string WriteStatistics(const Statistics& stats_) {
    std::string text{kVersion};
    for (const std::int32_t value : {stats_.gamesPlayed, stats_.bestScore, stats_.longestLine, stats_.linesMade,
                                     stats_.coinsEarned, stats_.secondsPlayed})
        text += '|' + std::to_string(value);
    text += '|';
    for (std::size_t i = 0; i < stats_.recentScores.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(stats_.recentScores[i]);
    }
    return text;
}

std::optional<Statistics> ReadStatistics(std::string_view text_) {
    if (NextField(text_, '|') != kVersion) return std::nullopt;
    Statistics stats;
    for (std::int32_t* value : {&stats.gamesPlayed, &stats.bestScore, &stats.longestLine, &stats.linesMade,
                                &stats.coinsEarned, &stats.secondsPlayed})
        if (text_.empty() || !ReadCount(NextField(text_, '|'), *value)) return std::nullopt;
    while (!text_.empty()) {
        std::int32_t score = 0;
        if (!ReadCount(NextField(text_, ','), score)) return std::nullopt;
        if (stats.recentScores.full()) stats.recentScores.erase(0);
        stats.recentScores.push_back(score);
    }
    return stats;
}

std::string StatisticsKey(GameMode mode_) { return StoreKeyOf("STATS_", mode_); }

}  // namespace marblix
