#pragma once
// A sprite (or, without one, a solid rectangle in its colour) stretched over its rectangle, with
// optional partial fill (bars, timers), kept aspect, or nine-slice borders for panels.
#include "platform/render/sprite.hpp"
#include "platform/widgets/graphic.hpp"

namespace engine {

enum class ImageType { Simple, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fixed edges of a sliced image, in the sprite's native units (canvas units at native size).
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Image : public Graphic {
public:
    SpritePtr sprite;
    SpritePtr overrideSprite;  // shown instead of `sprite` while set
    ImageType type = ImageType::Simple;
    SliceBorder border;      // used by Sliced
    bool fillCenter = true;  // Sliced: draw the middle piece

    // Below 1 only part of the image is drawn (Simple images).
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial360: where the sweep starts, 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // Radial360

    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    // The sprite's size in canvas units: texels scaled by 100 / pixelsPerUnit.
    Vec2 NativeSize() const;
    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    void CollectDraw(DrawContext& ctx) override;

private:
    void DrawSliced(DrawContext& ctx, const UiPlacement& p, Rect r, const Sprite* s, Color c);
    void DrawRadial(DrawContext& ctx, const UiPlacement& p, Rect r, const Sprite* s, Color c);
};

}  // namespace engine
