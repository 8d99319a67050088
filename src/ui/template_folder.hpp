#pragma once
// The folder below which the dialogs' and popups' templates are registered and looked up.
#include <string>
#include <string_view>

namespace marblix {

inline constexpr std::string_view kGuiTemplateFolder = "Prefabs/GUI/";

inline std::string GuiTemplatePath(std::string_view path_) {
    return std::string(kGuiTemplateFolder) + std::string(path_);
}

}  // namespace marblix
