#pragma once
// Draws a world-space object and everything beneath it over the play screen's HUD instead of under
// it: flying coins and the free bomb travel onto the HUD's counters and buttons, which are UI and
// would otherwise cover them. The subtree keeps its own drawing order.
#include "platform/core/component.hpp"
#include "platform/render/drawable.hpp"

namespace marblix {

class DrawAboveHud : public engine::Component, public engine::Drawable {
public:
    // Above the HUD's canvas, below every dialog and popup.
    static constexpr int kCanvasOrder = 50;

    int canvasOrder = kCanvasOrder;

    engine::Drawable* AsDrawable() override { return this; }
    void CollectDraw(engine::DrawContext& ctx) override;
    void AfterChildren(engine::DrawContext& ctx) override;

private:
    std::size_t _first = 0;
};

}  // namespace marblix
