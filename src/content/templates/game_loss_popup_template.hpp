#pragma once
// The template of the question asked before a game in play is lost (GameLossPopup).
namespace marblix {

// Registers the template under its resource path below "Prefabs/GUI/"; later calls do nothing.
void RegisterGameLossPopupTemplate();

}  // namespace marblix
