#pragma once
// The Bomb: clears the 3 x 3 square under the cursor, Full and Half balls alike, each struck by a
// light ball from the centre; no points, no coins.
#include "items/dragable_shop_item.hpp"

namespace marblix {

class BombShopItem : public DragableShopItem {
public:
    PowerItemID itemID() const override { return PowerItemID::Bomb; }
    void UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) override;
    void ResetUI(std::optional<TileLocation> oldLocation_) override;
    engine::Routine DoEffectProcess() override;

protected:
    void PlayStrikeSound() override;
};

}  // namespace marblix
