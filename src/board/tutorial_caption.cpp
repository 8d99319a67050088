#include "board/tutorial_caption.hpp"

#include <string>

#include "board/grid_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

void TutorialCaption::Update() {
    const GridManager* manager = grids.Get();
    const BaseGrid* grid = manager ? manager->GetGrid() : nullptr;
    int step = -1;
    if (grid && grid->isTutorial() && grid->currentStep() >= 0 && grid->currentStep() < BaseGrid::TUTORIAL_LAST_STEP)
        step = grid->currentStep();
    if (step == _shownStep) return;
    _shownStep = step;
    engine::Text* t = label.Get();
    if (!t) return;
    t->gameObject().SetActive(step >= 0);
    if (step >= 0) t->text = std::string(kLines[static_cast<std::size_t>(step)]);
}

}  // namespace marblix
