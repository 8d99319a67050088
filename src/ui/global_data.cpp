/*
 * Keeps one object per name, and one manager per component type, across scene loads. An object
 * carrying GlobalData enters itself in the cache as it wakes; GlobalRoot finds the shared root
 * there or makes it through Place, and KeepAcrossScenes hangs a manager's object under that root.
 */
#include "ui/global_data.hpp"

#include <typeinfo>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"

namespace marblix {

std::map<std::string, engine::Handle<engine::GameObject>> GlobalData::cache;

bool GlobalData::IsKept(const std::string& name) {
    auto it = cache.find(name);
    return it != cache.end() && it->second.Get() != nullptr;
}

void GlobalData::Awake() {
    engine::GameObject& obj = gameObject();
    engine::DontDestroyOnLoad(&obj);
    // The entry may already point at this very object, which must not destroy itself as its own
    // duplicate.
    if (IsKept(obj.name) && cache[obj.name].Get() != &obj) {
        engine::Log::Info("Object [" + obj.name + "] exists. Destroy new one");
        world().Destroy(&obj);
        return;
    }
    // A dead entry (its world or object is gone) is simply replaced.
    cache[obj.name] = engine::Handle<engine::GameObject>(&obj);
}

engine::GameObject* GlobalData::Place(engine::World& world, const std::string& name) {
    engine::GameObject* obj = world.CreateObject(name);
    obj->AddComponent<GlobalData>();
    // The duplicate check runs in Awake, so the new object may already be marked destroyed here.
    return obj->IsDestroyed() ? nullptr : obj;
}

engine::GameObject* GlobalRoot() {
    if (auto it = GlobalData::cache.find(kGlobalRootName); it != GlobalData::cache.end())
        if (engine::GameObject* root = it->second.Get()) return root;
    engine::World* w = engine::World::Current();
    return w ? GlobalData::Place(*w, kGlobalRootName) : nullptr;
}

bool KeepAcrossScenes(engine::Component& c) {
    engine::GameObject& obj = c.gameObject();
    engine::GameObject* root = GlobalRoot();
    // With no world there is no root to move under: the object stays put and its Awake goes on.
    if (!root) return true;
    if (&obj == root || obj.parent() == root) return true;
    for (const auto& child : root->children()) {
        if (child->IsDestroyed() || child.get() == &obj) continue;
        for (const auto& owned : child->components()) {
            const engine::Component& other = *owned;
            // typeid compares the actual classes, so a derived manager does not count as a
            // duplicate of its base.
            if (!other.IsDestroyed() && typeid(other) == typeid(c)) {
                engine::Log::Info("Object [" + obj.name + "] exists. Destroy new one");
                c.world().Destroy(&obj);
                return false;
            }
        }
    }
    obj.SetParent(root, false);
    return true;
}

}  // namespace marblix
