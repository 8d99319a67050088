#pragma once
// Text drawn in world space (floating labels), sorted like sprites.
#include <string>

#include "platform/core/component.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"

namespace engine {

class TextMesh : public Component, public Drawable {
public:
    std::string text;
    TextStyle style;
    Color color = Color::White();
    Color outlineColor = Color(0, 0, 0, 0.6f);
    float characterSize = 0.01f;  // world units per text pixel
    int sortingOrder = 0;
    void SetSortingLayer(const std::string& name);

    Drawable* AsDrawable() override { return this; }
    void CollectDraw(DrawContext& ctx) override;

private:
    void Refresh(Renderer& r);
    int layer_ = 0;
    std::string cachedText_;
    TextStyle cachedStyle_;
    TexturePtr texture_;
    TexturePtr outline_;
};

}  // namespace engine
