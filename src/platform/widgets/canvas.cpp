/*
 * Converts between screen pixels and canvas units with a single scale, the smaller of the width
 * and height ratios to the reference, so the whole reference area fits. It also finds the
 * outermost canvas and brackets the drawing of its children in a RectTransform batch.
 */
#include "platform/widgets/canvas.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

float Canvas::ScaleFor(int screenWidth, int screenHeight) {
    // A screen without area gets scale 1, so the divisions by the scale stay defined.
    if (screenWidth <= 0 || screenHeight <= 0) return 1;
    // Narrower than (or as wide as) the reference: the width sets the scale; wider: the height does.
    if (static_cast<long long>(screenWidth) * static_cast<long long>(kReferenceHeight) <=
        static_cast<long long>(screenHeight) * static_cast<long long>(kReferenceWidth))
        return static_cast<float>(screenWidth) / kReferenceWidth;
    // A 1000 x 1280 screen is wider than the reference: the scale is 1 and SizeFor gives 1000 x
    // 1280 units.
    return static_cast<float>(screenHeight) / kReferenceHeight;
}

Vec2 Canvas::SizeFor(int screenWidth, int screenHeight) {
    float s = ScaleFor(screenWidth, screenHeight);
    return {static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
}

float Canvas::CurrentScale() {
    const World* w = World::Current();
    return w ? ScaleFor(w->screenWidth, w->screenHeight) : 1.0f;
}

float Canvas::scaleFactor() const { return ScaleFor(world().screenWidth, world().screenHeight); }
Vec2 Canvas::size() const { return SizeFor(world().screenWidth, world().screenHeight); }

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, and disabled canvases do not count.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top instead of stopping at the first hit, so the outermost enabled
    // canvas wins.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    float s = scaleFactor();
    return {screen.x / s, screen.y / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    float s = scaleFactor();
    return {canvas.x * s, canvas.y * s};
}

void Canvas::CollectDraw(DrawContext&) {
    RectTransform::BeginBatch();
    batching_ = true;
}

void Canvas::AfterChildren(DrawContext&) {
    // The flag pairs each EndBatch with a BeginBatch from CollectDraw.
    if (batching_) RectTransform::EndBatch();
    batching_ = false;
}

}  // namespace engine
