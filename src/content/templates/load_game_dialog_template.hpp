#pragma once
// The template of the "resume your game?" question on the Home screen.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterLoadGameDialogTemplate();

}  // namespace marblix
