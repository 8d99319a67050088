/*
 * Registers a builder only while its path is free, so a second, different builder for the same
 * path is dropped without notice.
 */
#include "content/kit/template_registration.hpp"

#include "board/rules/board_types.hpp"
#include "platform/core/resources.hpp"

namespace marblix {

void RegisterTemplate(const std::string& path, TemplateBuilder build) {
    if (!engine::Resources::Exists(path)) engine::Resources::Register(path, build);
}

void RegisterGuiTemplate(std::string_view path, TemplateBuilder build) {
    RegisterTemplate(std::string(GameConfig::GUI_PREFABS_BASE_PATH) + std::string(path), build);
}

}  // namespace marblix
