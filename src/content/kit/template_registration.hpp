#pragma once
// Where the templates' builders are made known. Every scene that shows a template may ask for it to
// be registered; the first asking registers it, the others find it there.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace marblix {

using TemplateBuilder = engine::GameObject* (*)(engine::World&, engine::GameObject* parent);

void RegisterTemplate(const std::string& path, TemplateBuilder build);
// The same below the folder of the screens', dialogs' and popups' templates.
void RegisterGuiTemplate(std::string_view path, TemplateBuilder build);

}  // namespace marblix
