/*
 * Keeps a banner's hidden flag and refreshes the placeholder whenever Show or Hide sets it;
 * whether one is wanted follows from that flag and the load state.
 */
#include "platform/sdk/banner_view.hpp"

#include "platform/core/world.hpp"
#include "platform/sdk/ad_placeholder.hpp"

namespace engine {

// The constructor is private, which rules out make_shared. Shared ownership is required because
// BuildPlaceholder calls shared_from_this.
std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(unitId), size, position));
}

void BannerView::Show() {
    hidden_ = false;
    RefreshPlaceholder();
}

void BannerView::Hide() {
    hidden_ = true;
    RefreshPlaceholder();
}

Vec2 BannerView::SizeInPixels() const {
    const World* w = World::Current();
    // At 320 dpi a 320 x 50 banner is 640 x 100 pixels; with no world, one unit is one pixel.
    const float dpi = w ? w->screenDpi : 160.0f;
    return {static_cast<float>(size_.width) * dpi / 160.0f, static_cast<float>(size_.height) * dpi / 160.0f};
}

GameObject* BannerView::BuildPlaceholder() {
    return BuildBannerPlaceholder(std::static_pointer_cast<BannerView>(shared_from_this()));
}

}  // namespace engine
