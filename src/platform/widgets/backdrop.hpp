#pragma once
// A full-screen veil behind a dialog: it dims what lies below and takes every press, so nothing
// beneath it, UI or board, hears the pointer. It covers the whole canvas even while the dialog it
// belongs to is scaled or moved (popping in).
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/ui_event.hpp"

namespace engine {

class Backdrop : public Graphic {
public:
    Backdrop() { color = Color(0.02f, 0.03f, 0.10f, 0.62f); }

    UiEvent<> onClick;  // a tap on the veil itself (tap outside to close)

    bool HitTest(Vec2 screen, const UiPlacement& placement) const override;
    void CollectDraw(DrawContext& ctx) override;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace engine
