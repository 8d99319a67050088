#include "game/score_verifier.hpp"

#include "rules/replay_verifier.hpp"

namespace marblix_service {

std::optional<std::string> RefuseScore(std::int32_t score, Mode mode, std::string_view replay) {
    const marblix::ReplayVerdict verdict = marblix::VerifyReplay(replay);
    if (!verdict.legal) return "not a legal game: " + verdict.reason;
    const marblix::GameMode expected = mode == Mode::Arcade ? marblix::GameMode::Arcade : marblix::GameMode::Normal;
    if (verdict.mode != expected) return std::string("a replay of the other mode");
    if (verdict.score != score)
        return "the replay scores " + std::to_string(verdict.score) + ", not " + std::to_string(score);
    return std::nullopt;
}

}  // namespace marblix_service
