#pragma once
// The template of the how-to-play pages (Home's INFO, the pause menu's "?", `--scene HowToPlay`).
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterHowToPlayDialogTemplate();

}  // namespace marblix
