/*
 * Offers the embedded art table in two ways: registered by name with the engine's SVG library, and
 * as raw text through a lookup by name. It also has the scenes registered and the player record
 * placed.
 */
#include "content/content.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "data/data_manager.hpp"
#include "platform/core/world.hpp"
#include "platform/render/svg_library.hpp"

namespace marblix {

namespace art {
extern const std::pair<std::string_view, std::string_view> kEmbedded[];
extern const std::size_t kEmbeddedCount;
}  // namespace art

void RegisterScenes();

std::string_view EmbeddedArt(std::string_view name_) {
    // A linear search; the first entry with the name wins.
    for (std::size_t i = 0; i < art::kEmbeddedCount; ++i)
        if (art::kEmbedded[i].first == name_) return art::kEmbedded[i].second;
    return {};
}

void RegisterContent() {
    for (std::size_t i = 0; i < art::kEmbeddedCount; ++i)
        engine::SvgLibrary::Register(std::string(art::kEmbedded[i].first), art::kEmbedded[i].second);
    RegisterScenes();
}

void OnWorldCreated(engine::World& world) {
    // Makes sure a player record exists before any screen reads a balance.
    DataManager::Place(world);
}

float WorldPixelsPerUnit() {
    auto* w = engine::World::Current();
    // A screen 720 pixels wide gives 100 pixels per unit, the same value used when there is no
    // world yet.
    return w ? static_cast<float>(w->screenWidth) / 7.2f : 100.0f;
}

}  // namespace marblix
