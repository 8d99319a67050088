#pragma once
// One short line for each step of the guided first game, saying what to do, just above the board;
// it goes when the guided game ends.
#include <array>
#include <string_view>

#include "board/base_grid.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class Text;
}

namespace marblix {

class GridManager;

class TutorialCaption : public engine::Component {
public:
    static constexpr std::array<std::string_view, BaseGrid::TUTORIAL_LAST_STEP> kLines{
        "Tap the ball the hand points at",
        "Now tap the cell: five in a line vanish",
        "Tap the next ball",
        "Move it in for another line of five",
        "One more ball: tap it",
        "Make a line of six for extra points",
    };

    engine::Handle<engine::Text> label;
    engine::Handle<GridManager> grids;  // the scene's board, which the HUD's builder hands it

    void Update() override;
    // The step whose line shows, or -1.
    int shownStep() const { return _shownStep; }

private:
    int _shownStep = -2;  // -2: not looked yet; -1: no line
};

}  // namespace marblix
