// What the service spends on a posted score: reading and playing again a replay of 2,000 turns
// (the simulator's bot, every move it can take back taken back, so the board never fills), in
// Normal and in Arcade, on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bot.hpp"
#include "rules/play_session.hpp"
#include "rules/replay_verifier.hpp"

using namespace marblix;

namespace {

std::string LongReplay(GameMode mode, int turns) {
    PlaySession game(20270104, mode);
    game.NewGame();
    Dice bot(7);
    TurnResult result;
    int played = 0;
    while (played < turns && !game.isGameOver) {
        if (mode == GameMode::Arcade) game.elapsedTime = 1.0f;  // the clock stays early: all turns count
        const auto move = sim::ChooseMove(game.grid, bot);
        if (!move) break;
        game.Move(move->from, move->to, result);
        ++played;
        if (played < turns && game.CanUndo()) {
            game.Undo(result);
            ++played;
        }
    }
    return game.replay.Text();
}

void VerifyTwoThousandTurns(benchmark::State& state) {
    const GameMode mode = state.range(0) == 0 ? GameMode::Normal : GameMode::Arcade;
    const std::string replay = LongReplay(mode, 2000);
    const ReplayVerdict check = VerifyReplay(replay);
    if (!check.legal || check.turns != 2000) {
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
