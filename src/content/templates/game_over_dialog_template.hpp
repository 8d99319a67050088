#pragma once
// The template of the game-over dialog: score, best, coins, the double-coins offer and the ways on.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterGameOverDialogTemplate();

}  // namespace marblix
