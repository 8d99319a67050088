/*
 * Writes animated values to objects through a table with one function per AnimProperty. The table
 * starts with the built-in writers, SetPropertyApplier replaces single entries, and ApplyProperty
 * looks up the entry and calls it, or logs an error when it is empty.
 */
#include "platform/anim/anim_property.hpp"

#include <array>
#include <string>

#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/sys/log.hpp"

namespace engine {

namespace {

// Counts the enumerators through the last one, so Custom must stay at the end of AnimProperty.
constexpr std::size_t kPropertyCount = static_cast<std::size_t>(AnimProperty::Custom) + 1;

// Goes through all components, so an object with both a sprite and a text fades both. Only the
// alpha changes; the colour channels are kept.
void SetAlpha(GameObject& o, Vec3 v) {
    for (const auto& c : o.components()) {
        if (c->IsDestroyed()) continue;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
            s->color.a = v.x;
        else if (auto* t = dynamic_cast<TextMesh*>(c.get()))
            t->color.a = v.x;
        else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
            p->alpha = v.x;
    }
}

PropertyApplier Builtin(AnimProperty p) {
    switch (p) {
        case AnimProperty::LocalPosition: return [](GameObject& o, Vec3 v) { o.transform().localPosition = v; };
        case AnimProperty::Scale: return [](GameObject& o, Vec3 v) { o.transform().localScale = v; };
        case AnimProperty::Rotation: return [](GameObject& o, Vec3 v) { o.transform().localRotation = v.x; };
        case AnimProperty::Alpha: return SetAlpha;
        case AnimProperty::Active: return [](GameObject& o, Vec3 v) { o.SetActive(v.x > 0.5f); };
        case AnimProperty::AnchoredPosition:  // only widgets know their anchored position
        case AnimProperty::Custom:            // tracks carry their own writer
            return {};
    }
    return {};
}

// Built on first use, so a widget may register its writer during static initialisation without
// depending on the order of source files.
std::array<PropertyApplier, kPropertyCount>& Registry() {
    static std::array<PropertyApplier, kPropertyCount> appliers = [] {
        std::array<PropertyApplier, kPropertyCount> a;
        for (std::size_t i = 0; i < kPropertyCount; ++i) a[i] = Builtin(static_cast<AnimProperty>(i));
        return a;
    }();
    return appliers;
}

}  // namespace

void SetPropertyApplier(AnimProperty property, PropertyApplier apply) {
    // Replaces the entry for all objects, not for one; an empty function turns the property into
    // the error case of ApplyProperty.
    Registry()[static_cast<std::size_t>(property)] = std::move(apply);
}

// Returns the built-in writer even after a replacement, so a wrapper that calls it does not end up
// calling itself.
PropertyApplier DefaultPropertyApplier(AnimProperty property) { return Builtin(property); }

void ApplyProperty(AnimProperty property, GameObject& target, Vec3 value) {
    const auto index = static_cast<std::size_t>(property);
    const auto& fn = Registry()[index];
    if (fn) {
        fn(target, value);
        return;
    }
    // Say it once: a clip that silently does nothing is hard to track down.
    static std::array<bool, kPropertyCount> told{};
    // Kept per property, not per object: once one Scale track has been reported, other objects
    // with the same problem stay silent.
    if (told[index]) return;
    told[index] = true;
    // The names are indexed by enum value and must keep the order of AnimProperty.
    static const char* const names[kPropertyCount] = {"LocalPosition", "AnchoredPosition", "Scale", "Rotation",
                                                      "Alpha",         "Active",           "Custom"};
    Log::Error(std::string("Animator: nothing writes ") + names[index] + " tracks (on " + target.name + ")");
}

}  // namespace engine
