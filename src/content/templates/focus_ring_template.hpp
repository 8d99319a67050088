#pragma once
// The dialogs' focus ring: its own canvas above dialogs and popups, with the ring picture.
namespace engine {
class World;
}

namespace marblix {

// Places the ring once; later calls (and later scenes) keep the first one.
void InstallFocusRing(engine::World& world_);

}  // namespace marblix
