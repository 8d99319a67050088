// What the service spends on a posted score: reading and playing again a replay of 2,000 turns
// (the simulator's bot, every move it can take back taken back, so the board never fills) in
// Normal, and the longest Arcade game the same play fits into its clock (each ball's run taking
// its time), on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bot.hpp"
#include "rules/play_session.hpp"
#include "rules/replay_verifier.hpp"

using namespace marblix;

namespace {

// The Arcade clock runs while the ball is on its way; true when that ends the game.
bool Runs(PlaySession& game, const TurnResult& result, float perCell) {
    return game.AdvanceTime(perCell * static_cast<float>(result.route.size()));
}

std::string LongReplay(GameMode mode, int turns) {
    PlaySession game(20270104, mode);
    game.NewGame();
    Dice bot(7);
    TurnResult result;
    int played = 0;
    while (played < turns && !game.isGameOver) {
        const auto move = sim::ChooseMove(game.grid, bot);
        if (!move) break;
        game.Move(move->from, move->to, result);
        ++played;
        if (mode == GameMode::Arcade && Runs(game, result, GameConfig::MOVE_SECONDS_PER_CELL)) break;
        if (played < turns && game.CanUndo()) {
            game.Undo(result);
            ++played;
            if (mode == GameMode::Arcade && Runs(game, result, GameConfig::UNDO_SECONDS_PER_CELL)) break;
        }
    }
    return game.replay.Text();
}

void VerifyTwoThousandTurns(benchmark::State& state) {
    const GameMode mode = state.range(0) == 0 ? GameMode::Normal : GameMode::Arcade;
    const std::string replay = LongReplay(mode, 2000);
    const ReplayVerdict check = VerifyReplay(replay);
    if (!check.legal || (mode == GameMode::Normal && check.turns != 2000)) {
        state.SkipWithError(("the replay is not 2,000 legal turns: " + check.reason).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(VerifyReplay(replay));
    state.counters["turns"] = check.turns;
    state.counters["bytes"] = static_cast<double>(replay.size());
    state.SetLabel(mode == GameMode::Normal ? "Normal" : "Arcade");
}
BENCHMARK(VerifyTwoThousandTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
