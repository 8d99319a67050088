#include "platform/render/render_system.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/renderer.hpp"

namespace engine {

namespace {
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

void RenderSystem::Visit(GameObject* obj, DrawContext& ctx) {
    if (obj->IsDestroyed() || !obj->activeSelf()) return;
    std::vector<Drawable*> drawn;
    for (const auto& c : obj->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* d = c->AsDrawable()) {
            d->CollectDraw(ctx);
            drawn.push_back(d);
        }
    }
    for (std::size_t i = 0; i < obj->children().size(); ++i) Visit(obj->children()[i].get(), ctx);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) (*it)->AfterChildren(ctx);
}

bool RenderSystem::Prepare(World& world, Renderer& renderer) {
    list_.Clear();
    Camera* cam = Camera::main();
    clear_ = cam ? cam->backgroundColor : Color::Hex(0x1B1640);
    DrawContext ctx{list_, cam, renderer, world.screenWidth, world.screenHeight};
    for (std::size_t i = 0; i < world.roots().size(); ++i) Visit(world.roots()[i].get(), ctx);
    auto& items = list_.items();
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.ui != b.ui) return !a.ui;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (!a.ui && a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    std::uint64_t h = 1469598103934665603ull;
    h = Mix(h, &clear_, sizeof clear_);
    int size[2] = {renderer.width(), renderer.height()};
    h = Mix(h, size, sizeof size);
    for (const auto& it : items) {
        h = Mix(h, &it.texture, sizeof it.texture);
        h = Mix(h, &it.src, sizeof it.src);
        h = Mix(h, it.corners.data(), sizeof(Vec2) * 4);
        h = Mix(h, &it.color, sizeof it.color);
        h = Mix(h, &it.clipped, sizeof it.clipped);
        if (it.clipped) h = Mix(h, &it.clip, sizeof it.clip);
    }
    if (h == lastHash_) return false;
    lastHash_ = h;
    return true;
}

void RenderSystem::Present(Renderer& renderer) {
    renderer.BeginFrame(clear_);
    for (const auto& it : list_.items()) renderer.Draw(it);
    renderer.EndFrame();
}

void RenderSystem::RenderNow(World& world, Renderer& renderer) {
    Prepare(world, renderer);
    Present(renderer);
}

}  // namespace engine
