#include "presentation/resources_manager.hpp"

namespace marblix {

namespace {
template <class T>
T At(const std::vector<T>& list_, int index_) {
    // An index outside the list, such as None at -1, gives an empty value.
    return index_ >= 0 && index_ < static_cast<int>(list_.size()) ? list_[static_cast<std::size_t>(index_)] : T{};
}
}  // namespace

const engine::Template* ResourcesManager::PrefabOf(PrefabName name_) {
    auto r = instance();
    return r ? r->Prefab(name_) : nullptr;
}
const engine::Template* ResourcesManager::EffectOf(EffectName name_) {
    auto r = instance();
    return r ? r->Effect(name_) : nullptr;
}

const engine::Template* ResourcesManager::Prefab(PrefabName name_) const {
    return At(prefabs, static_cast<int>(name_));
}
const engine::Template* ResourcesManager::Effect(EffectName name_) const {
    return At(effects, static_cast<int>(name_));
}
engine::SpritePtr ResourcesManager::BallSprite(int color_) const { return At(ballSprites, color_); }
engine::SpritePtr ResourcesManager::SymbolSprite(int color_) const { return At(symbolSprites, color_); }

}  // namespace marblix
