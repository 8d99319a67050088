#pragma once
// Base of the game's managers: one live instance per type, found or made on first use.
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace marblix {

// The unqualified name of T, e.g. "GameManager".
template <class T>
std::string ShortTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return "Object";
    start += 4;
    auto end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    if (auto colon = full.rfind("::"); colon != std::string_view::npos) full = full.substr(colon + 2);
    return std::string(full);
}

template <class T>
class SingletonMono : public engine::Component {
public:
    // The stored instance while its object lives; else an active one in the loaded scenes;
    // else a new object "[@TypeName]" carrying a T.
    static T* instance() {
        if (T* t = stored_.Get()) return t;
        engine::World* w = engine::World::Current();
        if (!w) return nullptr;
        if (T* found = w->FindObjectOfType<T>()) {
            stored_.Reset(found);
            return found;
        }
        engine::GameObject* obj = w->CreateObject("[@" + ShortTypeName<T>() + "]");
        T* made = obj->AddComponent<T>();
        stored_.Reset(made);
        return made;
    }
    static bool IsInstanceValid() { return stored_.Get() != nullptr; }

private:
    static inline engine::Handle<T> stored_;
};

// Plain-object counterpart: made with T's default constructor on first use.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T t;
        return t;
    }
};

}  // namespace marblix
