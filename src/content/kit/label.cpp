/*
 * Creates text objects from a LabelLook. The Add functions make a child node, placed or stretched,
 * and hand it to ShowLabel, which adds the Text component and copies the look into it. A new field
 * in LabelLook therefore has no effect until ShowLabel copies it too.
 */
#include "content/kit/label.hpp"

#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

LabelLook SoftLook(float fontSize, engine::TextAlign alignment) {
    // Fields left out here, the text colour and the outline colour, keep the defaults of
    // LabelLook. With bestFit off the font size is used as given, and long text wraps instead of
    // shrinking.
    return {.fontSize = fontSize,
            .alignment = alignment,
            .bestFit = false,
            .wrap = true,
            .outlineWidth = 0,
            .shadowOffset = {0, -2},
            .shadowColor = {0.03f, 0.01f, 0.12f, 0.55f}};
}

// Adds a new Text on each call, so it is meant to run once per object; change the returned
// component to alter the label later.
engine::Text* ShowLabel(engine::GameObject* o, const std::string& text, const LabelLook& look) {
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = look.fontSize;
    label->color = look.color;
    label->alignment = look.alignment;
    label->bestFit = look.bestFit;
    label->wrap = look.wrap;
    label->outlineWidth = look.outlineWidth;
    label->outlineColor = look.outlineColor;
    label->shadowOffset = look.shadowOffset;
    label->shadowColor = look.shadowColor;
    return label;
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, const LabelLook& look) {
    return ShowLabel(UiNode(parent, name, centre, size), text, look);
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, float fontSize) {
    return AddLabel(parent, name, text, centre, size, LabelLook{.fontSize = fontSize});
}

engine::Text* AddFillingLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                              const LabelLook& look) {
    engine::GameObject* o = UiNode(parent, name);
    // Stretched instead of sized, so the caller has no measures to keep in step with the parent.
    RectOf(o)->Stretch();
    return ShowLabel(o, text, look);
}

}  // namespace marblix
