#include "presentation/board_backdrop.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/paint_over.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/svg_library.hpp"

namespace marblix {

namespace {

constexpr float kSlack = 1e-3f;  // screen pixels

// Where a quad drawn 1:1 lands: its top-left corner, as the software renderer truncates it. Nothing
// when the quad is turned or scaled.
std::optional<std::pair<int, int>> OneToOne(const std::array<engine::Vec2, 4>& q, int w, int h) {
    // The corners run top-left, top-right, then bottom-left at index 3, with y down. Sides may be
    // off by a hundredth of a pixel.
    const auto near = [](float a, float b) { return std::fabs(a - b) <= kSlack * 10; };
    if (!near(q[0].y, q[1].y) || !near(q[0].x, q[3].x) || !near(q[1].x - q[0].x, static_cast<float>(w)) ||
        !near(q[3].y - q[0].y, static_cast<float>(h)))
        return std::nullopt;
    // The slack keeps rounding noise from losing a pixel: 11.9996 becomes 12, not 11.
    return std::pair{static_cast<int>(std::floor(q[0].x + kSlack)), static_cast<int>(std::floor(q[0].y + kSlack))};
}

std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

std::array<engine::Vec2, 4> ScreenQuad(const engine::SpriteRenderer& r, int screenHeight) {
    std::array<engine::Vec2, 4> q{};
    engine::WorldQuadToScreen(engine::Camera::main(), screenHeight, r.transform(), r.LocalRect(), q);
    return q;
}

}  // namespace

void BoardBackdrop::Show(engine::SpriteRenderer* background, BackdropArt backgroundArt, engine::SpriteRenderer* frame,
                         BackdropArt frameArt, float pixelsPerUnit) {
    const auto part = [pixelsPerUnit](engine::SpriteRenderer* r, const BackdropArt& art) {
        r->sprite = engine::SvgLibrary::WorldShape(art.name, art.w, art.h, pixelsPerUnit);
        return Part{r, art.name, static_cast<int>(r->sprite->rect.w), static_cast<int>(r->sprite->rect.h)};
    };
    background_ = part(background, backgroundArt);
    _frame = part(frame, frameArt);
    state_ = State::Empty;
}

std::optional<std::pair<int, int>> BoardBackdrop::FrameOffset() const {
    const engine::SpriteRenderer* bg = background_.renderer;
    const engine::SpriteRenderer* fr = _frame.renderer;
    if (!bg || !fr || !bg->sprite || !fr->sprite || !bg->enabled() || !fr->enabled() ||
        !fr->gameObject().activeInHierarchy())
        return std::nullopt;
    const int screenHeight = world().screenHeight;
    const auto b = OneToOne(ScreenQuad(*bg, screenHeight), background_.w, background_.h);
    const auto f = OneToOne(ScreenQuad(*fr, screenHeight), _frame.w, _frame.h);
    // A tint or fade of either would tell the two apart.
    if (!b || !f || bg->color != engine::Color::White() || fr->color != engine::Color::White()) return std::nullopt;
    return std::pair{f->first - b->first, f->second - b->second};
}

void BoardBackdrop::Place() {
    if (!background_.renderer || !_frame.renderer) return;
    const auto at = FrameOffset();
    if (at && (state_ != State::Composed || *at != _composedAt)) {
        Compose(*at);
    } else if (!at && state_ != State::Separate) {
        Separate();
    }
}

// The background with the frame painted in, or nothing when either picture cannot be had.
engine::TexturePtr BoardBackdrop::Composite(std::pair<int, int> at) const {
    engine::Renderer* r = engine::Renderer::Current();
    std::vector<std::uint8_t> px = engine::SvgLibrary::Pixels(background_.name, background_.w, background_.h);
    {
        const std::vector<std::uint8_t> over = engine::SvgLibrary::Pixels(_frame.name, _frame.w, _frame.h);
        if (!r || px.size() != Bytes(background_.w, background_.h) || over.size() != Bytes(_frame.w, _frame.h))
            return nullptr;
        engine::PaintOverOpaque(px.data(), background_.w, background_.h, over.data(), _frame.w, _frame.h, at.first,
                                at.second);
    }  // the frame's pixels go before the texture is made
    return r->CreateTexture(background_.w, background_.h, px.data());
}

void BoardBackdrop::Compose(std::pair<int, int> at) {
    engine::TexturePtr picture = Composite(at);
    if (!picture) {
        Separate();
        return;
    }
    background_.renderer->sprite->texture = std::move(picture);
    _frame.renderer->sprite->texture = nullptr;
    state_ = State::Composed;
    _composedAt = at;
}

// Each picture kept by its sprite alone, so that whichever way is left goes with the change.
void BoardBackdrop::Separate() {
    for (Part* p : {&background_, &_frame})
        p->renderer->sprite->texture = engine::SvgLibrary::OwnTexture(p->name, p->w, p->h);
    state_ = State::Separate;
}

}  // namespace marblix
