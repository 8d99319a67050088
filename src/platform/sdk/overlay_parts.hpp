#pragma once
// The few widget pieces the SDK stand-ins draw their own overlays with (sign-in sheet, advert cards,
// share notice). The game's widget kit lives above the engine, so the stand-ins cannot use it.

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/widgets/image.hpp"

namespace engine {

// A root canvas above the game's screens, kept through scene loads; none without a current world.
GameObject* OverlayLayer(const char* name, int sortingOrder);

// A child with a rect transform, placed by the caller.
GameObject* OverlayNode(GameObject* parent, const char* name);

// A child placed from its anchor on the parent.
GameObject* OverlayPart(GameObject* parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size,
                        Vec2 pivot = {0.5f, 0.5f});

// A plain colour on obj, taking presses only when asked.
Image* OverlayFill(GameObject* obj, Color color, bool raycast = false);

}  // namespace engine
