#pragma once
// The TNT (the coloured bomb): dropped on a ball, clears every ball of that colour from the board;
// the target vanishes first, then light balls reach the others. No points, no coins.
#include "items/dragable_shop_item.hpp"

namespace marblix {

class TNTShopItem : public DragableShopItem {
public:
    ItemColor currentColor = ItemColor::None;  // the colour of the ball last targeted

    PowerItemID itemID() const override { return PowerItemID::TNT; }
    void UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) override;
    void ResetUI(std::optional<TileLocation> oldLocation_) override;
    engine::Routine DoEffectProcess() override;

protected:
    void PlayStrikeSound() override;
};

}  // namespace marblix
