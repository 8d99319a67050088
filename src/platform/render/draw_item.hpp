#pragma once
// One textured quad of a frame, in screen pixels with the origin at the top-left.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/texture.hpp"

namespace engine {

struct DrawItem {
    const Texture* texture = nullptr;  // none: a solid quad in `color`
    Rect src;                          // texels
    std::array<Vec2, 4> corners;       // top-left, top-right, bottom-right, bottom-left
    Color color;
    int layer = 0;  // world: sorting layer; UI: canvas order
    int order = 0;  // world: order in layer
    bool ui = false;
    bool clipped = false;
    Rect clip;  // screen pixels, top-left origin, when clipped
    std::uint32_t seq = 0;
};

class DrawList {
public:
    void Clear() { items_.clear(); }
    void Add(DrawItem item) {
        item.seq = static_cast<std::uint32_t>(items_.size());
        if (!clips_.empty()) {
            item.clipped = true;
            item.clip = clips_.back();
        }
        items_.push_back(item);
    }
    void PushClip(Rect r) { clips_.push_back(r); }
    void PopClip() {
        if (!clips_.empty()) clips_.pop_back();
    }
    std::vector<DrawItem>& items() { return items_; }

private:
    std::vector<DrawItem> items_;
    std::vector<Rect> clips_;
};

}  // namespace engine
