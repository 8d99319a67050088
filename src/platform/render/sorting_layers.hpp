#pragma once
// Named sorting layers; layers registered earlier draw first.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static int Index(const std::string& name);  // unknown names are added at the top
    static const std::string& Name(int index);
    static void Define(const std::vector<std::string>& namesBottomToTop);

private:
    static std::vector<std::string>& Names();
};

}  // namespace engine
