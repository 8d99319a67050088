#pragma once
// Draws a sprite at its object's transform, sorted by layer and order.
#include <string>

#include "platform/core/component.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/sprite.hpp"

namespace engine {

class SpriteRenderer : public Component, public Drawable {
public:
    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    // Draw at this world size instead of the sprite's own (0: the sprite's size).
    Vec2 size{0, 0};

    void SetSortingLayer(const std::string& name);
    const std::string& sortingLayerName() const;
    int sortingLayer() const { return layer_; }

    Drawable* AsDrawable() override { return this; }
    void CollectDraw(DrawContext& ctx) override;
    // The quad it draws, in world units around its object (needs a sprite).
    Rect LocalRect() const;

private:
    int layer_ = 0;
};

// Shared by world-space drawables: a local rectangle through a transform and camera to screen corners.
void WorldQuadToScreen(const DrawContext& ctx, const class Transform& t, Rect local, std::array<Vec2, 4>& out);
void WorldQuadToScreen(const Camera* camera, int screenHeight, const class Transform& t, Rect local,
                       std::array<Vec2, 4>& out);

}  // namespace engine
