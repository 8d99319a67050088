#include "content/kit/template_registration.hpp"

#include "ui/template_folder.hpp"
#include "platform/core/resources.hpp"

namespace marblix {

void RegisterTemplate(const std::string& path, TemplateBuilder build) {
    if (!engine::Resources::Exists(path)) engine::Resources::Register(path, build);
}

void RegisterGuiTemplate(std::string_view path, TemplateBuilder build) {
    RegisterTemplate(GuiTemplatePath(path), build);
}

}  // namespace marblix
