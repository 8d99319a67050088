#include "rules/item_turns.hpp"

#include "rules/power_item_rules.hpp"

namespace marblix {

namespace {

// Opens the turn once the item has a target. A full Normal board's game over is taken back, since
// the item is about to make room; any other finished game refuses.
bool Begin(PlaySession& session_, TurnResult& result_, PowerItemID item_, bool hasTarget_) {
    if (!hasTarget_ || session_.isTutorial) {
        result_.Clear();
        result_.item = item_;
        return false;
    }
    if (AwaitsItem(session_)) session_.isGameOver = false;
    return session_.BeginTurn(result_, item_);
}

void Remove(PlaySession& session_, PowerItemID item_, TileLocation cell_, const CellList& cells_, TurnResult& result_) {
    // Written before the time bonus or a spawn could change what the turn is: the cell is the
    // player's, the rest follows from the rules.
    session_.replay.Item(item_, cell_, session_.elapsedTime);
    for (const TileLocation& cell : cells_) {
        if (session_.grid.At(cell).IsEmpty()) continue;
        session_.grid.Clear(cell);
        session_.smallList.remove(cell);
        result_.removed.push_back(cell);
    }
    // Moves before an item can no longer be taken back.
    session_.history.clear();
    result_.outcome = TurnOutcome::Used;
    session_.CheckAfterUseItem(result_);
}

}  // namespace

bool AwaitsItem(const PlaySession& session_) {
    return session_.isGameOver && session_.mode == GameMode::Normal && !session_.isTutorial &&
           session_.grid.CountFree() == 0;
}

void UseHammer(PlaySession& session_, TileLocation cell_, TurnResult& result_) {
    const std::optional<TileLocation> target = HammerStrike(session_.grid, HammerTargets(cell_));
    if (!Begin(session_, result_, PowerItemID::Hammer, target.has_value())) return;
    CellList cells;
    cells.push_back(*target);
    Remove(session_, PowerItemID::Hammer, cell_, cells, result_);
}

void UseBomb(PlaySession& session_, TileLocation centre_, TurnResult& result_) {
    const CellList strikes = IsOnBoard(centre_) ? BombStrikes(session_.grid, centre_) : CellList{};
    if (!Begin(session_, result_, PowerItemID::Bomb, !strikes.empty())) return;
    Remove(session_, PowerItemID::Bomb, centre_, strikes, result_);
}

void UseTNT(PlaySession& session_, TileLocation cell_, TurnResult& result_) {
    const CellList targets = TNTTargets(session_.grid, cell_);
    if (!Begin(session_, result_, PowerItemID::TNT, !targets.empty())) return;
    Remove(session_, PowerItemID::TNT, cell_, targets, result_);
}

void UseItem(PlaySession& session_, PowerItemID item_, TileLocation cell_, TurnResult& result_) {
    switch (item_) {
        case PowerItemID::Hammer: UseHammer(session_, cell_, result_); break;
        case PowerItemID::Bomb: UseBomb(session_, cell_, result_); break;
        case PowerItemID::TNT: UseTNT(session_, cell_, result_); break;
        default:
            result_.Clear();
            result_.item = item_;
            break;
    }
}

}  // namespace marblix
