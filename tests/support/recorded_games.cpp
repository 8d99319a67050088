#include "support/recorded_games.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "bot.hpp"
#include "rules/daily_deal.hpp"
#include "rules/play_session.hpp"

namespace marblix::testing_support {

namespace {

RecordedGame PlayOut(PlaySession& game, std::uint64_t seed_, GameMode mode_, float secondsPerTurn_);

}  // namespace

RecordedGame PlayRecordedGame(std::uint64_t seed_, GameMode mode_, float secondsPerTurn_) {
    PlaySession game(seed_, mode_);
    return PlayOut(game, seed_, mode_, secondsPerTurn_);
}

RecordedGame PlayDailyGame(int day_) {
    PlaySession game(DailySeed(day_));
    game.dailyDay = day_;
    return PlayOut(game, DailySeed(day_), GameMode::Normal, 0);
}

namespace {

RecordedGame PlayOut(PlaySession& game, std::uint64_t seed_, GameMode mode_, float secondsPerTurn_) {
    game.NewGame();
    Dice bot(~seed_);
    TurnResult result;
    RecordedGame recorded;
    while (!game.isGameOver) {
        if (mode_ == GameMode::Arcade && game.AdvanceTime(secondsPerTurn_)) break;
        const std::optional<sim::BotMove> move = sim::ChooseMove(game.grid, bot);
        if (!move) break;
        game.Move(move->from, move->to, result);
        ++recorded.turns;
        // The ball's run takes its time, as on the board.
        if (mode_ == GameMode::Arcade)
            game.AdvanceTime(GameConfig::MOVE_SECONDS_PER_CELL * static_cast<float>(result.route.size()));
    }
    recorded.replay = game.replay.Text();
    recorded.score = game.score;
    return recorded;
}

}  // namespace

const std::vector<RecordedGame>& RecordedGames(GameMode mode_, std::size_t count_) {
    static std::mutex mutex;
    static std::map<std::pair<GameMode, std::size_t>, std::vector<RecordedGame>> made;
    std::lock_guard lock(mutex);
    std::vector<RecordedGame>& games = made[{mode_, count_}];
    if (!games.empty()) return games;
    std::set<int> scores;
    for (std::uint64_t seed = 1; games.size() < count_ && seed < 5000; ++seed) {
        RecordedGame game = PlayRecordedGame(seed, mode_);
        if (game.score <= 0 || !scores.insert(game.score).second) continue;
        games.push_back(std::move(game));
    }
    std::sort(games.begin(), games.end(),
              [](const RecordedGame& a, const RecordedGame& b) { return a.score < b.score; });
    return games;
}

}  // namespace marblix::testing_support
