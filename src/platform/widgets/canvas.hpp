#pragma once
// The root of a UI layer: lays its children out in reference units scaled to the screen, so a layout
// made for 720 x 1280 holds on any portrait screen. Canvases with a higher sortingOrder draw above.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/drawable.hpp"

namespace engine {

class Canvas : public Component, public Drawable {
public:
    static constexpr float kReferenceWidth = 720.0f;
    static constexpr float kReferenceHeight = 1280.0f;

    int sortingOrder = 0;
    // A canvas inside another one lays out like any child; with this set it also sorts on its own order.
    bool overrideSorting = false;

    void Awake() override;  // makes sure the object has a RectTransform

    // Screen pixels per canvas unit for a screen of w x h pixels: fit the width on screens narrower
    // than the reference, the height on wider ones.
    static float ScaleFor(int screenWidth, int screenHeight);
    // The canvas rectangle in reference units for that screen.
    static Vec2 SizeFor(int screenWidth, int screenHeight);
    // The same for the running world's screen (1 without a world).
    static float CurrentScale();

    float scaleFactor() const;
    Vec2 size() const;  // canvas units
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Screen pixels (origin bottom-left) <-> canvas units (origin bottom-left).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // Collecting a canvas's frame works each placement out once.
    Drawable* AsDrawable() override { return this; }
    void CollectDraw(DrawContext& ctx) override;
    void AfterChildren(DrawContext& ctx) override;

private:
    bool batching_ = false;
};

}  // namespace engine
