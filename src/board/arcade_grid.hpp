#pragma once
// The Arcade mode's board: a 120-second countdown that vanished groups wind back; a full board or
// the end of the time ends the game at once, without a bomb offer. Its saved game keeps the time.
#include "board/base_grid.hpp"

namespace marblix {

class ArcadeTimer;

class ArcadeGrid : public BaseGrid {
public:
    // The clock whose bar shows the time given back (set by the play scene's builder).
    engine::Handle<ArcadeTimer> timer;

    void GameOver() override;
    void BonusAfterMatch(const TurnResult& result_) override;
};

}  // namespace marblix
