#pragma once
// The Hammer: smashes the one Full ball under the cursor, without points or coins.
#include "items/dragable_shop_item.hpp"

namespace marblix {

class HammerShopItem : public DragableShopItem {
public:
    static constexpr float STRIKE_LEAD = 0.2f;  // the ball goes this long before the strike effect ends
    static constexpr float AFTER_STRIKE = 0.5f;

    BaseTile* target = nullptr;  // the cell whose ball is struck

    PowerItemID itemID() const override { return PowerItemID::Hammer; }
    void UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) override;
    void ResetUI(std::optional<TileLocation> oldLocation_) override;
    bool DoItemExecution() override;
    engine::Routine DoEffectProcess() override;

protected:
    void PlayStrikeSound() override;
};

}  // namespace marblix
