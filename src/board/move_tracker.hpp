#pragma once
// What one move changed, kept so that the move can be taken back.
#include <vector>

#include "board/virtual_tile.hpp"
#include "platform/core/math.hpp"

namespace marblix {

class BaseTile;

class MoveTracker {
public:
    std::vector<engine::Vec3> path;        // the route reversed: destination first, first step last
    VirtualTile startTile;                 // the start cell when the move began (the moved ball)
    VirtualTile endTile;                   // the destination when the move began (empty or a Half ball)
    std::vector<VirtualTile> bigList;      // announced cells when the move began (they grew after it)
    std::vector<VirtualTile> smallList;    // cells announced after the move, recorded as empty
    std::vector<VirtualTile> destroyedList;  // balls the move destroyed, each once

    void SetPath(const std::vector<engine::Vec3>& path_);
    void SetStart(const BaseTile& tile_);
    void SetEnd(const BaseTile& tile_);
    void SetBigs(const std::vector<BaseTile*>& bigs_);
    void SetSmalls(const std::vector<BaseTile*>& smalls_);
    void AddDestroyeds(const BaseTile& destroyeds_);
    void RestoreDestroyedsFull() const;
    void RestoreDestroyedsHalf() const;
};

}  // namespace marblix
