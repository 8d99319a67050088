/*
 * Lights a button's child object while it is pressed, the pointer events passing through virtual
 * mouse handlers that subclasses can override.
 */
#include "items/base_shop_item.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace marblix {

void BaseShopItem::OnPointerDown(engine::PointerEvent& eventData) { OnMouseDown(eventData); }
void BaseShopItem::OnPointerUp(engine::PointerEvent& eventData) { OnMouseUp(eventData); }
void BaseShopItem::OnMouseDown(engine::PointerEvent&) { ShowHighlight(true); }
void BaseShopItem::OnMouseUp(engine::PointerEvent&) { ShowHighlight(false); }

void BaseShopItem::ShowHighlight(bool on_) {
    // Found by this exact spelling; a button without such a child simply shows no highlight.
    engine::GameObject* light = gameObject().Find("Hightlighted");
    if (!light || light->activeSelf() == on_) return;
    light->SetActive(on_);
}

}  // namespace marblix
