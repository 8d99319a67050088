#pragma once
// Scenes are builder functions registered by name; a load takes effect at the start of the next frame.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    static void Alias(const std::string& alias, const std::string& target);

    // Queue a load of a registered scene; returns false for an unknown name.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    // World side.
    static std::optional<std::string> TakePending();
    static bool HasPending();
    static const Builder* Find(const std::string& name);
    static void SetActive(const std::string& name);
    static void ResetForWorld();

private:
    static std::map<std::string, Builder>& Registry();
    static std::map<std::string, std::string>& Aliases();
};

}  // namespace engine
