#pragma once
// A tile of the shop: what it shows when selected (title, description, picture).
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/render/sprite.hpp"

namespace marblix {

class ShopDialog;

class ShopDialogItem : public engine::Component {
public:
    engine::Handle<ShopDialog> shopDialog;
    std::string title;
    std::string description;
    engine::SpritePtr item;  // the item's picture

    virtual void Deactivate() {}
    virtual void Activate() {}
    virtual void OnBuyBtn() {}
};

}  // namespace marblix
