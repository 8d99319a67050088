/*
 * Draws a string as textured quads and keeps its rasters between frames. CollectDraw and
 * PreferredSize both fetch the current placement and go through Refresh, which compares a key of
 * text, font, pixel sizes and alignment with the last one and rasterises again when they differ.
 * Rasters are measured in pixels and layout in canvas units, so texture sizes are divided by the
 * placement's scale before use.
 */
#include "platform/widgets/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

namespace {
int Px(float canvasUnits, float scale) { return static_cast<int>(std::lround(canvasUnits * scale)); }
}  // namespace

Text::Key Text::KeyFor(const UiPlacement& p, const Renderer* r) const {
    Key k;
    k.text = text;
    k.font = font;
    k.pixelSize = std::max(1, Px(fontSize, p.scale));
    // A thin outline rounds up to one pixel instead of vanishing.
    k.outline = outlineWidth > 0 ? std::max(1, Px(outlineWidth, p.scale)) : 0;
    // Zero when the width has no influence, so resizing the box of an unwrapped label keeps its
    // raster.
    k.wrapWidth = (wrap || bestFit) ? std::max(1, Px(p.rect.w, p.scale)) : 0;
    k.boxHeight = bestFit ? std::max(1, Px(p.rect.h, p.scale)) : 0;
    k.align = alignment;
    k.bestFit = bestFit;
    k.renderer = r;
    return k;
}

void Text::Refresh(Renderer& r, const UiPlacement& p) {
    Key k = KeyFor(p, &r);
    if (cached_ && k == key_) return;
    cached_ = true;
    // Stored before the test for empty text, so an empty label is remembered too, with no
    // textures.
    key_ = k;
    plain_.reset();
    outlined_.reset();
    outlinePx_ = 0;
    if (k.text.empty()) return;
    // Counts once per refresh, however many shrink steps follow.
    ++rasterCount_;
    TextStyle style;
    style.fontFile = k.font;
    style.pixelSize = k.pixelSize;
    style.wrapWidth = wrap ? k.wrapWidth : 0;
    style.align = k.align;
    plain_ = r.RenderText(style, k.text);
    if (k.bestFit && plain_) {
        // Shrink in a few steps; each step is a raster, and this runs only when the text changes.
        int minPx = std::max(1, Px(minFontSize, p.scale));
        for (int i = 0; i < 8 && plain_ && style.pixelSize > minPx; ++i) {
            float fx = static_cast<float>(k.wrapWidth) / plain_->size().x;
            float fy = static_cast<float>(k.boxHeight) / plain_->size().y;
            float f = std::min(fx, fy);
            if (f >= 1.0f) break;
            // Text 300 px wide at size 40 in a box of 200 gives f = 0.667 and a next size of 26.
            // The floor of 0.5 limits one step, since smaller wrapped text also needs fewer lines
            // than the ratio assumes.
            int next = static_cast<int>(static_cast<float>(style.pixelSize) * std::max(f, 0.5f) * 0.98f);
            // The loop runs only above minPx, so the range is valid and each step loses at least
            // one pixel.
            style.pixelSize = std::clamp(next, minPx, style.pixelSize - 1);
            plain_ = r.RenderText(style, k.text);
        }
    }
    if (k.outline > 0) {
        style.outline = k.outline;
        // The outline widens every line by its two edges: wrapped that much wider, the outlined
        // text breaks where the plain text does (else a line that just fits breaks in the rim).
        if (style.wrapWidth > 0) style.wrapWidth += 2 * k.outline;
        outlined_ = r.RenderText(style, k.text);
        outlinePx_ = k.outline;
    }
}

Vec2 Text::PreferredSize() {
    UiPlacement p = rectTransform()->Placement();
    Renderer* r = Renderer::Current();
    if (!p.valid() || !r) return {};
    Refresh(*r, p);
    const Texture* block = outlined_ ? outlined_.get() : plain_.get();
    if (!block) return {};
    return block->size() / p.scale;
}

void Text::CollectDraw(DrawContext& ctx) {
    UiPlacement p = rectTransform()->Placement(true);
    if (!p.valid()) return;
    Color c = DrawColor(p, color);
    // Leaves before Refresh, so hidden text costs no raster.
    if (c.a <= 0.001f || p.ClippedAway()) return;
    Refresh(ctx.renderer, p);
    if (!plain_) return;
    const Texture* block = outlined_ ? outlined_.get() : plain_.get();
    const Rect& r = p.rect;
    float bw = block->size().x / p.scale, bh = block->size().y / p.scale;
    float x = alignment == TextAlign::Left    ? r.x
              : alignment == TextAlign::Right ? r.x + r.w - bw
                                              : r.x + (r.w - bw) * 0.5f;
    float y = verticalAlignment == VerticalAlign::Bottom ? r.y
              : verticalAlignment == VerticalAlign::Top  ? r.y + r.h - bh
                                                         : r.y + (r.h - bh) * 0.5f;
    // Unrotated and unscaled, one texel lands on one pixel: snap to whole pixels to keep it crisp.
    const Affine& m = p.toScreen;
    if (std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && std::fabs(m.a - p.scale) < 1e-4f &&
        std::fabs(m.d + p.scale) < 1e-4f) {
        // The top left corner on screen; d is negative because canvas y goes up and screen y down.
        // That is also why y is corrected with a minus: at scale 2, an sx of 10.6 moves x by +0.2,
        // while an sy of 10.6 moves y by -0.2.
        float sx = m.a * x + m.tx, sy = m.d * (y + bh) + m.ty;
        x += (std::round(sx) - sx) / p.scale;
        y -= (std::round(sy) - sy) / p.scale;
    }
    auto quad = [&](const Texture* t, float qx, float qy, Color col) {
        const Vec2 texels = t->size();
        AddQuad(ctx, p, {qx, qy, texels.x / p.scale, texels.y / p.scale}, t, {0, 0, texels.x, texels.y}, col);
    };
    auto faded = [&](Color col) {
        // The label's own alpha is multiplied in, so fading the text fades its rim and shadow too.
        Color d = DrawColor(p, col);
        d.a *= color.a;
        return d;
    };
    if (shadowOffset.x != 0 || shadowOffset.y != 0)
        quad(block, x + shadowOffset.x, y + shadowOffset.y, faded(shadowColor));
    if (outlined_) quad(outlined_.get(), x, y, faded(outlineColor));
    // Centres the plain raster in the larger outlined one, so the rim shows evenly around it.
    float px = x + (bw - plain_->size().x / p.scale) * 0.5f, py = y + (bh - plain_->size().y / p.scale) * 0.5f;
    quad(plain_.get(), px, py, c);
}

}  // namespace engine
