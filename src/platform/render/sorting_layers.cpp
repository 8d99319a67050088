#include "platform/render/sorting_layers.hpp"

namespace engine {

std::vector<std::string>& SortingLayers::Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

int SortingLayers::Index(const std::string& name) {
    auto& n = Names();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    n.push_back(name);
    return static_cast<int>(n.size() - 1);
}

const std::string& SortingLayers::Name(int index) {
    auto& n = Names();
    static const std::string none;
    return index >= 0 && index < static_cast<int>(n.size()) ? n[index] : none;
}

void SortingLayers::Define(const std::vector<std::string>& namesBottomToTop) {
    for (const auto& name : namesBottomToTop) Index(name);
}

}  // namespace engine
