#include "rules/play_session.hpp"

#include <algorithm>
#include <cmath>

#include "rules/cell_bits.hpp"
#include "rules/replay_verifier.hpp"
#include "rules/saturating.hpp"

namespace marblix {

void TurnResult::Clear() {
    outcome = TurnOutcome::Rejected;
    item = PowerItemID::None;
    from = to = {};
    route.clear();
    landedOnHalf = false;
    grown.clear();
    announced.clear();
    lastCell.reset();
    vanished.clear();
    removed.clear();
    spawned.reset();
    points = 0;
    coins = 0;
    timeBonus = 0;
    gameOver = false;
}

void PlaySession::Initialize() {
    grid.ClearAll();
    draw.Reset();
    nextColors.clear();
    smallList.clear();
    score = 0;
    collectedGold = 0;
    history.clear();
    elapsedTime = 0;
    isGameOver = false;
    _found.clear();
}

FixedList<TileLocation, 2 * GameConfig::RESPAWN_COUNT> PlaySession::NewGame() {
    Initialize();
    FixedList<TileLocation, 2 * GameConfig::RESPAWN_COUNT> placed;
    FixedList<int, GameConfig::COLUMN_AMOUNT> columns;
    FixedList<int, GameConfig::ROW_AMOUNT> rows;
    for (int i = 0; i < GameConfig::COLUMN_AMOUNT; ++i) columns.push_back(i);
    for (int i = 0; i < GameConfig::ROW_AMOUNT; ++i) rows.push_back(i);
    for (int k = 0; k < 2 * GameConfig::RESPAWN_COUNT; ++k) {
        const bool half = k < GameConfig::RESPAWN_COUNT;
        const auto a = static_cast<std::size_t>(dice.Range(0, static_cast<int>(columns.size())));
        const auto b = static_cast<std::size_t>(dice.Range(0, static_cast<int>(rows.size())));
        const TileLocation cell{columns[a], rows[b]};
        grid.Set(cell, half ? ItemState::Half : ItemState::Full, draw.GetNextColor(dice));
        if (half) smallList.push_back(cell);
        placed.push_back(cell);
        columns.erase(a);
        rows.erase(b);
    }
    UpdateNextColors();
    if (isTutorial)
        replay.Stop();
    else
        replay.Start(mode, seed, dailyDay);
    return placed;
}

void PlaySession::Load(const SavedGame& game_) {
    Initialize();
    for (const SavedBall& ball : game_.balls) {
        const int color = static_cast<int>(ball.color);
        if (!IsOnBoard(ball.location) || ball.size == ItemState::None || color < 0 || color >= kColorCount) continue;
        grid.Set(ball.location, ball.size, ball.color);
        if (ball.size == ItemState::Half && !smallList.contains(ball.location)) smallList.push_back(ball.location);
    }
    score = game_.score;
    if (mode == GameMode::Arcade) {
        // A restored value comes from outside; keep the clock inside its range.
        const float t = game_.elapsedTime;
        elapsedTime = std::isfinite(t) ? std::clamp(t, 0.0f, GameConfig::ARCADE_TIME_CAP) : 0.0f;
    }
    // A full board was saved at its last chance: the game stands where it ended, awaiting an item.
    isGameOver = grid.CountFree() == 0;
    UpdateNextColors();
}

SavedGame PlaySession::Save() const {
    return SavedGame::FromMirrorGrid(grid, score, mode == GameMode::Arcade ? elapsedTime : 0.0f);
}

std::string PlaySession::SavedText() const { return WriteSavedGame(Save(), mode); }

bool PlaySession::ContinueReplay(std::string stored_) {
    replay.Stop();
    if (isTutorial || stored_.empty()) return false;
    const ReplayVerdict verdict = VerifyReplay(stored_);
    // The board and score must be the saved game's; the Arcade clock may have run on since.
    if (!verdict.legal || verdict.mode != mode || verdict.day != dailyDay || verdict.score != score ||
        verdict.board != WriteSavedGame(grid, score, GameMode::Normal))
        return false;
    replay.Continue(std::move(stored_), mode);
    replay.Resume(seed, elapsedTime);
    return true;
}

void PlaySession::UpdateNextColors() {
    nextColors.clear();
    for (int i = 0; i < GameConfig::RESPAWN_COUNT; ++i) nextColors.push_back(draw.GetNextColor(dice));
}

bool PlaySession::BeginTurn(TurnResult& result_, PowerItemID item_) {
    result_.Clear();
    result_.item = item_;
    _found.clear();
    return !isGameOver;
}

void PlaySession::FindLine(TileLocation cell_, std::vector<std::pair<MatchGroup, ScorePosition>>& found_) const {
    BoardPoint at{};
    MatchGroup group = CheckMatch(grid, cell_, at);
    if (group.empty()) return;
    const ScorePosition entry(at, CalculateScore(static_cast<int>(group.size())), grid.At(cell_).color);
    found_.emplace_back(group, entry);
}

void PlaySession::Move(TileLocation from_, TileLocation to_, TurnResult& result_) {
    if (!BeginTurn(result_, PowerItemID::None)) return;
    result_.from = from_;
    result_.to = to_;
    if (!IsOnBoard(from_) || !IsOnBoard(to_) || from_ == to_ || !grid.At(from_).IsFull() || grid.At(to_).IsFull())
        return;
    if (!GetPath(grid, from_, to_, result_.route)) {
        result_.outcome = TurnOutcome::NoRoute;
        return;
    }

    UndoSnapshot& snapshot = history.emplace_back();
    snapshot.grid = grid;
    snapshot.smallList = smallList;
    snapshot.from = from_;
    snapshot.to = to_;
    snapshot.route = result_.route;

    // The ball belongs to its destination from now on, whatever the scene still shows.
    result_.landedOnHalf = grid.At(to_).IsHalf();
    if (result_.landedOnHalf) smallList.remove(to_);
    grid.At(to_) = grid.At(from_);
    grid.Clear(from_);
    snapshot.landedOnHalf = result_.landedOnHalf;

    FindLine(to_, _found);
    if (!_found.empty()) {
        result_.outcome = TurnOutcome::Matched;
        if (!isTutorial) replay.Move(from_, to_, elapsedTime);
        Vanish(_found, result_);
        return;
    }

    // Grow last to first, then look for lines through each grown ball on its own.
    for (std::size_t i = smallList.size(); i-- > 0;) {
        MirrorCell& cell = grid.At(smallList[i]);
        if (!cell.IsEmpty()) cell.itemState = ItemState::Full;
    }
    for (const TileLocation& cell : smallList) {
        if (grid.At(cell).IsEmpty()) continue;
        result_.grown.push_back(cell);
        FindLine(cell, _found);
    }
    smallList.clear();

    const bool full = Respawn(result_, _found);
    for (const TileLocation& cell : result_.announced) history.back().announced.push_back(cell);
    result_.outcome = TurnOutcome::Grown;
    if (!isTutorial) replay.Move(from_, to_, elapsedTime);
    if (!_found.empty()) {
        Vanish(_found, result_);
    } else if (full) {
        isGameOver = true;
        result_.gameOver = true;
        result_.outcome = TurnOutcome::GameOver;
    }
}

TurnResult PlaySession::Move(TileLocation from_, TileLocation to_) {
    TurnResult result;
    Move(from_, to_, result);
    return result;
}

bool PlaySession::Respawn(TurnResult& result_, std::vector<std::pair<MatchGroup, ScorePosition>>& found_) {
    // The free cells in the order of GetFreeList, as bits: the pick-th free cell is the pick-th bit.
    CellBits free = cell_bits::CellsOfSize(grid, ItemState::None);
    const int freeCount = cell_bits::Count(free);
    bool full = false;
    if (freeCount >= 2) {
        const int n = std::min(freeCount, GameConfig::RESPAWN_COUNT);
        for (int i = 0; i < n; ++i) {
            const int index = cell_bits::NthIndex(free, dice.Range(0, freeCount - i));
            const TileLocation cell = cell_bits::Location(index);
            // Next colours are always there once a game runs; a bare board draws instead.
            const auto k = static_cast<std::size_t>(i);
            const ItemColor color = k < nextColors.size() ? nextColors[k] : draw.GetNextColor(dice);
            grid.Set(cell, ItemState::Half, color);
            smallList.push_back(cell);
            result_.announced.push_back(cell);
            free &= ~(CellBits{1} << index);
        }
    } else {
        if (freeCount == 1) {
            const TileLocation last = cell_bits::Location(cell_bits::NthIndex(free, 0));
            result_.lastCell = last;
            grid.Set(last, ItemState::Full, draw.GetNextColor(dice));
            const std::size_t before = found_.size();
            FindLine(last, found_);
            full = found_.size() == before;
        } else {
            full = true;
        }
        // Lines of the grown balls still vanish, and score, when the board has just filled.
        if (!found_.empty()) full = false;
    }
    UpdateNextColors();
    return full;
}

void PlaySession::Vanish(std::vector<std::pair<MatchGroup, ScorePosition>>& found_, TurnResult& result_) {
    auto taken = [&](TileLocation cell_) {
        for (const VanishedGroup& g : result_.vanished)
            if (g.cells.contains(cell_)) return true;
        return false;
    };
    const std::size_t first = result_.vanished.size();
    for (auto& [cells, entry] : found_) {
        // Two grown balls in one line find the same line: it vanishes, scores and pays once.
        if (std::all_of(cells.begin(), cells.end(), taken)) continue;
        VanishedGroup& g = result_.vanished.emplace_back();
        g.cells = cells;
        g.score = entry;
    }
    found_.clear();
    for (std::size_t g = result_.vanished.size(); g-- > first;)
        for (std::size_t c = result_.vanished[g].cells.size(); c-- > 0;) grid.Clear(result_.vanished[g].cells[c]);
    for (std::size_t g = result_.vanished.size(); g-- > first;) {
        VanishedGroup& group = result_.vanished[g];
        group.coins = PlanCoins(group.cells, dice);
        const int coins = GameConfig::COIN_VALUE * static_cast<int>(group.coins.size());
        collectedGold = SaturatingAdd(collectedGold, coins);
        result_.coins += coins;
        score = SaturatingAdd(score, group.score.score);
        result_.points += group.score.score;
        if (mode == GameMode::Arcade) {
            const float back = std::min(GameConfig::ARCADE_TIME_BONUS, elapsedTime);
            elapsedTime -= back;
            result_.timeBonus += back;
        }
    }
    if (result_.vanished.size() > first) history.clear();
}

void PlaySession::CheckAfterUseItem(TurnResult& result_) {
    if (grid.Count(ItemState::Full) > 0) return;
    const CellList free = grid.GetFreeList();
    if (free.empty()) return;
    const TileLocation cell = free[static_cast<std::size_t>(dice.Range(0, static_cast<int>(free.size())))];
    grid.Set(cell, ItemState::Full, draw.GetNextColor(dice));
    result_.spawned = cell;
}

void PlaySession::Undo(TurnResult& result_) {
    if (!BeginTurn(result_, PowerItemID::Undo) || history.empty()) return;
    const UndoSnapshot& snapshot = history.back();
    result_.outcome = TurnOutcome::Undone;
    result_.from = snapshot.from;
    result_.to = snapshot.to;
    // Back along the way it came: the destination first, the start last.
    result_.route.push_back(snapshot.to);
    for (std::size_t i = snapshot.route.size(); i-- > 1;) result_.route.push_back(snapshot.route[i - 1]);
    result_.route.push_back(snapshot.from);
    result_.landedOnHalf = snapshot.landedOnHalf;
    for (const TileLocation& cell : snapshot.announced) result_.announced.push_back(cell);
    for (const TileLocation& cell : snapshot.smallList)
        if (snapshot.grid.At(cell).IsHalf() && !(snapshot.landedOnHalf && cell == snapshot.to))
            result_.grown.push_back(cell);
    grid = snapshot.grid;
    smallList = snapshot.smallList;
    history.pop_back();
    if (!isTutorial) replay.Undo(elapsedTime);
}

TurnResult PlaySession::Undo() {
    TurnResult result;
    Undo(result);
    return result;
}

bool PlaySession::AdvanceTime(float dt_) {
    if (mode != GameMode::Arcade || isGameOver || !(dt_ > 0)) return false;
    elapsedTime = std::min(elapsedTime + dt_, GameConfig::ARCADE_TIME_CAP);
    if (RemainingTime() > 0) return false;
    isGameOver = true;
    return true;
}

bool PlaySession::AdvanceTutorial() {
    if (!isTutorial) return false;
    ++tutorialStep;
    if (tutorialStep < TUTORIAL_LAST_STEP) return false;
    isTutorial = false;
    return true;
}

}  // namespace marblix
