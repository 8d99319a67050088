/*
 * Makes cell records from two sources: the constructor reads a live tile and its item, while At
 * reads the shared mirror. Neighbour lookups go through At, so even from an old snapshot they
 * return what the mirror holds now.
 */
#include "board/virtual_tile.hpp"

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"

namespace marblix {

VirtualTile::VirtualTile(const BaseTile& tile_) : location(tile_.location) {
    if (const BaseItem* item = tile_.item()) {
        itemState = item->state();
        color = item->color;
    }
}

BaseTile* VirtualTile::GetRealTile() const { return BaseGrid::GetTile(location); }

VirtualTile VirtualTile::At(TileLocation location_) {
    VirtualTile v;
    v.location = location_;
    const MirrorCell& cell = virtualBoard.At(location_);
    v.itemState = cell.itemState;
    v.color = cell.color;
    return v;
}

namespace {
// The edge test comes before At, which makes none itself: from xCord 0, GetLeft asks for -1 and
// gets nullopt. Up is yCord + 1.
std::optional<VirtualTile> Neighbour(TileLocation from_, int dx_, int dy_) {
    const TileLocation n(from_.xCord + dx_, from_.yCord + dy_);
    if (!IsOnBoard(n)) return std::nullopt;
    return VirtualTile::At(n);
}
}  // namespace

std::optional<VirtualTile> VirtualTile::GetLeft() const { return Neighbour(location, -1, 0); }
std::optional<VirtualTile> VirtualTile::GetRight() const { return Neighbour(location, 1, 0); }
std::optional<VirtualTile> VirtualTile::GetDown() const { return Neighbour(location, 0, -1); }
std::optional<VirtualTile> VirtualTile::GetUp() const { return Neighbour(location, 0, 1); }

}  // namespace marblix
