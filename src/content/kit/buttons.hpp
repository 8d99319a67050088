#pragma once
// The game's two buttons: the pill with a label and the round one with a white glyph, in one set of
// colours. Centres as in ui_node.hpp.
#include <string>

#include "platform/core/math.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace marblix {

enum class PillColor { Green, Orange, Blue, Grey };

// A 300 x 110 pill button (scaled to `width`) with a centred label named "Label".
engine::Button* AddPillButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                              PillColor color, engine::Vec2 centre, float width = 260);
// A round button with a white glyph (icon_*.svg) named "Icon" at its centre; `size` is its diameter.
engine::Button* AddRoundIconButton(engine::GameObject* parent, const std::string& name, const std::string& glyph,
                                   PillColor color, engine::Vec2 centre, float size = 96);

}  // namespace marblix
