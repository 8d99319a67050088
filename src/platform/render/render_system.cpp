/*
 * Turns the object tree into a sorted list of quads and draws it, whole or only where it changed.
 * Prepare walks the world, sorts what the drawables added and hashes the result to tell whether
 * anything differs; Present then passes the same list to Show. Show compares it with the summary
 * of the frame it drew before, which it keeps only for a renderer that retains its pixels.
 */
#include "platform/render/render_system.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/frame_damage.hpp"
#include "platform/render/renderer.hpp"
#include "platform/core/fnv_hash.hpp"

namespace engine {

// Depth first, with an object's own quads added before its children's. An inactive or destroyed
// object hides its whole subtree.
void RenderSystem::Visit(GameObject* obj, DrawContext& ctx) {
    if (obj->IsDestroyed() || !obj->activeSelf()) return;
    // This object's drawables sit on one stack shared by the whole walk: its children push theirs
    // above and take them off again before these are read back.
    const std::size_t mine = drawn_.size();
    for (const auto& c : obj->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* d = c->AsDrawable()) {
            d->CollectDraw(ctx);
            drawn_.push_back(d);
        }
    }
    for (std::size_t i = 0; i < obj->children().size(); ++i) Visit(obj->children()[i].get(), ctx);
    // Runs in reverse, so with nested clip regions the one opened last is closed first.
    for (std::size_t i = drawn_.size(); i > mine; --i) drawn_[i - 1]->AfterChildren(ctx);
    drawn_.resize(mine);
}

// The list is rebuilt even when the answer is false. The hash is stored here rather than in
// Present, so after true the caller must present, or the same frame will next time count as
// already shown.
bool RenderSystem::Prepare(World& world, Renderer& renderer) {
    list_.Clear();
    Camera* cam = Camera::main();
    clear_ = cam ? cam->backgroundColor : Color::Hex(0x1B1640);
    DrawContext ctx{list_, cam, renderer, world.screenWidth, world.screenHeight};
    for (std::size_t i = 0; i < world.roots().size(); ++i) Visit(world.roots()[i].get(), ctx);
    auto& items = list_.items();
    // World items come before UI. Order counts only within a world layer; UI items of one canvas
    // keep the sequence in which they were added.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.ui != b.ui) return !a.ui;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (!a.ui && a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::uint64_t h = kFnvOffset;
    h = FnvMix(h, &clear_, sizeof clear_);
    // The renderer's size is part of the hash, so a resize alone makes the frame count as new.
    int size[2] = {renderer.width(), renderer.height()};
    h = FnvMix(h, size, sizeof size);
    for (const auto& it : items) {
        const std::uint64_t k = ItemKey(it);
        h = FnvMix(h, &k, sizeof k);
    }
    if (h == lastHash_) return false;
    lastHash_ = h;
    return true;
}

void RenderSystem::Present(Renderer& renderer) { Show(renderer, list_.items(), clear_); }

void RenderSystem::Show(Renderer& renderer, const std::vector<DrawItem>& items, Color clear) {
    clear_ = clear;
    const int w = renderer.width(), h = renderer.height();
    const PixelRect screen{0, 0, w, h};
    // Old pixels can be reused only if a frame was recorded at this size and with this clear
    // colour; a new colour would show in every uncovered pixel. Invalidate empties shown_ and so
    // forces the full path.
    const bool partial = renderer.KeepsLastFrame() && !shown_.empty() && shownW_ == w && shownH_ == h &&
                         std::memcmp(&shownClear_, &clear_, sizeof clear_) == 0;
    std::vector<ShownItem> now = renderer.KeepsLastFrame() ? Summarise(items) : std::vector<ShownItem>{};
    std::vector<PixelRect> damage = partial ? FrameDamage::Between(shown_, now, screen) : std::vector<PixelRect>{};
    // Between reports too much damage as the screen itself. No damage at all takes the other
    // branch, where nothing is drawn and the renderer gets an empty list.
    if (!partial || (damage.size() == 1 && damage[0] == screen)) {
        renderer.BeginFrame(clear_);
        for (const auto& it : items) renderer.Draw(it);
        renderer.EndFrame();
        lastPixels_ = screen.Area();
    } else {
        lastPixels_ = 0;
        for (const PixelRect& r : damage) {
            renderer.ClearRect(clear_, r);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const DrawItem& it = items[i];
                // The bounds already take the item's own clip into account, so replacing that clip
                // with b does not lose it.
                PixelRect b = Intersect(now[i].bounds, r);
                if (b.Empty()) continue;
                // Drawn only inside the damaged rectangle; the rest of the kept frame stays as it is.
                DrawItem cut = it;
                cut.clipped = true;
                cut.clip = {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                            static_cast<float>(b.h)};
                renderer.Draw(cut);
            }
            lastPixels_ += r.Area();
        }
        renderer.EndPartialFrame(damage);
    }
    // Recorded after either path, since both leave the renderer's pixels showing these items.
    if (renderer.KeepsLastFrame()) {
        shown_ = std::move(now);
        shownClear_ = clear_;
        shownW_ = w;
        shownH_ = h;
    }
}

// Ignores Prepare's answer so that an unchanged frame is presented too; a renderer that keeps its
// pixels may still redraw only the differences.
void RenderSystem::RenderNow(World& world, Renderer& renderer) {
    Prepare(world, renderer);
    Present(renderer);
}

}  // namespace engine
