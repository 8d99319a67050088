#pragma once
// The game's icon, composed from its own art: three glossy balls in a line on a board cell. The
// desktop icons are drawn from it at build time, and the window shows it while the game runs.
#include <string>
#include <string_view>

namespace marblix {

// The inside of an SVG document (between its root element's tags), with every id and reference to
// one prefixed, so several drawings can share one document.
std::string SvgBody(std::string_view svg_, std::string_view idPrefix_);

// The icon as one SVG of the given pixel size, from the texts of the pieces.
std::string ComposeAppIcon(std::string_view cell_, std::string_view ballA_, std::string_view ballB_,
                           std::string_view ballC_, int size_);

// The same from the game's embedded art; empty when a piece is missing.
std::string AppIconSvg(int size_);

}  // namespace marblix
