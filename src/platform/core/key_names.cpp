/*
 * Translates between key names and Key values by scanning one constant table from the top, in both
 * directions. A lookup by name may match any row, while a lookup by key stops at the first row
 * holding that key. Row order therefore decides which spelling comes back, and a new alias belongs
 * below the main name.
 */
#include "platform/core/key_names.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct Named {
    Key key;
    std::string_view name;
};

// First the name SDL gives each key, then a few spellings people type.
constexpr std::array kNames{
    Named{Key::Escape, "Escape"},
    Named{Key::Return, "Return"},
    Named{Key::Space, "Space"},
    Named{Key::Backspace, "Backspace"},
    Named{Key::Tab, "Tab"},
    Named{Key::Left, "Left"},
    Named{Key::Right, "Right"},
    Named{Key::Up, "Up"},
    Named{Key::Down, "Down"},
    Named{Key::U, "U"},
    Named{Key::Z, "Z"},
    Named{Key::M, "M"},
    Named{Key::S, "S"},
    Named{Key::Num1, "1"},
    Named{Key::Num2, "2"},
    Named{Key::Num3, "3"},
    Named{Key::Num4, "4"},
    Named{Key::LeftCtrl, "Left Ctrl"},
    Named{Key::RightCtrl, "Right Ctrl"},
    Named{Key::LeftShift, "Left Shift"},
    Named{Key::RightShift, "Right Shift"},
    Named{Key::PageUp, "PageUp"},
    Named{Key::PageDown, "PageDown"},
    Named{Key::Escape, "AC Back"},
    Named{Key::Return, "Keypad Enter"},
    Named{Key::Num1, "Keypad 1"},
    Named{Key::Num2, "Keypad 2"},
    Named{Key::Num3, "Keypad 3"},
    Named{Key::Num4, "Keypad 4"},
    Named{Key::Escape, "Esc"},
    Named{Key::Return, "Enter"},
    Named{Key::LeftCtrl, "Ctrl"},
    Named{Key::LeftCtrl, "LCtrl"},
    Named{Key::RightCtrl, "RCtrl"},
    Named{Key::LeftShift, "Shift"},
};

// Lengths are compared first, so the loop can index both views with one counter. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& n : kNames)
        if (SameName(n.name, name)) return n.key;
    return std::nullopt;
}

// Escape has three rows, and the scan returns "Escape" because it stands above "AC Back" and
// "Esc". A value without a row, such as Key::Count, gives "Unknown", which KeyFromName does not
// turn back into a key.
std::string_view KeyName(Key key) {
    for (const auto& n : kNames)
        if (n.key == key) return n.name;
    return "Unknown";
}

}  // namespace engine
