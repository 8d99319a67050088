#pragma once
// The Home screen's widgets on their own canvas: background, player badge and coins, the title
// over its emblem, the mode carousel with its arrows, the shop / ranking / social / info buttons
// and the busy indicator, wired to GUIManager_Home.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace marblix {

engine::GameObject* BuildHomeScreen(engine::World& world_);

}  // namespace marblix
