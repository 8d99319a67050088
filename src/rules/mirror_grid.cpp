#include "rules/mirror_grid.hpp"

#include <cctype>
#include <ostream>

namespace marblix {

CellList MirrorGrid::GetFreeList() const {
    CellList free;
    TileLocation* out = free.data();
    std::size_t n = 0;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            out[n] = {x, y};
            n += cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].IsEmpty() ? 1 : 0;
        }
    free.resize_unchecked(n);
    return free;
}

int MirrorGrid::CountFree() const { return Count(ItemState::None); }

int MirrorGrid::Count(ItemState state_) const {
    int n = 0;
    for (const auto& row : cells)
        for (const MirrorCell& cell : row) n += cell.itemState == state_ ? 1 : 0;
    return n;
}

std::string MirrorGrid::ToString() const {
    std::string text;
    text.reserve(static_cast<std::size_t>(GameConfig::ROW_AMOUNT * (GameConfig::COLUMN_AMOUNT + 1)));
    for (int y = GameConfig::ROW_AMOUNT - 1; y >= 0; --y) {
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x) {
            const MirrorCell& cell = At({x, y});
            char c = '.';
            if (!cell.IsEmpty()) {
                c = ColorLetter(cell.color);
                if (cell.IsHalf()) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            text.push_back(c);
        }
        text.push_back('\n');
    }
    return text;
}

std::ostream& operator<<(std::ostream& out_, const MirrorGrid& grid_) { return out_ << grid_.ToString(); }

}  // namespace marblix
