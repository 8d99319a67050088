#pragma once
// The component on each power-item button of the play screen's bottom bar. A press lights the
// button's child "Hightlighted", a release puts it out; the items override the operations below.
#include <optional>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "ui/game_services.hpp"

namespace marblix {

class BaseShopItem : public engine::Component {
public:
    // The scene's services (the HUD's builder hands them over): the record the item is paid from,
    // the mode and state of play.
    GameServices services;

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
