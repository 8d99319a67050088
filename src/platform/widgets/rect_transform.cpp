/*
 * Works out where a UI rectangle lies by building on the placement of the nearest rectangle above
 * it, up to the root canvas. Placement is the way in: outside a batch it calls Compute afresh,
 * inside one it keeps the result, and Compute calls the parent's Placement in turn. The size,
 * bounds and hit queries read from that result. The layout helpers only write anchors, pivot,
 * position and size, which the next Compute picks up; during a batch a remembered placement does
 * not show such changes.
 */
#include "platform/widgets/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_mask.hpp"
#include "platform/widgets/selectable.hpp"

namespace engine {

namespace {
// Rectangles that do not meet give zero size, never a negative one: x ranges 0 to 10 and 20 to 30
// give x 20, width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

unsigned long long gBatch = 0;  // 0: none open
// Only counts up, so a placement remembered in an earlier batch cannot match a later one.
unsigned long long gBatchCounter = 0;
int gBatchDepth = 0;

// Links are kept whether or not the component is enabled, so the flag is tested at each use.
template <class T>
Handle<T> Enabled(const Handle<T>& h) {
    T* t = h.Get();
    return (t && t->enabled()) ? h : Handle<T>{};
}
}  // namespace

const RectTransform::Links& RectTransform::links() const {
    // Which components sit here and who the parent rectangle is only change with the structure of the
    // world, and every such change bumps its counter.
    unsigned long long stamp = world().changeCounter;
    // The stamp starts at the largest value, so the first call fills the links. Empty links are
    // remembered too, which saves searching again for components that are not there.
    if (links_.stamp == stamp) return links_;
    links_.stamp = stamp;
    GameObject& go = gameObject();
    links_.canvas.Reset(go.GetComponent<Canvas>());
    links_.group.Reset(go.GetComponent<CanvasGroup>());
    links_.selectable.Reset(go.GetComponent<Selectable>());
    links_.mask.Reset(go.GetComponent<RectMask>());
    links_.parent.Reset();
    for (GameObject* o = go.parent(); o; o = o->parent())
        if (auto* rt = o->GetComponent<RectTransform>()) {
            links_.parent.Reset(rt);
            break;
        }
    return links_;
}

void RectTransform::BeginBatch() {
    if (gBatchDepth++ == 0) gBatch = ++gBatchCounter;
}

void RectTransform::EndBatch() {
    // The depth test makes an EndBatch without a matching BeginBatch do nothing.
    if (gBatchDepth > 0 && --gBatchDepth == 0) gBatch = 0;
}

UiPlacement RectTransform::Placement(bool forDrawing) const {
    if (gBatch == 0) return Compute(forDrawing);
    // Drawing and pointer placements are remembered apart, because only the drawing one has the
    // Selectable's scale and tint.
    int k = forDrawing ? 1 : 0;
    if (memoBatch_[k] != gBatch) {
        memo_[k] = Compute(forDrawing);
        memoBatch_[k] = gBatch;
    }
    return memo_[k];
}

UiPlacement RectTransform::Compute(bool forDrawing) const {
    const Links& l = links();
    UiPlacement p;
    Canvas* ownCanvas = Enabled(l.canvas).Get();  // a disabled canvas hides its layer
    RectTransform* parent = l.parent.Get();
    if (parent) p = parent->Placement(forDrawing);

    // Runs before the canvas check, so a group on a rectangle above the canvas still reaches it
    // through the returned placement. Alphas multiply: 0.5 beneath 0.5 gives 0.25, or 0.5 again
    // with ignoreParentGroups.
    CanvasGroup* group = Enabled(l.group).Get();
    if (group) {
        p.alpha = group->ignoreParentGroups ? group->alpha : p.alpha * group->alpha;
        p.interactable = group->ignoreParentGroups ? group->interactable : (p.interactable && group->interactable);
        p.blocksRaycasts =
            group->ignoreParentGroups ? group->blocksRaycasts : (p.blocksRaycasts && group->blocksRaycasts);
    }

    if (!p.valid()) {
        if (!ownCanvas) return p;  // not on a canvas
        // A root canvas: the whole screen, in reference units.
        const World& w = world();
        p.scale = Canvas::ScaleFor(w.screenWidth, w.screenHeight);
        p.screenHeight = w.screenHeight;
        Vec2 s = Canvas::SizeFor(w.screenWidth, w.screenHeight);
        // The root's own anchors, sizeDelta and Transform are not used. With pivot 0.5 and size
        // 800 x 600 the rectangle is {-400, -300, 800, 600}, and toCanvas adds (400, 300), which
        // puts canvas (0, 0) at the bottom-left corner.
        p.rect = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
        p.toCanvas = Affine{1, 0, 0, 1, pivot.x * s.x, pivot.y * s.y, 0};
        p.canvas = ownCanvas;
        p.sortingOrder = ownCanvas->sortingOrder;
    } else {
        const Rect& pr = p.rect;
        Vec2 aMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
        Vec2 aMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
        Vec2 span = aMax - aMin;
        // sizeDelta adds to the distance between the anchors: anchors 0 and 1 in a parent 800 wide
        // with sizeDelta.x -40 give 760. With equal anchors the span is 0 and sizeDelta is the
        // size itself.
        Vec2 sz = span + sizeDelta;
        const Transform& t = transform();
        Vec2 at{aMin.x + span.x * pivot.x + anchoredPosition.x + t.localPosition.x,
                aMin.y + span.y * pivot.y + anchoredPosition.y + t.localPosition.y};
        float sx = t.localScale.x, sy = t.localScale.y;
        // The pointer's placement leaves the state scale out, so a button that shrinks when
        // pressed keeps its full hit area.
        Selectable* sel = forDrawing ? Enabled(l.selectable).Get() : nullptr;
        if (sel) {
            float k = sel->StateScale(p.interactable);
            sx *= k;
            sy *= k;
        }
        Affine local;
        if (t.localRotation != 0) {
            float rad = t.localRotation * 3.14159265358979f / 180.0f;
            float cs = std::cos(rad), sn = std::sin(rad);
            local = Affine{cs * sx, sn * sx, -sn * sy, cs * sy, at.x, at.y, 0};
        } else {
            local = Affine{sx, 0, 0, sy, at.x, at.y, 0};
        }
        // The local step applies first, then the parent's, so scale and rotation carry down to the
        // children.
        p.toCanvas = p.toCanvas * local;
        // The pivot is the local origin, which is why scale and rotation act around it. A width of
        // 760 with pivot 0.25 runs from -190 to 570.
        p.rect = {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
        // A nested canvas changes only the sorting order, and only with overrideSorting; scale and
        // root canvas stay inherited.
        if (ownCanvas && ownCanvas->overrideSorting) p.sortingOrder = ownCanvas->sortingOrder;
        if (sel) p.tint = p.tint * sel->StateTint(p.interactable);
    }
    // Canvas y runs up and screen y runs down, hence the negative scale. At scale 2 on a screen
    // 1200 high, canvas y 100 becomes 1200 - 200 = 1000.
    p.toScreen = Affine{p.scale, 0, 0, -p.scale, 0, static_cast<float>(p.screenHeight), 0} * p.toCanvas;

    // Needs toScreen, so it comes last. The clip is the mask's upright screen bounds, and nested
    // masks can only narrow it.
    if (Enabled(l.mask).Get()) {
        Rect b = p.ScreenBoundsTopLeft();
        p.clip = p.clipped ? Intersect(p.clip, b) : b;
        p.clipped = true;
    }
    return p;
}

// Outside a batch each of these queries works through the whole chain of parents again; for
// several values at once, take one Placement and read them from it.
Rect RectTransform::rect() const { return Placement().rect; }
Vec2 RectTransform::size() const {
    Rect r = rect();
    return {r.w, r.h};
}

Rect RectTransform::CanvasRect() const {
    UiPlacement p = Placement();
    const Rect& r = p.rect;
    const Vec3 pts[4] = {{r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x + r.w, r.y + r.h, 0}, {r.x, r.y + r.h, 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are mapped because a rotation can make a different one the outermost.
    for (const Vec3& q : pts) {
        Vec3 c = p.toCanvas.Apply(q);
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::ScreenRect() const {
    UiPlacement p = Placement();
    Rect b = p.ScreenBoundsTopLeft();
    // Turns a top-left origin into a bottom-left one: bounds at y 100, 50 high, on a screen 1200
    // high start at 1200 - 150 = 1050.
    return {b.x, static_cast<float>(p.screenHeight) - (b.y + b.h), b.w, b.h};
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    UiPlacement p = Placement();
    const Rect& r = p.rect;
    return {p.LocalToScreen({r.x, r.y}), p.LocalToScreen({r.x, r.y + r.h}), p.LocalToScreen({r.x + r.w, r.y + r.h}),
            p.LocalToScreen({r.x + r.w, r.y})};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return Placement().ContainsScreenPoint(screen); }
Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return Placement().ScreenToLocal(screen); }
Vec2 RectTransform::LocalToScreen(Vec2 local) const { return Placement().LocalToScreen(local); }

RectTransform* RectTransform::parentRect() const { return links().parent.Get(); }
Canvas* RectTransform::canvas() const { return Placement().canvas; }

// Without a rectangle above the size is zero, so SetSizeWithCurrentAnchors then stores the wanted
// size unchanged.
Vec2 RectTransform::ParentSize() const {
    if (RectTransform* parent = parentRect()) return parent->size();
    return {};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // With full-stretch anchors the rectangle is the parent's grown by sizeDelta around the pivot.
    sizeDelta = {-(left + right), -(bottom + top)};
    // Uses the current pivot, so set the pivot first. With left 30, right 10, pivot 0.5 and a
    // parent 800 wide, sizeDelta.x is -40 and the position 10: width 760 centred at 410, from 30
    // to 790.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size_, Vec2 pivot_) {
    anchorMin = anchorMax = anchor;
    pivot = pivot_;
    anchoredPosition = position;
    sizeDelta = size_;
}

// Solves size = span + sizeDelta for the parent's present size: 300 wanted across a full 800
// stores -500. With anchors apart, a later change of the parent changes the size again.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float sz) {
    Vec2 ps = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = sz - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = sz - ps.y * (anchorMax.y - anchorMin.y);
}

// Changes one axis only and pins both its anchors to the named edge. Right with inset 20, size 100
// and pivot 0.5 gives position -70, so the right edge lies at -70 + 50 = -20, 20 inside the
// parent.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float sz) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = sz;
        anchoredPosition.x = fromMax ? -inset - sz * (1 - pivot.x) : inset + sz * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = sz;
        anchoredPosition.y = fromMax ? -inset - sz * (1 - pivot.y) : inset + sz * pivot.y;
    }
}

}  // namespace engine
