#pragma once
// Key names as SDL spells them ("Escape", "Return", "Left Ctrl", "U"), matched without regard to case.
#include <optional>
#include <string_view>

#include "platform/core/input.hpp"

namespace engine {

// The engine key a name stands for; none when the engine reads no such key.
std::optional<Key> KeyFromName(std::string_view name);
// SDL's name of an engine key.
std::string_view KeyName(Key key);

}  // namespace engine
