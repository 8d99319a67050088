/*
 * Records snapshots of cells around one move and can spawn the destroyed balls again from them.
 * The snapshots are values, so they keep the old size and colour after the live cells change.
 */
#include "board/move_tracker.hpp"

#include <algorithm>

#include "board/base_tile.hpp"

namespace marblix {

void MoveTracker::SetPath(const std::vector<engine::Vec3>& path_) {
    // Appends before reversing the whole list, so path must be empty on entry: a second call would
    // reverse the earlier route again.
    path.insert(path.end(), path_.begin(), path_.end());
    std::reverse(path.begin(), path.end());
}

void MoveTracker::SetStart(const BaseTile& tile_) { startTile = VirtualTile(tile_); }
void MoveTracker::SetEnd(const BaseTile& tile_) { endTile = VirtualTile(tile_); }

void MoveTracker::SetBigs(const std::vector<BaseTile*>& bigs_) {
    for (const BaseTile* t : bigs_)
        if (t) bigList.emplace_back(*t);
}

void MoveTracker::SetSmalls(const std::vector<BaseTile*>& smalls_) {
    for (const BaseTile* t : smalls_) {
        if (!t) continue;
        VirtualTile snap(*t);
        snap.itemState = ItemState::None;
        smallList.push_back(snap);
    }
}

void MoveTracker::AddDestroyeds(const BaseTile& destroyeds_) {
    VirtualTile snap(destroyeds_);
    // Size is part of the match, so one cell can be listed once as Half and once as Full.
    const bool known = std::any_of(destroyedList.begin(), destroyedList.end(), [&](const VirtualTile& d) {
        return d.location.xCord == snap.location.xCord && d.location.yCord == snap.location.yCord &&
               d.itemState == snap.itemState;
    });
    if (!known) destroyedList.push_back(snap);
}

namespace {
// Restores one size per call, which lets the caller choose the order; cells that no longer resolve
// are skipped.
void Restore(const std::vector<VirtualTile>& list_, ItemState which_) {
    for (const VirtualTile& d : list_)
        if (d.itemState == which_)
            if (BaseTile* tile = d.GetRealTile()) tile->SpawnItem(which_ == ItemState::Half, d.color);
}
}  // namespace

void MoveTracker::RestoreDestroyedsFull() const { Restore(destroyedList, ItemState::Full); }
void MoveTracker::RestoreDestroyedsHalf() const { Restore(destroyedList, ItemState::Half); }

}  // namespace marblix
