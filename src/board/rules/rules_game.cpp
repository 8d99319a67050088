/*
 * Plays a game as a chain of board steps driven by PlayMove, which validates and routes the move,
 * shifts the ball and looks for a line at its destination. A line goes straight to RemoveGroups;
 * otherwise Grow, Respawn and, if lines turned up, RemoveGroups follow in that order. smallList
 * links one move to the next: Respawn adds Half balls that the next move without a line at its
 * destination will grow. The caller supplies the random source, so results depend on the order in
 * which these steps draw from it.
 */
#include "board/rules/rules_game.hpp"

#include <algorithm>

namespace marblix {

void TurnResult::Clear() {
    outcome = TurnOutcome::Rejected;
    route.clear();
    landedOnHalf = false;
    groups.clear();
    scores.clear();
    announced.clear();
    lastCell.reset();
    coins.clear();
    points = 0;
}

// The random source belongs to the caller and is not touched here.
void RulesGame::Initialize() {
    board.ClearAll();
    draw.Reset();
    nextColors.clear();
    smallList.clear();
    point = 0;
    collectedGold = 0;
    isGameOver = false;
}

void RulesGame::StartGame(engine::Random& random_) {
    Initialize();
    FixedList<int, GameConfig::COLUMN_AMOUNT> columns;
    FixedList<int, GameConfig::ROW_AMOUNT> rows;
    for (int i = 0; i < GameConfig::COLUMN_AMOUNT; ++i) columns.push_back(i);
    for (int i = 0; i < GameConfig::ROW_AMOUNT; ++i) rows.push_back(i);
    for (int k = 0; k < 2 * GameConfig::RESPAWN_COUNT; ++k) {
        const bool half = k < GameConfig::RESPAWN_COUNT;
        // Each ball takes its draws in the order column, row, colour. Reordering them would give a
        // different opening for the same random sequence.
        const auto a = static_cast<std::size_t>(random_.Range(0, static_cast<int>(columns.size())));
        const auto b = static_cast<std::size_t>(random_.Range(0, static_cast<int>(rows.size())));
        const TileLocation cell{columns[a], rows[b]};
        board.Set(cell, half ? ItemState::Half : ItemState::Full, draw.GetNextColor(random_));
        if (half) smallList.push_back(cell);
        columns.erase(a);
        rows.erase(b);
    }
    UpdateNextColors(random_);
}

void RulesGame::LoadSavedGame(const SavedGame& game_, engine::Random& random_) {
    Initialize();
    for (const SavedBall& ball : game_.balls) {
        const int color = static_cast<int>(ball.color);
        // Range tests come before the write, so a bad entry is skipped and the loop goes on with
        // the next ball.
        if (!IsOnBoard(ball.location) || ball.size == ItemState::None || color < 0 || color >= kColorCount) continue;
        board.Set(ball.location, ball.size, ball.color);
        if (ball.size == ItemState::Half && !smallList.contains(ball.location)) smallList.push_back(ball.location);
    }
    // The saved time is not read, because this class keeps no clock; Save takes the time from its
    // caller for the same reason.
    point = game_.score;
    UpdateNextColors(random_);
}

SavedGame RulesGame::Save(float elapsedTime_) const { return SavedGame::FromMirrorGrid(board, point, elapsedTime_); }

// Makes no checks of its own. Both cells must be on the board and must differ: with from_ equal to
// to_, the final Clear would erase the ball. The Half state is read first because the assignment
// overwrites it.
bool RulesGame::MoveBall(TileLocation from_, TileLocation to_) {
    const bool onHalf = board.At(to_).IsHalf();
    if (onHalf) smallList.remove(to_);
    board.At(to_) = board.At(from_);
    board.Clear(from_);
    return onHalf;
}

// Growth finishes before the first search, so lines are looked for on the fully grown board.
// smallList is left filled, and the caller has to empty it before Respawn adds new balls.
void RulesGame::Grow(std::vector<MatchGroup>& groups_, std::vector<ScorePosition>& scores_) {
    for (std::size_t i = smallList.size(); i-- > 0;) {
        MirrorCell& cell = board.At(smallList[i]);
        if (!cell.IsEmpty()) cell.itemState = ItemState::Full;
    }
    for (const TileLocation& cell : smallList) {
        if (board.At(cell).IsEmpty()) continue;
        engine::Vec3 sPos{};
        MatchGroup group = CheckMatch(board, cell, sPos);
        if (group.empty()) continue;
        groups_.push_back(group);
        scores_.emplace_back(sPos, CalculateScore(static_cast<int>(group.size())), board.At(cell).color);
    }
}

// announced_ and lastCell_ may be null when the caller has no use for them. isGameOver_ is only
// ever set to true here, so the caller must pass it in as false.
void RulesGame::Respawn(std::vector<MatchGroup>& result_, std::vector<ScorePosition>& scorePos_, bool& isGameOver_,
                        engine::Random& random_, CellList* announced_, std::optional<TileLocation>* lastCell_) {
    CellList free = board.GetFreeList();
    if (free.size() >= 2) {
        // With 2 free cells, n is 2: the first pick has two choices, the second has one, and the
        // third next colour goes unused.
        const std::size_t n = std::min<std::size_t>(free.size(), GameConfig::RESPAWN_COUNT);
        for (std::size_t i = 0; i < n; ++i) {
            const auto pick = static_cast<std::size_t>(random_.Range(0, static_cast<int>(free.size())));
            const TileLocation cell = free[pick];
            // Next colours are always there once a game runs; a bare board draws instead.
            const ItemColor color = i < nextColors.size() ? nextColors[i] : draw.GetNextColor(random_);
            board.Set(cell, ItemState::Half, color);
            smallList.push_back(cell);
            if (announced_) announced_->push_back(cell);
            // Removing the chosen cell keeps it from being picked again and shortens the range of
            // the next draw.
            free.erase(pick);
        }
    } else {
        std::optional<TileLocation> filled;
        if (free.size() == 1) {
            filled = free[0];
            board.Set(*filled, ItemState::Full, draw.GetNextColor(random_));
            if (lastCell_) *lastCell_ = filled;
        }
        scorePos_.clear();
        MatchGroup group;
        engine::Vec3 sPos{};
        // With no free cell, filled stays empty and so does the group, which leads to the
        // game-over branch.
        if (filled) group = CheckMatch(board, *filled, sPos);
        if (!group.empty()) {
            result_.push_back(group);
            scorePos_.emplace_back(sPos, CalculateScore(static_cast<int>(group.size())), board.At(*filled).color);
        } else {
            isGameOver_ = true;
        }
    }
    // Redraws on both paths, since the old colours have been used or the board has just filled.
    UpdateNextColors(random_);
}

void RulesGame::UpdateNextColors(engine::Random& random_) {
    nextColors.clear();
    for (int i = 0; i < GameConfig::RESPAWN_COUNT; ++i) nextColors.push_back(draw.GetNextColor(random_));
}

// Groups hold locations, not balls, so coins can still be planned after the cells are cleared.
// Plans are appended from the last group to the first: with 3 groups, the first plan added belongs
// to groups_[2]. coins_ may be null.
int RulesGame::RemoveGroups(const std::vector<MatchGroup>& groups_, const std::vector<ScorePosition>& scores_,
                            engine::Random& random_, std::vector<CoinPlan>* coins_) {
    for (std::size_t g = groups_.size(); g-- > 0;)
        for (std::size_t c = groups_[g].size(); c-- > 0;) board.Clear(groups_[g][c]);
    for (std::size_t g = groups_.size(); g-- > 0;) {
        const CoinPlan plan = PlanCoins(groups_[g], random_);
        collectedGold += GameConfig::COIN_VALUE * static_cast<int>(plan.size());
        if (coins_) coins_->push_back(plan);
    }
    int points = 0;
    for (const ScorePosition& entry : scores_) points += entry.score;
    point += points;
    return points;
}

// An empty answer means either that a Full ball is still there or that no cell was free to take
// one.
std::optional<TileLocation> RulesGame::CheckAfterUseItem(engine::Random& random_) {
    if (board.Count(ItemState::Full) > 0) return std::nullopt;
    const CellList free = board.GetFreeList();
    if (free.empty()) return std::nullopt;
    const TileLocation cell = free[static_cast<std::size_t>(random_.Range(0, static_cast<int>(free.size())))];
    board.Set(cell, ItemState::Full, draw.GetNextColor(random_));
    return cell;
}

void RulesGame::PlayMove(TileLocation from_, TileLocation to_, engine::Random& random_, TurnResult& result_) {
    result_.Clear();
    // The result was emptied just above, so returning here reports Rejected. The on-board tests
    // stand before the reads of the board because || stops at the first true condition.
    if (isGameOver || !IsOnBoard(from_) || !IsOnBoard(to_) || from_ == to_ || !board.At(from_).IsFull() ||
        board.At(to_).IsFull())
        return;
    if (!GetPath(board, from_, to_, result_.route)) {
        result_.outcome = TurnOutcome::NoRoute;
        return;
    }
    // Safe to call only now: the checks above and a found route meet the conditions MoveBall
    // relies on.
    result_.landedOnHalf = MoveBall(from_, to_);

    engine::Vec3 sPos{};
    MatchGroup group = CheckMatch(board, to_, sPos);
    if (!group.empty()) {
        result_.groups.push_back(group);
        // The ball's colour has to be read before RemoveGroups clears its cell.
        result_.scores.emplace_back(sPos, CalculateScore(static_cast<int>(group.size())), board.At(to_).color);
        result_.points = RemoveGroups(result_.groups, result_.scores, random_, &result_.coins);
        result_.outcome = TurnOutcome::Matched;
        return;
    }

    Grow(result_.groups, result_.scores);
    // Respawn appends to this list, so emptying it any later would lose the new Half balls.
    smallList.clear();
    bool over = false;
    Respawn(result_.groups, result_.scores, over, random_, &result_.announced, &result_.lastCell);
    // Groups are tested before over, because Respawn can report a full board while Grow has
    // already found lines. Removing those lines frees cells, and the game continues.
    if (!result_.groups.empty()) {
        result_.points = RemoveGroups(result_.groups, result_.scores, random_, &result_.coins);
        result_.outcome = TurnOutcome::Grown;
    } else if (over) {
        isGameOver = true;
        result_.outcome = TurnOutcome::GameOver;
    } else {
        result_.outcome = TurnOutcome::Grown;
    }
}

TurnResult RulesGame::PlayMove(TileLocation from_, TileLocation to_, engine::Random& random_) {
    TurnResult result;
    PlayMove(from_, to_, random_, result);
    return result;
}

}  // namespace marblix
