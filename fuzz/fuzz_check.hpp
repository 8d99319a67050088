#pragma once
// What a fuzz target does when a round trip does not hold: say what differed and stop, so libFuzzer
// keeps the input that caused it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void Check(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "round trip broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
