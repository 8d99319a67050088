#pragma once
// The play background and the board's frame, which never move against each other while a board is
// played. Where both are drawn at their own pixel size (screens of the design's shape) the frame is
// painted into the background's picture once and the frame's own picture is never kept: one
// full-screen picture instead of two (0.8 MB less at 450x800) and one quad less in every frame.
// Elsewhere, or when a resize moves one against the other, they are two pictures again.
#include <optional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/render/texture.hpp"

namespace engine {
class SpriteRenderer;
}

namespace marblix {

// A picture by name, at a size in world units.
struct BackdropArt {
    std::string name;
    float w = 0, h = 0;
};

class BoardBackdrop : public engine::Component {
public:
    // Gives both renderers their sprites (pivots at the centre, sharp at `pixelsPerUnit` screen pixels
    // per world unit) at once and their pixels before the first frame is drawn. `background` covers
    // the screen and is drawn first; `frame` over it.
    void Show(engine::SpriteRenderer* background, BackdropArt backgroundArt, engine::SpriteRenderer* frame,
              BackdropArt frameArt, float pixelsPerUnit);

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }

    // The frame is in the background's picture.
    bool composed() const { return state_ == State::Composed; }

private:
    enum class State { Empty, Separate, Composed };
    struct Part {
        engine::SpriteRenderer* renderer = nullptr;
        std::string name;
        int w = 0, h = 0;  // texels
    };
    void Place();
    // The frame's top-left texel in the background's picture, when both are drawn 1:1 on screen.
    std::optional<std::pair<int, int>> FrameOffset() const;
    engine::TexturePtr Composite(std::pair<int, int> at) const;
    void Compose(std::pair<int, int> at);
    void Separate();

    Part background_, _frame;
    State state_ = State::Empty;
    std::pair<int, int> _composedAt{0, 0};
};

}  // namespace marblix
