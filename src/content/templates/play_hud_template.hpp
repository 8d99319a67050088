#pragma once
// The play screen's HUD, built on its own canvas over the board:
//
//   HUD                   canvas + GUIManager_Main
//     TopBar              score wheels, next colours, coin counter, settings button
//       SettingBtn        opens the pause dialog
//       ScoreBoard        ScoreBoard with the six wheels "ScoreDigit0" (ones) .. "ScoreDigit5"
//       NextColors        the tray with "Next0".."Next2" (each with a "Symbol")
//       CoinBoard         the counter plate with "CoinHole" and "Value"
//     TimerBar            (Arcade only) the countdown groove; its "TimerFG" is the horizontal fill
//     BottomBar           "UndoBtn", "HammerBtn", "BombBtn", "TNTBtn", each with "Icon", "Count", "Price"
//     SettingBoard        SettingBoard: "ToggleBtn" and the slide-out "BG" with "MusicBtn"/"SoundBtn"
#include "ui/game_services.hpp"
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace marblix {

class GUIManager_Main;

struct PlayHudOptions {
    // The board's root object, moved up to make room for the banner.
    engine::GameObject* grid = nullptr;
    // Adds the countdown bar "TimerBar" (with its fill "TimerFG") under the top bar.
    bool arcade = false;
    // The scene's services, for the HUD and the items on its bar.
    GameServices services;
};

// Names the Arcade countdown looks for.
inline constexpr const char* kTimerBarName = "TimerBar";
inline constexpr const char* kTimerFillPath = "TimerBar/TimerFG";

GUIManager_Main* BuildPlayHud(engine::World& world, const PlayHudOptions& options = {});

}  // namespace marblix
