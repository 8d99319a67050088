#pragma once
// Templates of the play scene: the cell, the ball and the effects, under "Prefabs/Board/..." and
// "Prefabs/Effects/...", and the lists of the scene's ResourcesManager.
namespace marblix {

class ResourcesManager;

// Registers the templates once; later calls do nothing.
void RegisterBoardTemplates();

// Fills the manager's template lists and rasterises the ball sprites for the current screen.
void FillResources(ResourcesManager& resources_);

}  // namespace marblix
