#pragma once
// A slim advert at the top or bottom of the screen. Once loaded it is on screen unless hidden.
#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/sdk/mobile_ad.hpp"

namespace engine {

class BannerView : public MobileAd {
public:
    static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);

    void Show();
    void Hide();
    bool hidden() const { return hidden_; }
    bool isOnScreen() const { return IsLoaded() && !hidden_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // The banner's size in screen pixels at the screen's dots per inch.
    Vec2 SizeInPixels() const;

private:
    BannerView(std::string unitId, AdSize size, AdPosition position)
        : MobileAd(AdKind::Banner, std::move(unitId)), size_(size), position_(position) {}
    bool WantsPlaceholder() const override { return isOnScreen(); }
    GameObject* BuildPlaceholder() override;

    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
};

}  // namespace engine
