#include "rules/board_types.hpp"

#include <ostream>

namespace marblix {

std::string_view ToString(GameMode mode_) {
    switch (mode_) {
        case GameMode::Normal: return "Normal";
        case GameMode::Arcade: return "Arcade";
        default: return "None";
    }
}

char ColorLetter(ItemColor color_) {
    constexpr std::string_view letters = "GBRPYO";
    const int c = static_cast<int>(color_);
    return c >= 0 && c < kColorCount ? letters[static_cast<std::size_t>(c)] : '?';
}

std::ostream& operator<<(std::ostream& out_, TileLocation location_) {
    return out_ << location_.xCord << ',' << location_.yCord;
}

}  // namespace marblix
