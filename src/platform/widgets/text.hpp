#pragma once
// A label inside its rectangle: font, size in canvas units, alignment, wrapping, outline and shadow.
// The text is rasterised at its size times the canvas scale, so it is crisp on every screen, and only
// again when the text, font, size, wrap width or outline changes (colours are tints).
#include <string>

#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"
#include "platform/widgets/graphic.hpp"

namespace engine {

class Renderer;

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;     // font file; empty: the default font
    float fontSize = 32;  // canvas units
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wrap = true;      // break lines at the rectangle's width
    bool bestFit = false;  // shrink (down to minFontSize) until the text fits the rectangle
    float minFontSize = 12;

    float outlineWidth = 0;  // canvas units; 0: none
    Color outlineColor{0, 0, 0, 0.6f};
    Vec2 shadowOffset;  // canvas units (y up); zero: no shadow
    Color shadowColor{0, 0, 0, 0.45f};

    // Size of the text as drawn, in canvas units (rasterises if needed).
    Vec2 PreferredSize();
    // How many times the text has been rasterised (it should not be every frame).
    int rasterCount() const { return rasterCount_; }

    void CollectDraw(DrawContext& ctx) override;

private:
    struct Key {
        std::string text, font;
        int pixelSize = 0, outline = 0, wrapWidth = 0, boxHeight = 0;
        TextAlign align = TextAlign::Center;
        bool bestFit = false;
        const Renderer* renderer = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key KeyFor(const UiPlacement& p, const Renderer* r) const;
    void Refresh(Renderer& r, const UiPlacement& p);
    Key key_;
    bool cached_ = false;
    TexturePtr plain_;
    TexturePtr outlined_;
    int outlinePx_ = 0;
    int rasterCount_ = 0;
};

}  // namespace engine
