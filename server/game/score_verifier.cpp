#include "game/score_verifier.hpp"

#include "rules/daily_deal.hpp"
#include "rules/replay_verifier.hpp"

namespace marblix_service {

ScoreCheck CheckScore(std::int32_t score, Mode mode, std::string_view replay, int today_) {
    ScoreCheck check;
    if (replay.empty()) {
        check.refusal = "no replay";
        return check;
    }
    const marblix::ReplayVerdict verdict = marblix::VerifyReplay(replay);
    check.day = verdict.day;
    if (!verdict.legal) {
        check.refusal = "not a legal game: " + verdict.reason;
    } else if (mode == Mode::Daily) {
        if (verdict.day == 0)
            check.refusal = "not a daily board's replay";
        else if (verdict.day < today_ - 1 || verdict.day > today_ + 1)
            check.refusal = "the daily board of day " + std::to_string(verdict.day) + ", not of day " +
                            std::to_string(today_) + " or the day before or after";
    } else if (verdict.day != 0) {
        check.refusal = "a daily board's replay";
    } else if (verdict.mode != (mode == Mode::Arcade ? marblix::GameMode::Arcade : marblix::GameMode::Normal)) {
        check.refusal = "a replay of the other mode";
    }
    if (check.ok() && verdict.score != score)
        check.refusal = "the replay scores " + std::to_string(verdict.score) + ", not " + std::to_string(score);
    return check;
}

int DayOfMicros(std::int64_t micros) { return marblix::DayOfUnixTime(micros / 1000000); }

}  // namespace marblix_service
