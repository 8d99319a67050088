/*
 * Builds both buttons the same way: a node under the parent, a background picture that takes taps,
 * the Button component, then a label or glyph on top. Measures are given in the art's own pixels
 * and multiplied by one factor, so the parts keep their proportions at any size.
 */
#include "content/kit/buttons.hpp"

#include "content/kit/label.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"

namespace marblix {

namespace {

const char* PillArt(PillColor c) {
    switch (c) {
        case PillColor::Green: return "btn_pill_green";
        case PillColor::Orange: return "btn_pill_orange";
        case PillColor::Blue: return "btn_pill_blue";
        case PillColor::Grey: return "btn_pill_grey";
    }
    // Reached only by a value outside the enum; a new colour without a case here would come out
    // green.
    return "btn_pill_green";
}

const char* RoundArt(PillColor c) {
    switch (c) {
        case PillColor::Green: return "btn_round_green";
        case PillColor::Orange: return "btn_round_orange";
        case PillColor::Blue: return "btn_round_blue";
        case PillColor::Grey: return "btn_round_grey";
    }
    return "btn_round_green";
}

}  // namespace

engine::Button* AddPillButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                              PillColor color, engine::Vec2 centre, float width) {
    const engine::Vec2 art{300, 110};
    // The default width of 260 gives k of about 0.867 and a height of about 95.
    const float k = width / art.x;
    const engine::Vec2 size{art.x * k, art.y * k};
    engine::GameObject* o = UiNode(parent, name, centre, size);
    // The last argument makes the picture a raycast target; pictures let taps through by default,
    // and the button would get none.
    ShowPicture(o, PillArt(color), size, true);
    auto* button = o->AddComponent<engine::Button>();
    // The label sits on the face (centre (150, 48) of the art), not on the shadow below it.
    AddLabel(o, "Label", label, {150 * k, 48 * k}, {250 * k, 70 * k}, 40 * k);
    return button;
}

engine::Button* AddRoundIconButton(engine::GameObject* parent, const std::string& name, const std::string& glyph,
                                   PillColor color, engine::Vec2 centre, float size) {
    const float k = size / 120.0f;
    engine::GameObject* o = UiNode(parent, name, centre, {size, size});
    ShowPicture(o, RoundArt(color), {size, size}, true);
    auto* button = o->AddComponent<engine::Button>();
    // At the default size of 96, k is 0.8, so the glyph is 51.2 across and centred at (48, 44.8),
    // slightly above the middle, to sit on the face.
    AddPicture(o, "Icon", glyph, {60 * k, 56 * k}, {64 * k, 64 * k});
    return button;
}

}  // namespace marblix
