#pragma once
// The template of the quit confirmation on the Home screen.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterQuitConfirmDialogTemplate();

}  // namespace marblix
