#pragma once
// The game's icon, composed from its own art: three glossy balls in a line on a board cell.
#include <string>
#include <string_view>

namespace marblix::icons {

// The inside of an SVG document (between its root element's tags), with every id and reference to
// one prefixed, so several drawings can share one document.
std::string SvgBody(std::string_view svg, std::string_view idPrefix);

// The icon as one SVG of the given pixel size; the pieces are the texts of the art files.
std::string ComposeIcon(std::string_view cell, std::string_view ballA, std::string_view ballB,
                        std::string_view ballC, int size);

}  // namespace marblix::icons
