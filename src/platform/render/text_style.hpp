#pragma once
#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

// How a text is rasterised: the backend caches fonts by (file, size).
struct TextStyle {
    std::string fontFile;  // empty: the default font
    int pixelSize = 32;
    int outline = 0;    // outline thickness in pixels, 0 for none
    int wrapWidth = 0;  // 0: one line per '\n'
    TextAlign align = TextAlign::Center;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
