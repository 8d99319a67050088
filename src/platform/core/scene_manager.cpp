/*
 * Maps scene names and aliases to builders and holds at most one queued load. LoadScene only
 * checks and stores the name; the world side collects it with TakePending, finds the builder and
 * reports the result through SetActive. The queue and the active name are shared by the whole
 * process.
 */
#include "platform/core/scene_manager.hpp"

#include <utility>

#include "platform/sys/log.hpp"

namespace engine {

namespace {
std::optional<std::string> pending;
std::string active;
}  // namespace

std::map<std::string, SceneManager::Builder>& SceneManager::Registry() {
    static std::map<std::string, Builder> r;
    return r;
}
std::map<std::string, std::string>& SceneManager::Aliases() {
    static std::map<std::string, std::string> a;
    return a;
}

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
void SceneManager::Alias(const std::string& alias, const std::string& target) { Aliases()[alias] = target; }
bool SceneManager::Exists(const std::string& name) { return Find(name) != nullptr; }

// Registered names win over aliases, and an alias is followed one step only: if a points to b and
// b is itself just an alias, a is not found.
const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it != r.end()) return &it->second;
    auto a = Aliases().find(name);
    if (a != Aliases().end()) {
        it = r.find(a->second);
        if (it != r.end()) return &it->second;
    }
    return nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Find(name)) {
        Log::Error("[SceneManager] Unknown scene ---> " + name);
        return false;
    }
    // A second request before the first is taken replaces it, so the last one wins.
    pending = name;
    return true;
}
const std::string& SceneManager::ActiveSceneName() { return active; }
// Reads and empties the queue in one step, so a request is handed out once.
std::optional<std::string> SceneManager::TakePending() { return std::exchange(pending, std::nullopt); }
bool SceneManager::HasPending() { return pending.has_value(); }
void SceneManager::SetActive(const std::string& name) { active = name; }
// Registered scenes and aliases are kept, so the next world can load them without registering
// again.
void SceneManager::ResetForWorld() {
    pending.reset();
    active.clear();
}

}  // namespace engine
