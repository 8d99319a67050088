#include "platform/widgets/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/widgets/rect_transform.hpp"

namespace engine {

namespace {
// Texel coordinates for local points of the rectangle `r` showing the sprite rectangle `sr`.
struct Map {
    float ox, oy, sx, sy;
    Rect Src(Rect q) const { return {ox + sx * q.x, oy + sy * (q.y + q.h), sx * q.w, -sy * q.h}; }
};
Map MapFor(Rect r, Rect sr) {
    float sx = r.w != 0 ? sr.w / r.w : 0, sy = r.h != 0 ? -sr.h / r.h : 0;
    return {sr.x - r.x * sx, sr.y + sr.h - r.y * sy, sx, sy};
}
Rect Between(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

Vec2 Image::NativeSize() const {
    const Sprite* s = activeSprite();
    if (!s) return {};
    float k = s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f;
    return {s->rect.w * k, s->rect.h * k};
}

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    RectTransform* rt = rectTransform();
    Vec2 n = NativeSize();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = n;
}

void Image::CollectDraw(DrawContext& ctx) {
    UiPlacement p = rectTransform()->Placement(true);
    if (!p.valid()) return;
    Color c = DrawColor(p, color);
    if (c.a <= 0.001f || p.ClippedAway()) return;
    const Sprite* s = activeSprite();
    if (s && !s->texture) return;  // the picture is not there (yet)
    Rect r = p.rect;
    if (preserveAspect && s && s->rect.w > 0 && s->rect.h > 0 && r.w > 0 && r.h > 0) {
        float aspect = s->rect.w / s->rect.h;
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    if (type == ImageType::Sliced && s) {
        DrawSliced(ctx, p, r, s, c);
        return;
    }
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (f < 1 && fillMethod == FillMethod::Radial360) {
        DrawRadial(ctx, p, r, s, c);
        return;
    }
    Rect q = r;
    if (f < 1 && fillMethod == FillMethod::Horizontal) {
        q.w = r.w * f;
        if (fillOrigin == 1) q.x = r.x + r.w - q.w;
    } else if (f < 1 && fillMethod == FillMethod::Vertical) {
        q.h = r.h * f;
        if (fillOrigin == 1) q.y = r.y + r.h - q.h;
    }
    // The quad may be a cropped part of the rectangle: texels map through the whole one.
    AddQuad(ctx, p, q, s ? s->texture.get() : nullptr, s ? MapFor(r, s->rect).Src(q) : Rect{}, c);
}

void Image::DrawSliced(DrawContext& ctx, const UiPlacement& p, Rect r, const Sprite* s, Color c) {
    Vec2 native = NativeSize();
    float k = native.x > 0 ? s->rect.w / native.x : 1.0f;  // texels per native unit
    float L = border.left, R = border.right, B = border.bottom, T = border.top;
    // A rectangle smaller than its borders shrinks them alike.
    if (L + R > r.w && L + R > 0) {
        float f = r.w / (L + R);
        L *= f;
        R *= f;
    }
    if (B + T > r.h && B + T > 0) {
        float f = r.h / (B + T);
        B *= f;
        T *= f;
    }
    const Rect& sr = s->rect;
    float lx[4] = {r.x, r.x + L, r.x + r.w - R, r.x + r.w};
    float ly[4] = {r.y, r.y + B, r.y + r.h - T, r.y + r.h};  // bottom up
    // Unrotated, the cuts go on whole pixels: pieces meeting between pixels can leave a hairline gap.
    const Affine& m = p.toScreen;
    if (std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && std::fabs(m.a) > 1e-5f && std::fabs(m.d) > 1e-5f) {
        for (float& v : lx) v = (std::round(m.a * v + m.tx) - m.tx) / m.a;
        for (float& v : ly) v = (std::round(m.d * v + m.ty) - m.ty) / m.d;
    }
    const float tx[4] = {sr.x, sr.x + border.left * k, sr.x + sr.w - border.right * k, sr.x + sr.w};
    const float ty[4] = {sr.y + sr.h, sr.y + sr.h - border.bottom * k, sr.y + border.top * k, sr.y};
    const Texture* tex = s->texture.get();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect q{lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]};
            if (q.w <= 0.0001f || q.h <= 0.0001f) continue;
            Rect src{tx[i], ty[j + 1], tx[i + 1] - tx[i], ty[j] - ty[j + 1]};
            AddQuad(ctx, p, q, tex, src, c);
        }
}

void Image::DrawRadial(DrawContext& ctx, const UiPlacement& p, Rect r, const Sprite* s, Color c) {
    // The sweep is cut into quadrants around the centre. A full quadrant is a rectangle; a partial one
    // is a right triangle with its legs on the axes, plus a rectangle once it passes the diagonal.
    // Both shapes keep the texture mapping exact (see AddRightTriangle).
    const Texture* tex = s ? s->texture.get() : nullptr;
    Map m = s ? MapFor(r, s->rect) : Map{0, 0, 0, 0};
    TexelMap uv{m.ox, m.oy, m.sx, m.sy};
    Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    auto toLocal = [&](Vec2 n) { return Vec2{centre.x + n.x * hw, centre.y + n.y * hh}; };
    auto rect = [&](Vec2 a, Vec2 b) {
        Rect q = Between(toLocal(a), toLocal(b));
        if (q.w > 0.0001f && q.h > 0.0001f) AddQuad(ctx, p, q, tex, s ? m.Src(q) : Rect{}, c);
    };
    auto tri = [&](Vec2 corner, Vec2 a, Vec2 b) {
        Vec2 lc = toLocal(corner), la = toLocal(a), lb = toLocal(b);
        bool aSharesY = std::fabs(la.y - lc.y) <= std::fabs(la.x - lc.x);
        AddRightTriangle(ctx, p, lc, aSharesY ? la : lb, aSharesY ? lb : la, tex, uv, c);
    };
    static const Vec2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    Vec2 e1 = kStart[std::clamp(fillOrigin, 0, 3)];
    Vec2 e2 = fillClockwise ? Vec2{e1.y, -e1.x} : Vec2{-e1.y, e1.x};
    float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 360.0f;
    const Vec2 o{0, 0};
    for (int k = 0; k < 4; ++k) {
        float phi = std::clamp(sweep - 90.0f * static_cast<float>(k), 0.0f, 90.0f);
        if (phi <= 0) break;
        auto at = [&](float a, float b) { return e2 * a + e1 * b; };  // quadrant frame -> normalised
        if (phi >= 90.0f) {
            rect(o, at(1, 1));
        } else if (phi <= 45.0f) {
            float t = std::tan(phi * 3.14159265358979f / 180.0f);
            tri(at(0, 1), at(t, 1), o);
        } else {
            float cot = std::tan((90.0f - phi) * 3.14159265358979f / 180.0f);
            rect(at(0, cot), at(1, 1));
            tri(at(0, cot), at(1, cot), o);
        }
        Vec2 next1 = e2, next2 = e1 * -1.0f;
        e1 = next1;
        e2 = next2;
    }
}

}  // namespace engine
