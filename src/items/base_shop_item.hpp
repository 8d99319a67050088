#pragma once
// The component on each power-item button of the play screen's bottom bar. A press lights the
// button's child "Hightlighted", a release puts it out; the items override the operations below.
#include <optional>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "ui/game_services.hpp"

namespace marblix {

class GUIManager_Main;

class BaseShopItem : public engine::Component {
public:
    // The scene's services (the HUD's builder hands them over): the record the item is paid from,
    // the mode and state of play.
    GameServices services;
    // The HUD whose bar holds the item (its stock shows there), set by the HUD's builder.
    engine::Handle<GUIManager_Main> hud;

    void OnPointerDown(engine::PointerEvent& eventData) override;
    void OnPointerUp(engine::PointerEvent& eventData) override;
    virtual void OnMouseDown(engine::PointerEvent& eventData);
    virtual void OnMouseUp(engine::PointerEvent& eventData);
    // Switches the highlight of a target off.
    virtual void ResetUI(std::optional<TileLocation> /*oldLocation_*/) {}
    // Moves the highlight and the target list from oldLocation_ to newLocation_ (either may be none).
    virtual void UpdateUI(std::optional<TileLocation> /*newLocation_*/, std::optional<TileLocation> /*oldLocation_*/) {}
    // Checks the target, charges the item and answers whether it acts.
    virtual bool DoItemExecution() { return false; }
    // Whether the item can be used now.
    virtual bool CheckCount() { return false; }

    bool HandlesPointer() const override { return true; }

    // Which item this button is.
    virtual PowerItemID itemID() const = 0;

protected:
    void ShowHighlight(bool on_);
};

}  // namespace marblix
