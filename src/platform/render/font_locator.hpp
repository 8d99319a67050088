#pragma once
#include <string>

namespace engine {

// Finds a font file by fontconfig pattern ("Quicksand:bold"); falls back to any sans font.
std::string LocateFont(const std::string& pattern);

// Starts finding the font on a thread of its own (fontconfig's first match reads its whole
// configuration: milliseconds), so that the LocateFont call for it later has the answer ready.
void LocateFontSoon(const std::string& pattern);

}  // namespace engine
