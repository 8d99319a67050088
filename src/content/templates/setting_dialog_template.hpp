#pragma once
// The template of the pause menu: music and sound switches, Resume, Replay and Home.
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterSettingDialogTemplate();

}  // namespace marblix
