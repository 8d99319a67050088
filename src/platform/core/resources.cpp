/*
 * Keeps a path-to-template map for building object trees, plus a separate set of the paths loaded
 * since the last unload. Load hands out a pointer into the map, and Instantiate runs that
 * template's builder against the current world. Unloading empties only the set, so templates stay
 * registered.
 */
#include "platform/core/resources.hpp"

#include <map>
#include <set>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/svg_library.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {
// Created on first call, so registering from another file's static initialiser works whatever the
// initialisation order.
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> r;
    return r;
}
std::set<std::string>& Loaded() {
    static std::set<std::string> l;
    return l;
}
}  // namespace

void Resources::Register(const std::string& path, std::function<GameObject*(World&, GameObject*)> build) {
    // Registering a path again overwrites the entry in place; pointers from an earlier Load stay
    // valid and see the new builder.
    Registry()[path] = Template{path, std::move(build)};
}

bool Resources::Exists(const std::string& path) { return Registry().count(path) > 0; }

const Template* Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("[Resources] No template at ---> " + path);
        return nullptr;
    }
    Loaded().insert(path);
    return &it->second;
}

GameObject* Resources::Instantiate(const Template* t, GameObject* parent) {
    World* w = World::Current();
    if (!t || !w || !t->build) return nullptr;
    return t->build(*w, parent);
}

GameObject* Resources::Instantiate(const Template* t, Vec3 worldPosition, GameObject* parent) {
    GameObject* o = Instantiate(t, parent);
    // The position is applied after the builder has run, so it replaces any position the builder
    // gave the root.
    if (o) o->transform().SetPosition(worldPosition);
    return o;
}

std::size_t Resources::UnloadUnusedAssets() {
    Loaded().clear();
    return SvgLibrary::ReleaseUnused();
}

std::size_t Resources::LoadedCount() { return Loaded().size(); }

}  // namespace engine
