#include "presentation/ball_look.hpp"

#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "presentation/color_symbols.hpp"
#include "presentation/floating_score.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void BallLook::ShowColor(ItemColor color_) {
    auto res = ResourcesManager::instance();
    if (!res) return;  // a scene without the play scene's pictures keeps the template's
    const int c = static_cast<int>(color_);
    if (texture) texture->sprite = res->BallSprite(c);
    if (symbol) {
        symbol->sprite = res->SymbolSprite(c);
        symbol->gameObject().SetActive(ColorSymbolsEnabled() && symbol->sprite != nullptr);
    }
    if (glow) glow->color = FloatingScore::TextColor(color_, engine::Color::White()).WithAlpha(0.55f);
}

void BallLook::RefreshSymbol() {
    if (symbol) symbol->gameObject().SetActive(ColorSymbolsEnabled() && symbol->sprite != nullptr);
}

// Gathers the looks under every live root first, then applies the preference to each.
void BallLook::RefreshAllSymbols(engine::World& world_) {
    std::vector<BallLook*> looks;
    for (const auto& root : world_.roots())
        if (!root->IsDestroyed()) root->GetComponentsInChildren(looks);
    for (BallLook* l : looks) l->RefreshSymbol();
}

void BallLook::ShowSize(ItemState state_) {
    const bool half = state_ == ItemState::Half;
    if (texture) texture->color = engine::Color::White().WithAlpha(half ? HALF_ALPHA : 1.0f);
    if (glow) glow->gameObject().SetActive(half);
}

// A state the animator lacks is ignored, as is a ball without an animator.
void BallLook::Play(const char* state_) {
    engine::Animator* animator = ballObject ? ballObject->GetComponent<engine::Animator>() : nullptr;
    if (animator && animator->HasState(state_)) animator->Play(state_);
}

// The glow keeps its own order.
void BallLook::SetSortingOrder(int order_) {
    if (texture) texture->sortingOrder = order_;
    if (symbol) symbol->sortingOrder = order_;
}

}  // namespace marblix
