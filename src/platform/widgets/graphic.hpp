#pragma once
// Base of everything a canvas shows: a colour, whether the pointer can land on it, and quad helpers.
#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/render/drawable.hpp"
#include "platform/widgets/ui_placement.hpp"

namespace engine {

class RectTransform;
class Texture;

class Graphic : public Component, public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Awake() override;  // makes sure the object has a RectTransform
    RectTransform* rectTransform() const;

    Drawable* AsDrawable() override { return this; }

    // Whether a press at this screen point (origin bottom-left) lands here, given the placement.
    virtual bool HitTest(Vec2 screen, const UiPlacement& placement) const;

protected:
    // The colour to draw with: own colour, the button states above, the canvas groups' alpha.
    Color DrawColor(const UiPlacement& p, Color c) const;
    // A quad over `local` (local units); src in texels of `texture` (none: solid colour).
    static void AddQuad(DrawContext& ctx, const UiPlacement& p, Rect local, const Texture* texture, Rect src, Color c);
    // A right triangle with its legs along the axes, the right angle at `corner`; `alongX` shares
    // corner's y, `alongY` its x. uv maps local points to texels (affine).
    struct TexelMap {
        float ox = 0, oy = 0, sx = 1, sy = 1;  // texel = (o + s * local)
    };
    static void AddRightTriangle(DrawContext& ctx, const UiPlacement& p, Vec2 corner, Vec2 alongX, Vec2 alongY,
                                 const Texture* texture, const TexelMap& uv, Color c);

private:
    mutable Handle<RectTransform> rt_;
};

}  // namespace engine
