#pragma once
// Templates (prefabs) are builder functions registered under a resource path
// ("Prefabs/GUI/Dialogs/ShopDialog"); instantiating one builds a fresh object tree.
#include <functional>
#include <string>

#include "platform/core/math.hpp"

namespace engine {

class GameObject;
class World;

struct Template {
    std::string path;
    std::function<GameObject*(World&, GameObject* parent)> build;
};

class Resources {
public:
    static void Register(const std::string& path, std::function<GameObject*(World&, GameObject* parent)> build);
    static bool Exists(const std::string& path);
    // Logs an error and returns none for an unknown path.
    static const Template* Load(const std::string& path);
    static GameObject* Instantiate(const Template* t, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Template* t, Vec3 worldPosition, GameObject* parent = nullptr);
    // Forgets templates loaded since the last call and drops pictures nobody shows any more.
    static std::size_t UnloadUnusedAssets();
    static std::size_t LoadedCount();
};

}  // namespace engine
