#include "rules/power_item_rules.hpp"

namespace marblix {

namespace {
bool OnBoard(int x_, int y_) {
    return x_ >= 0 && x_ < GameConfig::COLUMN_AMOUNT && y_ >= 0 && y_ < GameConfig::ROW_AMOUNT;
}
}  // namespace

std::string_view ItemName(PowerItemID id_) {
    switch (id_) {
        case PowerItemID::Undo: return "Undo";
        case PowerItemID::Hammer: return "Hammer";
        case PowerItemID::Bomb: return "Bomb";
        case PowerItemID::TNT: return "TNT";
        default: return "None";
    }
}

bool IsPowerItem(PowerItemID id_) {
    const int i = static_cast<int>(id_);
    return i >= 0 && i < kPowerItemCount;
}

int FullPrice(PowerItemID id_) { return IsPowerItem(id_) ? GameConfig::ITEM_PRICES[static_cast<std::size_t>(id_)] : 0; }

int ShopPrice(PowerItemID id_) { return static_cast<int>(static_cast<float>(FullPrice(id_)) * 0.8f); }

bool CanUseItem(PowerItemID id_, int stock_, int balance_) {
    return IsPowerItem(id_) && (stock_ > 0 || balance_ >= FullPrice(id_));
}

ItemCharge ChargeFor(PowerItemID id_, int stock_) {
    if (stock_ <= 0) return {FullPrice(id_), 0};
    return {0, 1};
}

CellList HammerTargets(TileLocation cell_) {
    CellList out;
    if (OnBoard(cell_.xCord, cell_.yCord)) out.push_back(cell_);
    return out;
}

std::optional<TileLocation> HammerStrike(const MirrorGrid& board_, const CellList& targets_) {
    for (const TileLocation& cell : targets_)
        if (board_.At(cell).IsFull()) return cell;
    return std::nullopt;
}

CellList BombTargets(TileLocation centre_) {
    CellList out;
    const int x = centre_.xCord, y = centre_.yCord;
    if (!OnBoard(x, y)) return out;
    out.push_back(centre_);
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if (OnBoard(column, row) && !(column == x && row == y)) out.push_back({column, row});
    return out;
}

CellList BombStrikes(const MirrorGrid& board_, TileLocation centre_) {
    CellList out;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = centre_.xCord + dx, y = centre_.yCord + dy;
            if (OnBoard(x, y) && !board_.At({x, y}).IsEmpty()) out.push_back({x, y});
        }
    return out;
}

CellList TNTTargets(const MirrorGrid& board_, TileLocation cell_) {
    CellList out;
    if (!OnBoard(cell_.xCord, cell_.yCord) || board_.At(cell_).IsEmpty()) return out;
    const ItemColor color = board_.At(cell_).color;
    out.push_back(cell_);
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            const MirrorCell& c = board_.At({x, y});
            if (!c.IsEmpty() && c.color == color && !(TileLocation{x, y} == cell_)) out.push_back({x, y});
        }
    return out;
}

bool AnyBall(const MirrorGrid& board_, const CellList& cells_) {
    for (const TileLocation& cell : cells_)
        if (!board_.At(cell).IsEmpty()) return true;
    return false;
}

}  // namespace marblix
