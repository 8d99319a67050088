#pragma once
// Templates of the play scene: the cell, the ball and the effects, under "Prefabs/Board/..." and
// "Prefabs/Effects/...", and the lists of the scene's ResourcesManager.
#include <vector>

#include "content/kit/template_registration.hpp"
#include "presentation/resources_manager.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace marblix {

class BoardCursor;

// One row per effect: which it is, where its template is registered and what builds it. Adding an
// effect is adding its EffectName and its row.
struct EffectRow {
    EffectName name;
    const char* path;
    TemplateBuilder build;
};
const std::vector<EffectRow>& EffectTable();

// Registers the templates once; later calls do nothing.
void RegisterBoardTemplates();

// The keyboard and gamepad cursor, as a child of the board object.
BoardCursor* BuildBoardCursor(engine::World& world_, engine::GameObject& grid_);

// Fills the manager's template lists and rasterises the ball sprites for the current screen.
void FillResources(ResourcesManager& resources_);

}  // namespace marblix
