#pragma once
// Base of the game's managers: one live instance per type. Looking one up never makes one: the
// scene builders place the managers their scene needs (Place), and a lookup where none lives
// answers none.
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "ui/maybe.hpp"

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
    // The stored instance while its object lives; else an active one in the loaded scenes; else
    // none. A stored instance whose object was destroyed counts as unset, so after a scene change
    // the next lookup finds the new scene's one. The answer says it may be none (Maybe); a part a
    // scene builds is handed its managers (GameServices) instead.
    static Maybe<T> instance() { return Maybe<T>(Find()); }
    // For scene builders: the live instance, or a new object "[@TypeName]" carrying a T (whose
    // Awake runs at once). A lasting manager's Awake may move the new object under the kept root.
    static T& Place(engine::World& world) {
        if (T* t = Find()) return *t;
        T* made = world.CreateObject("[@" + ShortTypeName<T>() + "]")->template AddComponent<T>();
        _stored.Reset(made);
        return *made;
    }
    static bool IsInstanceValid() { return _stored.Get() != nullptr; }

private:
    static T* Find() {
        if (T* t = _stored.Get()) return t;
        engine::World* w = engine::World::Current();
        if (!w) return nullptr;
        T* found = w->FindObjectOfType<T>();
        if (found) _stored.Reset(found);
        return found;
    }
    static inline engine::Handle<T> _stored;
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
