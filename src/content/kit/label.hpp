#pragma once
// Text on the canvas in the house look: one line, shrunk to fit its rectangle, a thin dark outline
// and a drop shadow. A look names what a kind of label changes from that.
#include <string>

#include "platform/core/math.hpp"
#include "platform/render/text_style.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace marblix {

struct LabelLook {
    float fontSize = 36;
    engine::Color color = engine::Color::White();
    engine::TextAlign alignment = engine::TextAlign::Center;
    bool bestFit = true;
    bool wrap = false;
    float outlineWidth = 2;
    engine::Color outlineColor{0, 0, 0, 0.6f};
    engine::Vec2 shadowOffset{0, -3};
    engine::Color shadowColor{0, 0, 0, 0.45f};
};

// The showcase scenes' look: wrapped, no outline, a soft purple shadow.
LabelLook SoftLook(float fontSize, engine::TextAlign alignment = engine::TextAlign::Center);

// The text shown by the object itself.
engine::Text* ShowLabel(engine::GameObject* o, const std::string& text, const LabelLook& look);
// A child of `parent` at `centre`, `size` (see ui_node.hpp), showing the text.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, const LabelLook& look);
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, float fontSize = 36);
// A child filling `parent`, showing the text.
engine::Text* AddFillingLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                              const LabelLook& look);

}  // namespace marblix
