#pragma once
// Colour-blind aid: a small white symbol on each ball, one shape per colour. Kept as the
// preference "COLOR_SYMBOLS" (0 off, 1 on; off when absent).
namespace marblix {

inline constexpr const char* kColorSymbolsKey = "COLOR_SYMBOLS";

bool ColorSymbolsEnabled();
void SetColorSymbolsEnabled(bool on_);

}  // namespace marblix
