#pragma once
// The game's services as a scene hands them to its views, its board and its items: the mode and
// state of play, the player record and its sync, the service client, adverts, social, audio cues,
// the scene's dialog and popup layers, and in the play scene its board and HUD. Built where the scene places its
// managers (content/scenes/scene_managers.hpp) and given to whoever needs them when the scene is built.
//
// Each member is a handle: empty where the scene (or a test's part of one) has no such manager, and
// empty again once the manager is gone, so the type says it may be empty and a reader checks it.
// Only the names are known here; a user includes the manager it talks to.
#include "platform/core/handle.hpp"

namespace marblix {

class GameManager;
class DataManager;
class NetworkApiManager;
class AdsManager;
class FacebookManager;
class AudioManager;
class DialogManager;
class PopupManager;
class GridManager;
class GUIManager_Main;

struct GameServices {
    engine::Handle<GameManager> game;
    engine::Handle<DataManager> record;
    engine::Handle<NetworkApiManager> client;
    engine::Handle<AdsManager> adverts;
    engine::Handle<FacebookManager> social;
    engine::Handle<AudioManager> audio;
    engine::Handle<DialogManager> dialogs;
    engine::Handle<PopupManager> popups;
    // The play scene's board and HUD, for the views shown over them; empty in other scenes.
    engine::Handle<GridManager> grids;
    engine::Handle<GUIManager_Main> hud;
};

}  // namespace marblix
