#pragma once
// Keeps scene objects alive across scene loads, once each: a second object of a name already kept
// is destroyed as soon as it is made.
//
// What persists in this game: one root object "GlobalData" carries the managers whose work
// outlives a scene change: GameManager (mode and resume flag cross from Home to play),
// TransitionView (its fade-out plays over the next scene), DataManager (one player record per run),
// AudioManager (music keeps playing), and the service, advert and social managers
// (NetworkApiManager, AdsManager, FacebookManager), whose HTTP answers and SDK callbacks may arrive
// after the scene that asked is gone. The game scenes place them (content/scenes/scene_managers.hpp)
// and each calls KeepAcrossScenes(*this) in its Awake.
// Dialogs, popups, the HUD, the Home screen manager and the board belong to their scene.
#include <map>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace marblix {

class GlobalData : public engine::Component {
public:
    // Name -> the kept object. Never cleared; an entry whose object has gone no longer counts.
    static std::map<std::string, engine::Handle<engine::GameObject>> cache;

    void Awake() override;

    // Whether a live object is kept under this name.
    static bool IsKept(const std::string& name);

    // For scene builders: a root object of this name carrying GlobalData, or none when one is
    // already kept (the new copy is destroyed then). Add children only when this returns an object.
    static engine::GameObject* Place(engine::World& world, const std::string& name);
};

// The name of the shared persistent root.
inline constexpr const char* kGlobalRootName = "GlobalData";

// The shared persistent root, made on first use.
engine::GameObject* GlobalRoot();

// Moves the component's object under the shared persistent root (for managers, from Awake).
// When a component of the same type is kept there already, this object is destroyed instead and
// the answer is false: the caller's Awake should stop.
bool KeepAcrossScenes(engine::Component& c);

}  // namespace marblix
