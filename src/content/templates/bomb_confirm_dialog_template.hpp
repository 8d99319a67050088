#pragma once
// The template of the bomb offer shown when a Normal board is full.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterBombConfirmDialogTemplate();

}  // namespace marblix
