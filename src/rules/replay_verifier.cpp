#include "rules/replay_verifier.hpp"

#include "rules/item_turns.hpp"
#include "rules/saturating.hpp"

namespace marblix {

namespace {

// Float rounding of the written milliseconds may put a turn a hair before the clock the
// verifier's own bonuses left.
constexpr float kClockSlack = 0.002f;

bool SetClock(PlaySession& session_, const ReplayTurn& turn_, std::string& why_, const ReplayProgress& progress_) {
    if (session_.mode != GameMode::Arcade || !turn_.clockMs) return true;
    const int capMs = static_cast<int>(GameConfig::ARCADE_TIME_CAP * 1000.0f);
    if (session_.isGameOver && session_.RemainingTime() <= 0) {
        why_ = "played after the time was up";
        return false;
    }
    if (*turn_.clockMs >= capMs) {
        why_ =
            "played after the time was up (" + std::to_string(*turn_.clockMs) + " ms of " + std::to_string(capMs) + ")";
        return false;
    }
    const float at = static_cast<float>(*turn_.clockMs) / 1000.0f;
    if (at + kClockSlack < session_.elapsedTime) {
        why_ = "its clock runs backwards";
        return false;
    }
    if (at + kClockSlack < progress_.earliestClock) {
        why_ = "played while the last ball was still on its way";
        return false;
    }
    if (at > session_.elapsedTime) session_.elapsedTime = at;
    return true;
}

}  // namespace

PlaySession StartReplay(const ReplayRead& read_) {
    PlaySession session(read_.seed, read_.mode);
    session.dailyDay = read_.day;
    session.NewGame();
    return session;
}

bool PlayReplayTurn(PlaySession& session_, const ReplayTurn& turn_, TurnResult& result_, std::string& why_,
                    ReplayProgress& progress_) {
    if (!SetClock(session_, turn_, why_, progress_)) return false;
    switch (turn_.kind) {
        case ReplayTurnKind::Move:
            session_.Move(turn_.from, turn_.to, result_);
            if (result_.outcome == TurnOutcome::NoRoute) why_ = "a move with no route";
            break;
        case ReplayTurnKind::Undo: session_.Undo(result_); break;
        case ReplayTurnKind::Hammer: UseItem(session_, PowerItemID::Hammer, turn_.from, result_); break;
        case ReplayTurnKind::Bomb: UseItem(session_, PowerItemID::Bomb, turn_.from, result_); break;
        case ReplayTurnKind::TNT: UseItem(session_, PowerItemID::TNT, turn_.from, result_); break;
        case ReplayTurnKind::Resume: {
            // As the play scene resumes: the saved game's text, read into a session whose dice
            // start from the new seed.
            const SavedGameRead saved = ReadSavedGame(session_.SavedText(), session_.mode);
            if (!saved) {
                why_ = "a resume of a game that cannot be saved";
                return false;
            }
            progress_.coinsBefore = SaturatingAdd(progress_.coinsBefore, session_.collectedGold);
            session_.Seed(turn_.seed);
            session_.Load(*saved.game);
            result_.Clear();
            return true;
        }
    }
    if (result_.Changed()) {
        const float perCell = turn_.kind == ReplayTurnKind::Move   ? GameConfig::MOVE_SECONDS_PER_CELL
                              : turn_.kind == ReplayTurnKind::Undo ? GameConfig::UNDO_SECONDS_PER_CELL
                                                                   : 0.0f;
        progress_.earliestClock = session_.elapsedTime + 0.5f * perCell * static_cast<float>(result_.route.size());
        return true;
    }
    if (why_.empty()) why_ = session_.isGameOver ? "played after the game was over" : "a turn the rules refuse";
    return false;
}

ReplayVerdict VerifyReplay(std::string_view text_, const ReplayLimits& limits_) {
    ReplayVerdict verdict;
    const ReplayRead read = ReadReplay(text_, limits_);
    if (!read) {
        verdict.reason = read.error;
        return verdict;
    }
    verdict.mode = read.mode;
    verdict.seed = read.seed;
    verdict.day = read.day;
    PlaySession session = StartReplay(read);
    TurnResult result;
    ReplayProgress progress;
    for (const ReplayTurn& turn : read.turns) {
        std::string why;
        if (!PlayReplayTurn(session, turn, result, why, progress)) {
            verdict.reason = "turn " + std::to_string(verdict.turns + 1) + ": " + why;
            break;
        }
        ++verdict.turns;
    }
    verdict.legal = verdict.reason.empty();
    verdict.score = session.score;
    verdict.coins = SaturatingAdd(progress.coinsBefore, session.collectedGold);
    verdict.gameOver = session.isGameOver;
    verdict.board = WriteSavedGame(session.grid, session.score, GameMode::Normal);
    return verdict;
}

}  // namespace marblix
