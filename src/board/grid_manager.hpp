#pragma once
// Owner of the play scene's board: the child object "GameGrid" carries the mode's board controller.
#include "ui/singleton_mono.hpp"

namespace marblix {

class BaseGrid;

class GridManager : public SingletonMono<GridManager> {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr int TWEEN_CAPACITY = 100;

    void Awake() override;
    BaseGrid* GetGrid() const;
};

}  // namespace marblix
